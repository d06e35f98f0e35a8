// How finely the medium holding a folder keeps modification times: a copy there keeps its
// source's time only to that step, so two times closer than the step are the same time. FAT
// keeps two seconds, exFAT 10 ms (exfat-fuse whole seconds), NTFS 100 ns, Linux file systems
// the nanosecond. The medium is told by its file system type; through FUSE, where every
// daemon has the same type, by the daemon's name (fusefat) or else by the boot sector of the
// device or image it serves, read only when that can be read.
#pragma once

#include <cstdint>

namespace vellorin::platform {

// The step, in nanoseconds, in which the file system holding the open folder `dirFd` keeps
// modification times; 1 where it is not known to keep them coarser.
std::int64_t modificationTimeStep(int dirFd);

}  // namespace vellorin::platform
