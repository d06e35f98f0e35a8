// The mark of a set that the last backup could not wholly refresh: "Vellorin.incomplete" in the
// set folder names each file that is older than the rest of the set, and since when. The
// checksum file stays plain sha256sum format; this file is the set's note of what it lacks.
//
// A line is the time (UTC, "2027-01-02 17:20 UTC"), a tab and the file's path below the set
// folder as a Windows path ("1\1234.dat"); a path that is a numbered folder alone ("3") means
// every file in it. The mark lives until a backup refreshes what it names: each backup replaces
// the lines of the folders it copied with what it could not refresh there, keeps the time of a
// file already named, and removes the mark once nothing is left in it.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace vellorin {

struct OlderFile {
    std::string path;   // below the set folder ("1\1234.dat"), or a numbered folder ("3")
    std::string since;  // "2027-01-02 17:20 UTC"
};

// The time as the mark writes it.
std::string markTime(std::chrono::system_clock::time_point when);

// What the mark of the set folder S names, in its order; nothing when there is no mark or it
// cannot be read. Only the files in `numberedFolders` ("1" to "5") when that is given.
std::vector<OlderFile> readIncompleteMark(const platform::FileSystem& files,
                                          std::string_view setFolder,
                                          const std::vector<std::string>& numberedFolders = {});

// After a backup that copied into `copiedFolders` ("1" to "5") and could not refresh
// `notRefreshed` (paths below S) there, at `now`: writes the mark, or removes it when nothing
// is older any more. Throws platform::RuntimeError when the mark cannot be written or removed.
void recordIncompleteBackup(platform::FileSystem& files, std::string_view setFolder,
                            const std::vector<std::string>& copiedFolders,
                            const std::vector<std::string>& notRefreshed, std::string_view now);

}  // namespace vellorin
