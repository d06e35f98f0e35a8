#include "platform/wine/file_reading.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/runtime_error.h"

namespace vellorin::platform {

namespace {

constexpr std::size_t kReadPart = std::size_t{1} << 20;

// This thread's buffer, made on its first read and kept for the next: a read-back runs once per
// file, and a fresh zeroed megabyte for each small file cost more than reading it.
char* readBuffer() {
    thread_local const std::unique_ptr<char[]> buffer(new char[kReadPart]);
    return buffer.get();
}

// Calls `take(bytes, size)` for every part of `fd` read from `offset` on, until its end.
template <typename Take>
void readParts(int fd, off_t offset, Take take) {
    char* const buffer = readBuffer();
    for (;;) {
        const ssize_t n =
            offset < 0 ? ::read(fd, buffer, kReadPart) : ::pread(fd, buffer, kReadPart, offset);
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
    char* const buffer = readBuffer();
    Sha256 hasher;
    for (off_t at = 0; at < size;) {
        const auto wanted = static_cast<std::size_t>(std::min<off_t>(size - at, kReadPart));
        const ssize_t n = ::pread(fd, buffer, wanted, at);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwFromErrno(errno);
        }
        if (n == 0)
            break;
        hasher.add(buffer, static_cast<std::size_t>(n));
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
