#include "platform/wine/hashing_copy.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <system_error>

#include "platform/runtime_error.h"
#include "platform/wine/thread_buffer.h"
#include "platform/wine/write_failure.h"
#include "platform/workers.h"

namespace vellorin::platform {

namespace {

// A part this large is hashed on another of the process's threads while this one writes it:
// both only read the buffer, and hashing a part takes about as long as writing it (a 480 KiB
// contact list: 0.23 ms against 0.12 ms).
constexpr std::size_t kHashBesideFrom = std::size_t{256} << 10;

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

// Adds `size` bytes at `bytes` to `hasher` and writes them to `to`, side by side for a large
// part; a failed write is thrown once the hashing has ended.
void hashAndWrite(Sha256& hasher, int to, const char* bytes, std::size_t size) {
    if (size < kHashBesideFrom) {
        hasher.add(bytes, size);
        writeAll(to, bytes, size);
        return;
    }
    WorkGroup hashing;
    try {
        hashing.start([&] { hasher.add(bytes, size); });
    } catch (const std::system_error&) {
        hasher.add(bytes, size);  // no thread to be had: hashed here
    }
    std::exception_ptr failed;
    try {
        writeAll(to, bytes, size);
    } catch (...) {
        failed = std::current_exception();
    }
    hashing.wait();
    if (failed)
        std::rethrow_exception(failed);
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
        hashAndWrite(hasher, to, buffer.bytes, got);
        copied += static_cast<off_t>(got);
    }
}

}  // namespace vellorin::platform
