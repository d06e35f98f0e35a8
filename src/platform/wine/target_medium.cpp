#include "platform/wine/target_medium.h"

#include <sys/sysmacros.h>
#include <sys/vfs.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/runtime_error.h"
#include "platform/wine/rename_durability.h"
#include "platform/wine/safe_copy.h"

namespace vellorin::platform {

namespace {

// Whether `error`, from a call that changes a mode or a time, means the medium does not hold it.
bool meansNotHeld(int error) {
    return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == ENOTTY;
}

// The file system type that /proc/self/mountinfo gives the mount of `device` ("fuseblk",
// "fuse.fusefat"); empty when no line names it.
std::string mountedType(dev_t device) {
    std::ifstream mounts("/proc/self/mountinfo");
    const std::string wanted = std::to_string(major(device)) + ":" + std::to_string(minor(device));
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string id, parent, numbers;
        fields >> id >> parent >> numbers;
        if (numbers != wanted)
            continue;
        const std::size_t separator = line.find(" - ");
        if (separator == std::string::npos)
            return {};
        std::istringstream rest(line.substr(separator + 3));
        std::string type;
        rest >> type;
        return type;
    }
    return {};
}

// Whether the open folder `dirFd` lies on a kernel file system or on a FUSE file system on a
// block device; false where that cannot be told.
bool kernelOrBlockDevice(int dirFd) {
    constexpr decltype(statfs::f_type) kFuseMagic = 0x65735546;
    struct statfs info {};
    struct stat st {};
    if (::fstatfs(dirFd, &info) != 0 || ::fstat(dirFd, &st) != 0)
        return false;
    return info.f_type != kFuseMagic || mountedType(st.st_dev) == "fuseblk";
}

}  // namespace

bool keepsRenamedFolders(int dirFd) {
    return kernelOrBlockDevice(dirFd);
}

bool readsBackThroughWriter(int dirFd) {
    return kernelOrBlockDevice(dirFd);
}

TargetMedium::TargetMedium(int dirFd)
    : clearedOnCreation_(bitsClearedOnCreation(dirFd)),
      ordersRenames_(platform::ordersReplacingRenames(dirFd)) {}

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
