#include "platform/wine/registry/registry_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace vellorin::platform {

std::optional<RegistryFileLock> RegistryFileLock::acquire(const std::filesystem::path& lockFile,
                                                          std::chrono::milliseconds timeout,
                                                          Failure& failure) {
    // Read access is enough for flock, and lets a user lock a file that another user created.
    // A FIFO in the lock file's place must not make the open wait.
    const int fd = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        failure = (errno == EACCES || errno == EPERM || errno == EROFS) ? Failure::AccessDenied
                                                                        : Failure::Other;
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return RegistryFileLock(fd);
        if (errno != EWOULDBLOCK && errno != EINTR) {
            failure = Failure::Other;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            failure = Failure::TimedOut;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(fd);
    return std::nullopt;
}

RegistryFileLock::RegistryFileLock(RegistryFileLock&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

RegistryFileLock& RegistryFileLock::operator=(RegistryFileLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

RegistryFileLock::~RegistryFileLock() {
    // Closing the descriptor releases the lock.
    if (fd_ >= 0)
        ::close(fd_);
}

}  // namespace vellorin::platform
