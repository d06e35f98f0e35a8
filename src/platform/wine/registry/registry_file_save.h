// Replacing a registry file durably and atomically.
//
// The new text goes to a temporary file in the same folder, which is flushed to the disk and
// renamed over the file; the folder is flushed too. A reader sees either the old file or the new
// one, and a crash or a full disk in the middle leaves the old file as it was. The new file keeps
// the old one's permissions and, where the system allows, its owner; a new file gets the folder's
// owner (a registry written by root must stay usable by the prefix's user).
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string_view>

namespace vellorin::platform {

// Writes `text` as the new content of `file`. `previous` is the old file's status, or null when
// there is none. Returns 0 or the errno of the step that failed; on success `written` is the new
// file's status.
int replaceFileDurably(const std::filesystem::path& file, std::string_view text,
                       const struct stat* previous, struct stat& written);

}  // namespace vellorin::platform
