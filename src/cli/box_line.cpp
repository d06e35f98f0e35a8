#include "cli/box_line.h"

#include <cstdio>

namespace vellorin::cli {

namespace {

// The escape of the C0 control `c` (and DEL): the short forms C and shells know, else "\xHH".
std::string escapeOf(unsigned char c) {
    switch (c) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            break;
    }
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02x", c);
    return text;
}

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// Appends `text` to `line` with every control character escaped; the C1 controls (U+0080 to
// U+009F, two bytes in UTF-8) too, since some terminals obey them as escape sequences.
void appendEscaped(std::string& line, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (isControl(c)) {
            line += escapeOf(c);
        } else if (c == 0xc2 && next >= 0x80 && next <= 0x9f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", next);
            line += escaped;
            ++i;
        } else {
            line += static_cast<char>(c);
        }
    }
}

// The box text's line breaks (carriage returns, one or several in a row: an empty line) become
// one space; every other control character is escaped.
std::string onOneLine(const std::string& text) {
    std::string line;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\r', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start) {
            if (!line.empty())
                line += ' ';
            appendEscaped(line, std::string_view(text).substr(start, end - start));
        }
        start = end + 1;
    }
    return line;
}

}  // namespace

std::string boxLine(const MessageBox& box) {
    return escapedForLine(box.title) + ": " + onOneLine(box.text);
}

std::string escapedForLine(std::string_view text) {
    std::string line;
    appendEscaped(line, text);
    return line;
}

}  // namespace vellorin::cli
