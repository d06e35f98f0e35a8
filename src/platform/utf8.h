// UTF-8 decoding and encoding of single code points, shared by the code page and name matching.
#pragma once

#include <string>
#include <string_view>

namespace vellorin::platform {

inline constexpr char32_t kInvalidCodePoint = 0xFFFFFFFF;

// Decodes the sequence at `pos` and advances past it. A malformed sequence (overlong form,
// surrogate, beyond U+10FFFF, truncated) yields kInvalidCodePoint and consumes one byte, so the
// rest of the text still decodes.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);

void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace vellorin::platform
