// The folders of a backup's generations: with --keep, each backup makes a new set in a folder of
// its own below the folder it is given, named by the local date and time it began.
//
// A name is "YYYY-MM-DD HHMMSS" ("2027-01-02 023000"); a second folder in the same second gets
// "-2", then "-3" and so on. The names sort by age, hold no character that FAT, exFAT or NTFS
// refuse, and are the only names the pruning of old generations ever removes.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace vellorin {

// A generation's name taken apart: its time stamp ("2027-01-02 023000") and its number within
// that second (1 for the first, which carries no suffix).
struct GenerationName {
    std::string stamp;
    int number = 1;

    // Older first: by the time stamp, then by the number.
    auto operator<=>(const GenerationName&) const = default;
};

// The name of the `number`th generation made in the second `localTime`.
std::string generationFolderName(const std::tm& localTime, int number = 1);

// The parts of `name`, or nothing when it is not exactly of a generation's form.
std::optional<GenerationName> parseGenerationName(std::string_view name);

// "2027-01-02 02:30:00" for "2027-01-02 023000": the time as a person reads it.
std::string generationTimeText(const GenerationName& name);

// Creates the folder of a new generation in `folder` (a Windows path) for `localTime`, taking
// the first number of that second that no folder has yet, and returns its Windows path. Throws
// platform::RuntimeError when it cannot be created (76: `folder` is not there).
std::string createGenerationFolder(platform::FileSystem& files, std::string_view folder,
                                   const std::tm& localTime);

}  // namespace vellorin
