#include "platform/wine/hashing_copy.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/runtime_error.h"
#include "platform/wine/thread_buffer.h"
#include "platform/wine/write_failure.h"

namespace vellorin::platform {

namespace {

bool isRetryable(int error) {
    return error == EINTR || error == EAGAIN;
}

std::size_t readSome(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (!isRetryable(errno))
            throwFromErrno(errno);
    }
}

void writeAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (isRetryable(errno))
                continue;
            throwWriteFailure(errno, fd);
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
}

}  // namespace

void copyHashing(int from, int to, off_t size, Sha256& hasher) {
    const ThreadBuffer buffer = threadBuffer(static_cast<std::size_t>(std::max<off_t>(size, 1)));
    off_t copied = 0;
    while (copied < size) {
        const auto wanted = static_cast<std::size_t>(
            std::min<off_t>(size - copied, static_cast<off_t>(buffer.size)));
        const std::size_t got = readSome(from, buffer.bytes, wanted);
        if (got == 0)
            return;
        hasher.add(buffer.bytes, got);
        writeAll(to, buffer.bytes, got);
        copied += static_cast<off_t>(got);
    }
}

}  // namespace vellorin::platform
