/*
 * Converts text between UTF-8, UTF-16 and little-endian UTF-16 bytes, and folds UTF-16 names to
 * lower case so that they can be matched without regard to case. The conversions between UTF-8 and
 * UTF-16 do not fail: malformed input turns into U+FFFD and the loop goes on behind it. Folding
 * and the byte conversions work on single 16-bit units and do not check that surrogates are
 * paired.
 */
#include "platform/registry_unicode.h"

#include <cstdint>

namespace vellorin::platform {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

void appendCodePoint(char32_t cp, std::u16string& out) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
        return;
    }
    // Code points past 0xFFFF need a surrogate pair: 0x1F600 leaves 0xF600, whose upper ten bits
    // 0x3D give 0xD83D and lower ten bits 0x200 give 0xDE00.
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
}

void appendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

// Needs `pos` below the size of `utf8`. A malformed sequence uses up its lead byte only, so
// decoding resumes at the very next byte: a text ending in E2 82 yields two U+FFFD, one for the
// cut-off lead and one for the stray continuation byte.
void appendUtf8Sequence(std::string_view utf8, std::size_t& pos, std::u16string& out) {
    const auto lead = static_cast<unsigned char>(utf8[pos++]);
    if (lead < 0x80) {
        out += static_cast<char16_t>(lead);
        return;
    }
    int length = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        out += kReplacement;
        return;
    }
    // `pos` is already past the lead byte, so only length - 1 more bytes must fit.
    if (pos + length - 1 > utf8.size()) {
        out += kReplacement;
        return;
    }
    for (int i = 0; i < length - 1; ++i) {
        const auto next = static_cast<unsigned char>(utf8[pos + i]);
        if ((next & 0xC0) != 0x80) {
            out += kReplacement;
            return;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Indexed by sequence length, this rejects overlong forms: C0 80 decodes to 0, below the 0x80
    // a two-byte sequence must reach. Surrogates and values above 0x10FFFF are refused as well.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        out += kReplacement;
        return;
    }
    // Moved only once the whole sequence has proved valid; the failing paths above rely on it
    // still standing behind the lead byte.
    pos += length - 1;
    appendCodePoint(cp, out);
}

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size())
        appendUtf8Sequence(utf8, pos, out);
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        // The size check comes before the look at the next unit, so a high surrogate at the end of
        // the text falls through to the replacement branch.
        if (isHighSurrogate(unit) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
            const char32_t cp =
                0x10000 + ((char32_t{unit} - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            appendUtf8(cp, out);
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(kReplacement, out);
        } else {
            appendUtf8(unit, out);
        }
    }
    return out;
}

// Folds towards lower case. Each result is a single unit, so a folded name keeps its length, and
// surrogates pass through unchanged.
char16_t foldCase(char16_t unit) {
    if (unit < 0x80)
        return (unit >= u'A' && unit <= u'Z') ? unit + 0x20 : unit;
    if (unit >= 0xC0 && unit <= 0xDE && unit != 0xD7)
        return unit + 0x20;
    if (unit >= 0x100 && unit <= 0x17F) {
        // Latin Extended-A pairs upper and lower case letters as neighbours; the pairs start on
        // an even unit except in two runs, and U+0178 pairs with U+00FF.
        if (unit == 0x178)
            return 0xFF;
        const bool oddRun = (unit >= 0x139 && unit <= 0x148) || (unit >= 0x179 && unit <= 0x17E);
        if (unit == 0x130 || unit == 0x131 || unit == 0x138 || unit == 0x149 || unit == 0x17F)
            return unit;
        // In the odd runs 0x139 folds to 0x13A; elsewhere 0x100 folds to 0x101.
        const bool isUpper = oddRun ? (unit % 2 == 1) : (unit % 2 == 0);
        return isUpper ? unit + 1 : unit;
    }
    if (unit >= 0x391 && unit <= 0x3AB && unit != 0x3A2)
        return unit + 0x20;
    if (unit >= 0x410 && unit <= 0x42F)
        return unit + 0x20;
    if (unit >= 0x400 && unit <= 0x40F)
        return unit + 0x50;
    return unit;
}

std::u16string foldName(std::u16string_view name) {
    std::u16string folded(name);
    for (char16_t& unit : folded)
        unit = foldCase(unit);
    return folded;
}

std::string utf16ToBytes(std::u16string_view text) {
    std::string bytes(text.size() * 2, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    return bytes;
}

std::u16string bytesToUtf16(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    // An odd byte at the end is dropped, since it cannot form a unit.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto low = static_cast<unsigned char>(bytes[i]);
        const auto high = static_cast<unsigned char>(bytes[i + 1]);
        text += static_cast<char16_t>(low | (high << 8));
    }
    return text;
}

}  // namespace vellorin::platform
