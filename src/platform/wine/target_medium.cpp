#include "platform/wine/target_medium.h"

#include <sys/vfs.h>

#include <cerrno>
#include <string>

#include "platform/runtime_error.h"
#include "platform/wine/mount_of.h"
#include "platform/wine/rename_durability.h"
#include "platform/wine/safe_copy.h"

namespace vellorin::platform {

namespace {

// Whether `error`, from a call that changes a mode or a time, means the medium does not hold it.
bool meansNotHeld(int error) {
    return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == ENOTTY;
}

// Whether the open folder `dirFd` lies on a kernel file system or on a FUSE file system on a
// block device; false where that cannot be told.
bool kernelOrBlockDevice(int dirFd) {
    struct statfs info {};
    struct stat st {};
    if (::fstatfs(dirFd, &info) != 0 || ::fstat(dirFd, &st) != 0)
        return false;
    return info.f_type != kFuseMagic || mountOf(st.st_dev).type == "fuseblk";
}

}  // namespace

bool keepsRenamedFolders(int dirFd) {
    return kernelOrBlockDevice(dirFd);
}

bool readsBackThroughWriter(int dirFd) {
    return kernelOrBlockDevice(dirFd);
}

TargetMedium::TargetMedium(int dirFd)
    : dirFd_(dirFd), clearedOnCreation_(bitsClearedOnCreation(dirFd)) {}

bool TargetMedium::ordersReplacingRenames() const {
    std::call_once(renamesJudged_,
                   [this] { ordersRenames_ = platform::ordersReplacingRenames(dirFd_); });
    return ordersRenames_;
}

void TargetMedium::setMode(int fd, mode_t mode) {
    const Ability known = modes_.load(std::memory_order_relaxed);
    if (known == Ability::Lacking)
        return;
    if (::fchmod(fd, mode) != 0) {
        if (!meansNotHeld(errno))
            throwFromErrno(errno);
        modes_.store(Ability::Lacking, std::memory_order_relaxed);
        return;
    }
    if (known == Ability::Held)
        return;
    // The first change tells whether the medium keeps what it is given: a FAT or NTFS mount
    // shows the bits its options fix, whatever the file was given.
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throwFromErrno(errno);
    modes_.store((st.st_mode & 07777) == mode ? Ability::Held : Ability::Lacking,
                 std::memory_order_relaxed);
}

void TargetMedium::setTimes(int fd, const struct timespec times[2]) {
    if (!times_.load(std::memory_order_relaxed))
        return;
    if (::futimens(fd, times) == 0)
        return;
    if (!meansNotHeld(errno))
        throwFromErrno(errno);
    times_.store(false, std::memory_order_relaxed);
}

}  // namespace vellorin::platform
