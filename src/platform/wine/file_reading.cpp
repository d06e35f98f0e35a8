#include "platform/wine/file_reading.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/runtime_error.h"
#include "platform/wine/thread_buffer.h"

namespace vellorin::platform {

namespace {

// Calls `take(bytes, size)` for every part of `fd` read from `offset` on, until its end.
template <typename Take>
void readParts(int fd, off_t offset, Take take) {
    char* const buffer = threadBuffer(kThreadBufferBytes).bytes;
    constexpr std::size_t kPart = kThreadBufferBytes;
    for (;;) {
        const ssize_t n =
            offset < 0 ? ::read(fd, buffer, kPart) : ::pread(fd, buffer, kPart, offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwFromErrno(errno);
        }
        if (n == 0)
            return;
        if (offset >= 0)
            offset += n;
        take(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

std::string readWhole(int fd) {
    std::string bytes;
    readParts(fd, -1, [&](const char* part, std::size_t size) { bytes.append(part, size); });
    return bytes;
}

void dropAndQueue(int fd) {
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
}

Sha256Digest digestOfCached(int fd, off_t size) {
    const ThreadBuffer buffer = threadBuffer(static_cast<std::size_t>(std::max<off_t>(size, 1)));
    Sha256 hasher;
    for (off_t at = 0; at < size;) {
        const auto wanted =
            static_cast<std::size_t>(std::min<off_t>(size - at, static_cast<off_t>(buffer.size)));
        const ssize_t n = ::pread(fd, buffer.bytes, wanted, at);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwFromErrno(errno);
        }
        if (n == 0)
            break;
        hasher.add(buffer.bytes, static_cast<std::size_t>(n));
        at += n;
    }
    return hasher.finish();
}

Sha256Digest digestFromMedium(int fd) {
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    Sha256 hasher;
    readParts(fd, 0, [&](const char* part, std::size_t size) { hasher.add(part, size); });
    return hasher.finish();
}

}  // namespace vellorin::platform
