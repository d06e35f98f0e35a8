// The backup sets below one folder, as `vellorin list` shows them and the pruning of old
// generations weighs them: for each, where it is, when it was made, what it holds and whether it
// is whole.
//
// A set is found in the folder itself ("D:\Backups\Vellorin") and in each of its sub-folders
// ("D:\Backups\2027-01-02 023000\Vellorin", "D:\Backups\Old\Vellorin"): a "Vellorin" folder with
// the information file, or, in a generation's folder only, one whose first back up was cut short
// (its unfinished mark and no information file yet). Nothing is read but names, the marks, the
// checksum file and the files' sizes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/generation_names.h"
#include "platform/file_system.h"

namespace vellorin {

enum class SetCondition {
    Whole,        // finished, its checksum file current, every file it lists there
    NotVerified,  // finished, but no current checksum file (an older version, another installation)
    Incomplete,   // marked unfinished or incomplete, or a file its checksum file lists is missing
};

struct SurveyedSet {
    std::string holder;  // the folder that holds the set ("D:\Backups\2027-01-02 023000")
    std::string set;     // the set folder ("...\Vellorin")
    std::optional<GenerationName> generation;  // when the holder is named as a generation
    std::string time;  // "2027-01-02 02:30:00", from the name or the information file
    std::vector<std::string> numberedFolders;  // "1" to "5", those the set holds
    SetCondition condition = SetCondition::NotVerified;
    std::uint64_t bytes = 0;  // the files of its numbered folders
};

// The sets in and below `folder` (a Windows path), newest first. Throws platform::RuntimeError
// when `folder` cannot be read (76 when it is not there).
std::vector<SurveyedSet> surveySets(const platform::FileSystem& files, std::string_view folder);

// The items a set holds in the words of --items ("contacts,bookmarks,uins"), and the releases
// of its contact lists ("99b"); "-" when it holds none.
std::string itemsText(const SurveyedSet& set);
std::string releasesText(const SurveyedSet& set);

}  // namespace vellorin
