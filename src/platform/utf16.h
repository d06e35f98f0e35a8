// The program's text (UTF-8) as the UTF-16 that Windows' "W" calls take, in code units and as
// little-endian bytes. Header-only, like utf8.h.
#pragma once

#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace vellorin::platform {

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
inline std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = decodeUtf8(utf8, pos);
        if (cp == kInvalidCodePoint)
            cp = 0xFFFD;
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
inline std::string fromUtf16(std::u16string_view utf16) {
    std::string out;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char32_t unit = utf16[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, high || low ? 0xFFFD : unit);
        }
    }
    return out;
}

// UTF-8 to UTF-16LE bytes, followed by the two-byte terminating zero when `terminated`.
inline std::string toUtf16Bytes(std::string_view utf8, bool terminated) {
    std::u16string units = toUtf16(utf8);
    if (terminated)
        units += u'\0';
    std::string bytes;
    for (const char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// UTF-16LE bytes to UTF-8, up to the first zero unit; an odd last byte is ignored.
inline std::string fromUtf16Bytes(std::string_view bytes) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                static_cast<unsigned char>(bytes[i + 1]) << 8);
        if (unit == 0)
            break;
        units += unit;
    }
    return fromUtf16(units);
}

}  // namespace vellorin::platform
