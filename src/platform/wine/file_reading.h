// Reading a whole host file: its bytes, or its SHA-256 as the medium holds it.
//
// Reading from the medium means the file's cached pages are dropped first (posix_fadvise
// DONTNEED), so that once its data has been flushed the bytes come back from the disk or stick
// and not from memory. Pages not yet written stay cached; the kernel keeps them.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/sha256.h"

namespace vellorin::platform {

// The whole content of the open file `fd`, from its current offset on. Throws the RuntimeError
// of a failed read.
std::string readWhole(int fd);

// The whole content of the file at `path`, opened without waiting (a FIFO there reads as
// empty); nothing when it cannot be opened or read. For the small files a run reads on its way
// (a process's first std::ifstream cost 0.16 ms, ten times these reads).
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// The SHA-256 of the open file `fd`, read from its start with its cached pages dropped. Throws
// the RuntimeError of a failed read.
Sha256Digest digestFromMedium(int fd);

// Drops the cached pages of the open file `fd` and has the kernel read the file again in the
// background (posix_fadvise WILLNEED); the pages arrive from the medium while other work goes on.
void dropAndQueue(int fd);

// The SHA-256 of the first `size` bytes of the open file `fd`, a file known to hold that many
// (fewer when it is shorter), with no read past them and no page dropped: after dropAndQueue,
// the bytes the medium gave back.
Sha256Digest digestOfCached(int fd, off_t size);

}  // namespace vellorin::platform
