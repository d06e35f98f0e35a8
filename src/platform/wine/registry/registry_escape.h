// The string escapes of Wine's registry files, both ways.
//
// Key names, value names, string data and key classes are written between delimiters (`]` for a
// key path, `"` otherwise) with C-like escapes: `\\`, the escaped delimiters, `\a`...`\r`, `\e`,
// octal below 0x20 and `\x` with a UTF-16 code unit above 0x7F. Reading accepts what Wine's
// reader accepts: `\x` with one to four hex digits, octal with one to three digits, any other
// `\c` as `c`, and raw bytes of 0x80 and above as UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vellorin::platform {

// Reads the escaped text at the start of `text` up to the unescaped `delimiter`, appending the
// decoded UTF-16 units to `out`. Returns the number of characters consumed, delimiter included,
// or nullopt when the delimiter is missing.
std::optional<std::size_t> parseEscaped(std::string_view text, char delimiter, std::u16string& out);

// Appends `text` escaped as Wine writes it; `quoted` are the two characters escaped besides
// the backslash (`"` `"` for names and data, `[` `]` for key paths). String data are passed
// without their terminating zero, which the closing quote stands for.
void appendEscaped(std::u16string_view text, std::string_view quoted, std::string& out);

}  // namespace vellorin::platform
