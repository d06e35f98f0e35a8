// Helpers of the registry tests: the system.reg fixture written the way Wine writes it, and
// small text utilities for comparing files line by line.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace vellorin::testing {

inline std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture: keys with escapes, every value type, #time, #class and #link lines, a comment
// and continuation lines, in Wine's order.
inline std::string wineSystemReg() {
    return readWholeFile(VELLORIN_REGISTRY_FIXTURE);
}

// The lines of `text`, each with its line feed.
inline std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        end = end == std::string_view::npos ? text.size() : end + 1;
        lines.emplace_back(text.substr(pos, end - pos));
        pos = end;
    }
    return lines;
}

// The indexes of the lines that differ between two texts with the same number of lines.
inline std::vector<std::size_t> differingLines(std::string_view before, std::string_view after) {
    const std::vector<std::string> a = splitLines(before);
    const std::vector<std::string> b = splitLines(after);
    std::vector<std::size_t> differing;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            differing.push_back(i);
    return differing;
}

inline std::size_t lineIndexOf(std::string_view text, std::string_view lineStart) {
    const std::vector<std::string> lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with(lineStart))
            return i;
    return lines.size();
}

}  // namespace vellorin::testing
