// The flushes of whole file systems that the process has made, so that a step which needs some
// files on the disk can tell whether a flush begun after they were written covers them already,
// and flush only where none does: an operation flushes its target once for every folder it
// copied, and a folder that reads its files back after that flush needs no flush of its own,
// unless it lies on another file system.
#pragma once

#include <sys/types.h>

#include <cstdint>

namespace vellorin::platform {

// A moment in the order of the process's flushes.
using FlushMoment = std::uint64_t;

// Now: a flush that begins later covers everything written before this moment.
FlushMoment flushMomentNow();

// syncfs of the file system that holds the open file or folder `fd`, recorded when it succeeds.
// Returns as syncfs does: 0, or -1 with errno set.
int recordedSyncfs(int fd);

// Whether a flush of the file system `device` that began after `moment` has succeeded.
bool flushedSince(dev_t device, FlushMoment moment);

}  // namespace vellorin::platform
