// The files of an ICQ data folder beside those of the numbered set folder that holds its copy,
// matched by their paths below the two folders (without regard to case, as the copies replace
// them), at every level, hidden and system files aside: what a dry run and a comparison with the
// ICQ folder look at.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace vellorin {

struct FilePair {
    std::string path;  // below both folders, as a Windows path ("12345678\history.dat")
    bool inIcq = false;
    bool inSet = false;
    std::optional<std::int64_t> icqTime;  // modification times, in nanoseconds since 1970
    std::optional<std::int64_t> setTime;
    std::int64_t setTimeStep = 1;  // how finely the set's medium keeps times, in nanoseconds

    // The ICQ folder's file was changed after the set's copy was made (a copy keeps its
    // source's time, to the step its medium keeps), or the set has no copy of it.
    bool newerInIcq() const {
        return inIcq && (!inSet || (icqTime && setTime && *icqTime - *setTime >= setTimeStep));
    }
};

// The files below `icqFolder` and below `setFolder` (Windows paths; either may be missing),
// sorted by path without regard to case. A sub-folder that cannot be read adds nothing.
std::vector<FilePair> pairFiles(const platform::FileSystem& files, std::string_view icqFolder,
                                std::string_view setFolder);

}  // namespace vellorin
