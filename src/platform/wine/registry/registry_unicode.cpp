/*
 * Converts registry text between UTF-8, UTF-16 and raw bytes, and compares names without regard to
 * case. Both comparisons and `foldName` go through `foldCase`, so a folded key and a direct
 * comparison agree on which names are equal. Folding maps one unit to one unit, so a name keeps
 * its length. The functions share no state.
 */
#include "platform/wine/registry/registry_unicode.h"

#include <algorithm>
#include <cstdint>

#include "platform/utf8.h"

namespace vellorin::platform {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

void appendCodePoint(char32_t cp, std::u16string& out) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
        return;
    }
    // U+1F600 leaves 0xF600 here: the upper ten bits, 0x3D, give 0xD83D and the lower ten, 0x200,
    // give 0xDE00.
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

void appendUtf8Sequence(std::string_view utf8, std::size_t& pos, std::u16string& out) {
    const char32_t cp = decodeUtf8(utf8, pos);
    appendCodePoint(cp == kInvalidCodePoint ? char32_t{kReplacement} : cp, out);
}

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for valid text: one to three bytes become one unit, four bytes become two.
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
        // A high surrogate at the end, or before anything but a low one, is replaced alone; the
        // unit after it is then read on its own.
        if (isHighSurrogate(unit) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
            const char32_t cp =
                0x10000 + ((char32_t{unit} - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            appendUtf8(out, cp);
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

char16_t foldCase(char16_t unit) {
    if (unit < 0x80)
        return (unit >= u'A' && unit <= u'Z') ? unit + 0x20 : unit;
    // 0xD7 is the multiplication sign; folded, it would equal the division sign, 0xF7.
    if (unit >= 0xC0 && unit <= 0xDE && unit != 0xD7)
        return unit + 0x20;
    if (unit >= 0x100 && unit <= 0x17F) {
        // Latin Extended-A pairs upper and lower case letters as neighbours; the pairs start on
        // an even unit except in two runs, and U+0178 pairs with U+00FF.
        if (unit == 0x178)
            return 0xFF;
        const bool oddRun = (unit >= 0x139 && unit <= 0x148) || (unit >= 0x179 && unit <= 0x17E);
        // Without this test 0x130 would fold to 0x131 and 0x138 to 0x139, making different letters
        // equal.
        if (unit == 0x130 || unit == 0x131 || unit == 0x138 || unit == 0x149 || unit == 0x17F)
            return unit;
        // 0x100 folds to 0x101, but in an odd run 0x139 folds to 0x13A.
        const bool isUpper = oddRun ? (unit % 2 == 1) : (unit % 2 == 0);
        return isUpper ? unit + 1 : unit;
    }
    // 0x3A2 is unassigned and would otherwise fold to final sigma, 0x3C2.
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

bool namesMatch(std::u16string_view a, std::u16string_view b) {
    // Names of different length cannot match, as folding keeps the length; the loop also relies on
    // this to index `b`.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldCase(a[i]) != foldCase(b[i]))
            return false;
    return true;
}

int compareFoldedNames(std::u16string_view a, std::u16string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char16_t x = foldCase(a[i]);
        const char16_t y = foldCase(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // With equal common parts the shorter name sorts first: "AB" comes before "abc".
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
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
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Through unsigned char, as a negative char would set the upper bits: bytes AC 20 must
        // give 0x20AC.
        const auto low = static_cast<unsigned char>(bytes[i]);
        const auto high = static_cast<unsigned char>(bytes[i + 1]);
        text += static_cast<char16_t>(low | (high << 8));
    }
    return text;
}

}  // namespace vellorin::platform
