// Replacing a host file safely: the new content goes to a temporary file in the target's folder
// and takes the target's place only when it is complete, so a failure (disk full, unreadable
// source, crash) never damages the old target and never leaves a partial file.
//
// A new file is linked into place without a flush of its own: a whole backup is made durable at
// once by one syncfs of the target file system (FileSystem::flushToDisk), which costs far less
// than one flush per file. A file that replaces an existing one is flushed before the rename
// unless the file system itself writes the data before such a rename (ext4): elsewhere (XFS,
// for one) a crash between an unflushed rename and the data's writeback leaves an empty file,
// and the old content would be lost with it. Failures throw RuntimeError with the run-time
// error number of the cause.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace vellorin::platform {

// Copies the content of one open file into another. The seam where tests inject faults.
class ContentCopier {
public:
    virtual ~ContentCopier() = default;
    // Copies everything from `from` (at offset 0) to the empty file `to`; throws RuntimeError.
    virtual void copy(int from, int to) = 0;
};

// The kernel's copy: a reflink (FICLONE) where the file system offers one, else
// copy_file_range, else sendfile. No byte passes through user space.
class KernelCopier : public ContentCopier {
public:
    void copy(int from, int to) override;
};

// Checks that `target` may be replaced: a folder of that name fails with 75, a read-only file
// (no write permission bit, checked here so it holds for root too) or one the user may not
// write fails with 70. A target that is not there passes. Returns whether the target exists.
bool checkReplaceable(const std::filesystem::path& target);

// Replaces `target` with a copy of `source`, keeping the source's permission bits and its
// access and modification times. A missing source fails with 53, a source that is a folder
// with 75, a missing target folder with 76. Returns the number of bytes copied.
std::uint64_t replaceWithCopy(const std::filesystem::path& source,
                              const std::filesystem::path& target, ContentCopier& copier);

// Replaces `target` with `bytes`; a new file gets the usual permissions (0666 less the umask),
// a replaced one keeps its own.
void replaceWithBytes(const std::filesystem::path& target, std::string_view bytes);

}  // namespace vellorin::platform
