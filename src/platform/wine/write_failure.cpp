/*
 * Turns a refusal error into ENOSPC where fstatvfs reports no block left, for failed writes and
 * for new names, and passes other errors on unchanged.
 */
#include "platform/wine/write_failure.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>

#include "platform/runtime_error.h"

namespace vellorin::platform {

namespace {

// A failed fstatvfs counts as space left, so the caller's error stands.
bool noFreeBlock(int fd) {
    struct statvfs space {};
    return ::fstatvfs(fd, &space) == 0 && space.f_bavail == 0;
}

}  // namespace

void throwWriteFailure(int error, int fd) {
    if ((error == EPERM || error == EACCES) && noFreeBlock(fd))
        error = ENOSPC;
    throwFromErrno(error);
}

int newEntryError(int error, int dirFd, std::string_view name) {
    const bool refusable = outsideAscii(name) || std::any_of(name.begin(), name.end(), [](char c) {
                               return refusedOnMedia(static_cast<unsigned char>(c));
                           });
    return error == EPERM && !refusable && noFreeBlock(dirFd) ? ENOSPC : error;
}

bool refusedOnMedia(unsigned char c) {
    return c < 0x20 ||
           std::string_view("\"*/:<>?\\|").find(static_cast<char>(c)) != std::string_view::npos;
}

// UTF-8 sets the high bit in every byte of a non-ASCII character, so a byte test suffices: é is C3
// A9.
bool outsideAscii(std::string_view name) {
    return std::any_of(name.begin(), name.end(), [](char c) { return (c & 0x80) != 0; });
}

}  // namespace vellorin::platform
