/*
 * Folds UTF-8 names to upper case, either into a new string or on the fly while comparing two
 * names. Both ways decode one character at a time and pass it through the same upperCase(), so
 * folded strings and direct comparison agree on which names are equal. Bytes that do not decode
 * are kept apart from characters: foldName() copies them unchanged, while nextFolded() lifts them
 * above the Unicode range.
 */
#include "platform/name_case.h"

#include "platform/utf8.h"

namespace vellorin::platform {

namespace {

bool inRange(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// Pairs where the upper-case letter is even and the lower-case letter the odd one after it.
char32_t upperOfEvenOddPair(char32_t c) {
    return (c & 1) ? c - 1 : c;
}
char32_t upperOfOddEvenPair(char32_t c) {
    return (c & 1) ? c : c - 1;
}

char32_t upperCase(char32_t c) {
    if (inRange(c, 'a', 'z'))
        return c - 0x20;
    if (c < 0x80)
        return c;
    if (c == 0xB5)
        return 0x39C;
    // 0xF7 is the division sign; subtracting 0x20 would make it equal to the multiplication sign
    // 0xD7.
    if (inRange(c, 0xE0, 0xFE) && c != 0xF7)
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    // Must come before the pair rule below, which would turn 0x131 into 0x130 instead of a plain
    // I.
    if (c == 0x131)
        return 'I';
    if (c == 0x17F)
        return 'S';
    if (inRange(c, 0x100, 0x137) || inRange(c, 0x14A, 0x177))
        return upperOfEvenOddPair(c);
    if (inRange(c, 0x139, 0x148) || inRange(c, 0x179, 0x17E))
        return upperOfOddEvenPair(c);
    // Final sigma 0x3C2 shares the capital 0x3A3 with 0x3C3; the plain offset would give 0x3A2,
    // which is no letter.
    if (inRange(c, 0x3B1, 0x3C9))
        return c == 0x3C2 ? 0x3A3 : c - 0x20;
    if (c == 0x3AC)
        return 0x386;
    if (inRange(c, 0x3AD, 0x3AF))
        return c - 0x25;
    if (c == 0x3CC)
        return 0x38C;
    if (inRange(c, 0x3CD, 0x3CE))
        return c - 0x3F;
    if (inRange(c, 0x430, 0x44F))
        return c - 0x20;
    if (inRange(c, 0x450, 0x45F))
        return c - 0x50;
    if (inRange(c, 0x460, 0x481) || inRange(c, 0x48A, 0x4BF))
        return upperOfEvenOddPair(c);
    if (inRange(c, 0xFF41, 0xFF5A))
        return c - 0x20;
    return c;
}

// The next character of `text` upper-cased; an invalid byte is returned as itself, above every
// code point so it never equals a real character.
char32_t nextFolded(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    const char32_t cp = decodeUtf8(text, pos);
    // Byte 0xFF becomes 0x1100FF; the cast keeps a negative char from lowering the sum.
    if (cp == kInvalidCodePoint)
        return 0x110000 + static_cast<unsigned char>(text[start]);
    return upperCase(cp);
}

}  // namespace

std::string foldName(std::string_view name) {
    std::string folded;
    folded.reserve(name.size());
    std::size_t pos = 0;
    while (pos < name.size()) {
        const std::size_t start = pos;
        const char32_t cp = decodeUtf8(name, pos);
        if (cp == kInvalidCodePoint)
            folded += name[start];
        else
            appendUtf8(folded, upperCase(cp));
    }
    return folded;
}

int compareNamesIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = nextFolded(a, i);
        const char32_t cb = nextFolded(b, j);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // Every character compared so far matched, so the longer name sorts last: "ab" comes after
    // "A".
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return compareNamesIgnoringCase(a, b) == 0;
}

}  // namespace vellorin::platform
