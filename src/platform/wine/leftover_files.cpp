/*
 * Deletes temporary files whose writer is gone. Names are filtered by prefix; each match is
 * opened, checked to be a regular file and probed with a lock that does not wait. It is unlinked
 * only if the lock was gained and the name still leads to the same inode. The descriptor closes on
 * return, so the lock is held across the unlink.
 */
#include "platform/wine/leftover_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "platform/wine/file_descriptor.h"
#include "platform/wine/folder_stream.h"

namespace vellorin::platform {

namespace {

void removeIfAbandoned(int dirFd, const std::string& name) {
    // O_NOFOLLOW makes the open fail on a symbolic link, and O_NONBLOCK keeps a FIFO of that name
    // from stalling it.
    FileDescriptor file(
        ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid())
        return;
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return;
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
        return;  // its writer is still at work
    // The name must still be the file that was judged.
    struct stat named {};
    if (::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
        return;
    ::unlinkat(dirFd, name.c_str(), 0);
}

}  // namespace

bool isTemporaryName(std::string_view name) {
    // The bare prefix with nothing after it does not count.
    return name.size() > kTemporaryPrefix.size() &&
           name.substr(0, kTemporaryPrefix.size()) == kTemporaryPrefix;
}

void removeLeftovers(int dirFd, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (isTemporaryName(name))
            removeIfAbandoned(dirFd, name);
}

std::vector<std::string> temporaryNamesIn(int dirFd) {
    std::vector<std::string> names;
    // A description of its own: a duplicate would share (and move) the folder's read position.
    const int copy = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0)
        return names;
    FolderStream dir(::fdopendir(copy));
    // fdopendir takes over the descriptor only when it succeeds, so after a failure it is closed
    // by hand.
    if (!dir) {
        ::close(copy);
        return names;
    }
    while (const dirent* entry = ::readdir(dir.get()))
        if (isTemporaryName(entry->d_name))
            names.emplace_back(entry->d_name);
    return names;
}

}  // namespace vellorin::platform
