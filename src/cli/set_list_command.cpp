/*
 * Prints the backup sets of one folder as a text table. The folder is resolved first, then
 * surveyed, and each set becomes a row of finished, translated cells that are padded only once all
 * rows exist. The table goes to the output stream and every message to the error stream, so a pipe
 * receives rows alone.
 */
#include "cli/set_list_command.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cli/box_line.h"
#include "cli/exit_status.h"
#include "cli/given_folder.h"
#include "cli/progress_line.h"
#include "engine/set_survey.h"
#include "platform/runtime_error.h"
#include "platform/translation.h"

namespace vellorin::cli {

namespace {

std::string conditionText(SetCondition condition) {
    switch (condition) {
        case SetCondition::Whole:
            return platform::translate("SetList", "whole");
        case SetCondition::NotVerified:
            return platform::translate("SetList", "not verified");
        // Leaves the switch for the shared return below, so a value outside the enumerators also
        // reads as incomplete, never as whole.
        case SetCondition::Incomplete:
            break;
    }
    return platform::translate("SetList", "incomplete");
}

using Row = std::vector<std::string>;

// The cells must keep the number and order of those in rowOf, because print sizes its columns by
// this first row.
Row headings() {
    Row row;
    for (const char* heading :
         {VELLORIN_TRANSLATE_NOOP("SetList", "made"), VELLORIN_TRANSLATE_NOOP("SetList", "state"),
          VELLORIN_TRANSLATE_NOOP("SetList", "items"),
          VELLORIN_TRANSLATE_NOOP("SetList", "release"), VELLORIN_TRANSLATE_NOOP("SetList", "size"),
          VELLORIN_TRANSLATE_NOOP("SetList", "set")})
        row.push_back(platform::translate("SetList", heading));
    return row;
}

Row rowOf(const SurveyedSet& set) {
    return {set.time.empty() ? "-" : set.time,
            conditionText(set.condition),
            itemsText(set),
            releasesText(set),
            bytesText(set.bytes),
            escapedForLine(set.set)};
}

// The width of a column as a terminal shows it: UTF-8 continuation bytes take no place.
std::size_t widthOf(const std::string& text) {
    // Counts the bytes that do not have the form 10xxxxxx: "é" is 0xc3 0xa9, and only 0xc3 counts,
    // giving width 1.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }));
}

// Needs at least one row, and none longer than the first, since widths is indexed by each row's
// cells.
void print(std::ostream& out, const std::vector<Row>& rows) {
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const Row& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], widthOf(row[i]));
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            // The last cell gets no trailing spaces. In a column 10 wide, "whole" is followed by
            // 10 - 5 + 2 = 7 spaces; the difference cannot go below zero because widths holds the
            // maximum over these same rows.
            if (i + 1 < row.size())
                line += std::string(widths[i] - widthOf(row[i]) + 2, ' ');
        }
        out << line << '\n';
    }
    out << std::flush;
}

}  // namespace

int listSets(const CommandLine& line, const platform::FileSystem& files, Terminal terminal) {
    const std::optional<std::string> given =
        givenFolder(files, line.folder.value_or(std::string()), terminal.err);
    if (!given)
        return kRefused;
    const std::string& folder = *given;
    std::vector<SurveyedSet> sets;
    try {
        sets = surveySets(files, folder);
    } catch (const platform::RuntimeError& error) {
        terminal.err << "vellorin: " << escapedForLine(folder) << ": " << error.description()
                     << std::endl;
        return kRefused;
    }
    // Returns before the headings are built, so an empty result leaves standard output empty and
    // still counts as success.
    if (sets.empty()) {
        terminal.err << "vellorin: "
                     << platform::withArguments(
                            platform::translate("SetList", "There is no back up set in %1."),
                            {escapedForLine(folder)})
                     << std::endl;
        return kCompleted;
    }
    std::vector<Row> rows{headings()};
    for (const SurveyedSet& set : sets)
        rows.push_back(rowOf(set));
    print(terminal.out, rows);
    return kCompleted;
}

}  // namespace vellorin::cli
