#include "platform/wine/write_failure.h"

#include <sys/statvfs.h>

#include <cerrno>

#include "platform/runtime_error.h"

namespace vellorin::platform {

void throwWriteFailure(int error, int fd) {
    struct statvfs space {};
    if ((error == EPERM || error == EACCES) && ::fstatvfs(fd, &space) == 0 && space.f_bavail == 0)
        error = ENOSPC;
    throwFromErrno(error);
}

}  // namespace vellorin::platform
