// Checking a backup set against its checksum file: every listed file read back from the medium
// and compared, and every file of the checked numbered folders that the checksum file does not
// list named as such.
//
// A set without a current checksum file (see checksum_file.h) is not verified: nothing is read,
// and nothing is called damaged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/checksum_file.h"
#include "platform/file_system.h"

namespace vellorin {

// A listed file that could not be read, and why (the failure's description).
struct UnreadableSetFile {
    std::string path;
    std::string description;
};

// What a check of a set found. Paths are below the set folder, as Windows paths
// ("3\12345678\history.dat"), in the checksum file's order; unlisted files in listing order.
struct SetVerification {
    ChecksumState state = ChecksumState::Missing;
    std::vector<std::string> damaged;  // listed, there, but its bytes differ from the checksum
    std::vector<std::string> missing;  // listed, not there
    std::vector<UnreadableSetFile> unreadable;  // listed, there, could not be read
    std::vector<std::string> unlisted;          // in a checked folder, not in the checksum file
    std::size_t checked = 0;                    // listed files read and found whole

    bool verified() const { return state == ChecksumState::Current; }
    // True when the set was verified and every file checked is whole, none missing or unlisted.
    bool whole() const {
        return verified() && damaged.empty() && missing.empty() && unreadable.empty() &&
               unlisted.empty();
    }
};

// Checks the numbered folders `numberedFolders` ("1" to "5") of the set folder S, a Windows
// path: the files the checksum file lists in them, and the files in them at every level
// (hidden and system files aside) that it does not list. Never throws for a file; a folder that
// cannot be listed hides only its own unlisted files.
SetVerification verifySet(const platform::FileSystem& files, std::string_view setFolder,
                          const std::vector<std::string>& numberedFolders);

}  // namespace vellorin
