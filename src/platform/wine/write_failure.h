// The error of a write that failed, as the program reports it: the errno value's run-time error,
// except where a medium's FUSE daemon misnames a full disk. fusefat answers a write that finds
// no free cluster with EPERM; with no free block left on the file system, that is "Disk full".
#pragma once

namespace vellorin::platform {

// Throws the RuntimeError for `error`, the errno of a failed write into the open file `fd`.
[[noreturn]] void throwWriteFailure(int error, int fd);

}  // namespace vellorin::platform
