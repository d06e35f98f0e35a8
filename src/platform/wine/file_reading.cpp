/*
 * Reads files through a per-thread buffer, either collecting the bytes in a string or feeding them
 * to a SHA-256 hasher. readParts serves the readers that go on to the end of the file, while
 * digestOfCached has a loop of its own because it stops at a given size. Both loops repeat
 * interrupted reads, accept short ones and throw on other errors, which readWholeFile turns into
 * an empty result.
 */
#include "platform/wine/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/runtime_error.h"
#include "platform/wine/file_descriptor.h"
#include "platform/wine/thread_buffer.h"

namespace vellorin::platform {

namespace {

// Calls `take(bytes, size)` for every part of `fd` read from `offset` on, until its end; the
// parts are as large as the thread's buffer grown to the file's size.
template <typename Take>
void readParts(int fd, off_t offset, Take take) {
    struct stat st {};
    const off_t expected = ::fstat(fd, &st) == 0 ? st.st_size - std::max<off_t>(offset, 0) : 0;
    // The size is only a hint for the buffer, since the loop runs until a read returns 0. Asking
    // for at least 1 covers empty files and those that report size 0 yet have content, as in
    // /proc.
    const ThreadBuffer buffer =
        threadBuffer(static_cast<std::size_t>(std::max<off_t>(expected, 1)));
    for (;;) {
        // A negative offset means reading from the descriptor's own position, which moves along;
        // otherwise pread leaves that position alone and `offset` does the counting.
        const ssize_t n = offset < 0 ? ::read(fd, buffer.bytes, buffer.size)
                                     : ::pread(fd, buffer.bytes, buffer.size, offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwFromErrno(errno);
        }
        if (n == 0)
            return;
        if (offset >= 0)
            offset += n;
        take(buffer.bytes, static_cast<std::size_t>(n));
    }
}

}  // namespace

std::string readWhole(int fd) {
    std::string bytes;
    readParts(fd, -1, [&](const char* part, std::size_t size) { bytes.append(part, size); });
    return bytes;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid())
        return std::nullopt;
    try {
        return readWhole(fd.get());
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

void dropAndQueue(int fd) {
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
}

Sha256Digest digestOfCached(int fd, off_t size) {
    const ThreadBuffer buffer = threadBuffer(static_cast<std::size_t>(std::max<off_t>(size, 1)));
    Sha256 hasher;
    for (off_t at = 0; at < size;) {
        // The request is cut to what is left: for size 10 and a buffer of 4 bytes, full reads ask
        // for 4, 4 and 2.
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
