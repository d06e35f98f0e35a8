// Replacing a registry file durably and atomically, in steps the caller can check between.
//
// The new text goes to a temporary file in the same folder (named `<file>.<pid>-<n>-<hex>`),
// which is flushed to the disk and then put in place of the file; the folder is flushed too. A
// reader sees either the old file or the new one, and a crash or a full disk in the middle
// leaves the old file as it was. The new file keeps the old one's permissions and, where the
// system allows, its owner; a new file gets the folder's owner (a registry written by root must
// stay usable by the prefix's user).
//
// An existing file is exchanged with the new one in one step where the file system can
// (renameat2 with RENAME_EXCHANGE), so the file that was replaced stays at the temporary name
// until the caller has looked at it: had another program put a file of its own in place just
// before, the exchange can be undone instead of losing that file. Elsewhere the new file is
// renamed over the old one.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace vellorin::platform {

class ReplacementFile {
public:
    // Creates the temporary file beside `file`; `previous` is the old file's status, or null
    // when there is none. Returns 0 or an errno.
    int create(const std::filesystem::path& file, const struct stat* previous);
    ReplacementFile() = default;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    // Removes the temporary file unless it was put in place.
    ~ReplacementFile();

    // Appends to the new text. Returns 0 or an errno.
    int write(std::string_view text);
    // Writes what is buffered, flushes the file to the disk and closes it; `written` is its
    // status. Returns 0 or an errno.
    int finish(struct stat& written);

    // Puts the new file in place. With `fileExists`, the old file is exchanged with it
    // (`exchanged` tells whether that happened, or a plain rename replaced it); otherwise the
    // rename fails with EEXIST if a file appeared meanwhile. Returns 0 or an errno.
    int putInPlace(bool fileExists, bool& exchanged);
    // Puts the exchanged old file back. Returns 0 or an errno.
    int undoExchange();
    // After putInPlace: removes the old file, if exchanged, and flushes the folder.
    int complete(bool exchanged);

    const std::string& temporaryName() const { return temporary_; }

private:
    int flushBuffer();

    std::filesystem::path file_;
    std::string temporary_;
    int fd_ = -1;
    bool placed_ = false;
    std::string buffer_;
};

}  // namespace vellorin::platform
