#include "platform/wine/hashing_copy.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/runtime_error.h"
#include "platform/wine/write_failure.h"

namespace vellorin::platform {

namespace {

constexpr std::size_t kBufferBytes = std::size_t{1} << 20;

// This thread's buffer, made on its first copy and kept for the next.
char* copyBuffer() {
    thread_local const std::unique_ptr<char[]> buffer(new char[kBufferBytes]);
    return buffer.get();
}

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
    char* buffer = copyBuffer();
    off_t copied = 0;
    while (copied < size) {
        const auto wanted = static_cast<std::size_t>(
            std::min<off_t>(size - copied, static_cast<off_t>(kBufferBytes)));
        const std::size_t got = readSome(from, buffer, wanted);
        if (got == 0)
            return;
        hasher.add(buffer, got);
        writeAll(to, buffer, got);
        copied += static_cast<off_t>(got);
    }
}

}  // namespace vellorin::platform
