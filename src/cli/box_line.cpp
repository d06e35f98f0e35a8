#include "cli/box_line.h"

namespace vellorin::cli {

namespace {

// Carriage returns and line feeds, one or several in a row (an empty line), become one space.
std::string onOneLine(const std::string& text) {
    std::string line;
    bool inBreak = false;
    for (const char c : text) {
        const bool isBreak = c == '\r' || c == '\n';
        if (isBreak && !inBreak && !line.empty())
            line += ' ';
        else if (!isBreak)
            line += c;
        inBreak = isBreak;
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

}  // namespace

std::string boxLine(const MessageBox& box) {
    return box.title + ": " + onOneLine(box.text);
}

}  // namespace vellorin::cli
