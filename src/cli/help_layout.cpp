/*
 * Lays out the help in two columns, counting UTF-16 units and not bytes. namesWidth measures the
 * entries to find one shared column width, and helpLines then takes that width for an entry, so
 * the whole list has to be measured before the first entry is laid out. Text is converted from
 * UTF-8 on the way in and back on the way out.
 */
#include "cli/help_layout.h"

#include <algorithm>
#include <string_view>

#include "platform/utf16.h"

namespace vellorin::cli {

namespace {

constexpr std::size_t kLineWidth = 79;
constexpr std::u16string_view kIndentation = u"  ";

// White space as Unicode has it: the ASCII controls \t to \r, NEL, and the space separators.
bool isSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// The names' next piece of at most `width` units, padded to it.
std::u16string namesPiece(std::u16string_view names, std::size_t& taken, std::size_t width,
                          bool padded) {
    // Once the names are used up the piece is empty and gets padded to the full width, which keeps
    // later description lines in their column.
    std::u16string piece(names.substr(std::min(taken, names.size()), width));
    taken += piece.size();
    if (padded && piece.size() < width)
        piece.append(width - piece.size(), u' ');
    return piece;
}

}  // namespace

std::size_t namesWidth(const std::vector<HelpEntry>& entries) {
    std::size_t longest = 0;
    for (const HelpEntry& entry : entries)
        longest = std::max(longest, platform::toUtf16(entry.names).size());
    // With "-h, --help" as the longest names this is 10 + 1 = 11; an empty list gives 1.
    return std::min<std::size_t>(50, longest + 1);
}

std::string helpLines(const HelpEntry& entry, std::size_t width) {
    const std::u16string names = platform::toUtf16(entry.names);
    const std::u16string text = platform::toUtf16(entry.description);
    // Units left for the description: a width of 11 leaves 79 - (2 + 11 + 1) = 65. The subtraction
    // is unsigned, so a width above 76 would wrap round to a huge limit; the cap of 50 in
    // namesWidth leaves 26.
    const std::size_t limit = kLineWidth - (kIndentation.size() + width + 1);
    std::u16string lines;
    std::size_t namesTaken = 0;
    std::size_t lineStart = 0;
    std::size_t column = 0;
    std::size_t lastSpace = std::u16string::npos;
    const auto endLine = [&](std::size_t end, std::size_t nextStart) {
        lines += kIndentation;
        lines += namesPiece(names, namesTaken, width, true);
        lines += u' ';
        lines += text.substr(lineStart, end - lineStart);
        lines += u'\n';
        lineStart = nextStart;
        // A line never starts with a space.
        if (lineStart < text.size() && isSpace(text[lineStart]))
            ++lineStart;
        column = 0;
        lastSpace = std::u16string::npos;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        ++column;
        if (isSpace(text[i]))
            lastSpace = i;
        if (column > limit && lastSpace != std::u16string::npos) {
            // The break lies behind i, so i goes back to the new line's start and the units after
            // the space are read again.
            endLine(lastSpace, lastSpace + 1);
            i = lineStart;
        } else if ((column + 1 > limit && lastSpace == std::u16string::npos) ||
                   i + 1 == text.size()) {
            endLine(i + 1, i + 1);
            i = lineStart;
        } else if (text[i] == u'\n') {
            endLine(i, i + 1);
            i = lineStart;
        }
    }
    // An empty description never enters the loop above, so its names are written here.
    while (namesTaken < names.size()) {
        lines += kIndentation;
        lines += namesPiece(names, namesTaken, width, false);
        lines += u'\n';
    }
    return platform::fromUtf16(lines);
}

}  // namespace vellorin::cli
