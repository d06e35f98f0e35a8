#include "platform/wine/gone_drive.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/wine/drive_look.h"
#include "platform/wine/path_resolver.h"

namespace vellorin::platform {

namespace {

// Whether the drive behind `entry` is gone. The look at the drive may still find a FUSE mount
// whose daemon ended ready for a while, from attributes the kernel keeps; a status asked of the
// file system itself (AT_STATX_FORCE_SYNC) tells.
bool driveGone(const std::filesystem::path& entry) {
    if (lookAtDrive(entry).state != DriveState::ready)
        return true;
    struct statx status {};
    return ::statx(AT_FDCWD, entry.c_str(), AT_STATX_FORCE_SYNC, STATX_TYPE, &status) != 0 &&
           runtimeErrorFromErrno(errno) == err::kDeviceUnavailable;
}

}  // namespace

RuntimeError namingGoneDrive(const RuntimeError& error, const Prefix& prefix,
                             std::initializer_list<std::string_view> windowsPaths) {
    const bool cutOff =
        error.number() == err::kDeviceUnavailable || error.number() == err::kDeviceIo;
    if (!cutOff || error.drive() != 0)
        return error;
    for (const std::string_view path : windowsPaths) {
        if (path.size() < 2 || path[1] != ':')
            continue;
        if (driveGone(driveEntry(prefix, path[0])))
            return RuntimeError(err::kDeviceUnavailable).onDrive(path[0]);
    }
    return error;
}

}  // namespace vellorin::platform
