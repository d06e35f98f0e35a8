// The columns of the help: each option (or positional word) indented by two, its names padded to
// one width, its description beside them, wrapped to lines of at most 79 characters at the last
// space before the edge (a word too long for a line is cut), with the description's own line
// breaks kept. Widths count UTF-16 units, as the toolkit's help always counted them, so the
// German and Russian help break where they always broke.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vellorin::cli {

struct HelpEntry {
    std::string names;        // "-h, --help", "--prefix <dir>", "command"
    std::string description;  // in the program's language, UTF-8
};

// The width of the names' column: one more than the longest names, at most 50.
std::size_t namesWidth(const std::vector<HelpEntry>& entries);

// The lines of `entry` with its names in a column of `width`; names longer than the column
// continue on lines of their own after the description.
std::string helpLines(const HelpEntry& entry, std::size_t width);

}  // namespace vellorin::cli
