// Unicode helpers of the registry store: UTF-8 and UTF-16 both ways, and the case folding by
// which key and value names are compared.
//
// Names and string data live in memory as UTF-16, as on Windows; the registry file and the
// program's own text are UTF-8. Conversions never fail: what cannot be converted becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace vellorin::platform {

// UTF-8 to UTF-16; invalid or truncated sequences give U+FFFD, one per offending byte.
std::u16string utf8ToUtf16(std::string_view utf8);

// UTF-16 to UTF-8; an unpaired surrogate gives U+FFFD.
std::string utf16ToUtf8(std::u16string_view utf16);

// Appends the UTF-16 units of the UTF-8 sequence at `pos`, advancing `pos` past it.
void appendUtf8Sequence(std::string_view utf8, std::size_t& pos, std::u16string& out);

// The code unit names are compared by: letters of the Latin, Greek and Cyrillic alphabets map
// to lower case, everything else to itself. Windows compares registry names without regard to
// case; these alphabets are the ones the ANSI code page and real registries use.
char16_t foldCase(char16_t unit);

// `name` with every unit folded: the key by which names are looked up and sorted.
std::u16string foldName(std::u16string_view name);

// Whether two names are the same in any case, and their order by folded units, without making
// folded copies.
bool namesMatch(std::u16string_view a, std::u16string_view b);
int compareFoldedNames(std::u16string_view a, std::u16string_view b);

// UTF-16 little-endian bytes (the registry's string data) and back; an odd last byte is
// dropped.
std::string utf16ToBytes(std::u16string_view text);
std::u16string bytesToUtf16(std::string_view bytes);

}  // namespace vellorin::platform
