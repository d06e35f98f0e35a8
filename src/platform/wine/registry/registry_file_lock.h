// The writers' lock of a registry file: a lock file beside it, locked exclusively (flock) while
// one writer reads the file, changes it and writes it back, so that two running copies of the
// program never lose each other's changes. Readers need no lock: the file is only ever replaced
// whole by a rename.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

namespace vellorin::platform {

class RegistryFileLock {
public:
    enum class Failure { TimedOut, AccessDenied, Other };

    // Takes the lock of `lockFile` (created when missing), waiting up to `timeout` for another
    // writer to finish.
    static std::optional<RegistryFileLock> acquire(const std::filesystem::path& lockFile,
                                                   std::chrono::milliseconds timeout,
                                                   Failure& failure);

    RegistryFileLock(RegistryFileLock&& other) noexcept;
    RegistryFileLock& operator=(RegistryFileLock&& other) noexcept;
    RegistryFileLock(const RegistryFileLock&) = delete;
    RegistryFileLock& operator=(const RegistryFileLock&) = delete;
    ~RegistryFileLock();

private:
    explicit RegistryFileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace vellorin::platform
