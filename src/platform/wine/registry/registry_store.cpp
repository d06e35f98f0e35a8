#include "platform/wine/registry/registry_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "platform/wine/registry/registry_file_lock.h"
#include "platform/wine/registry/registry_file_save.h"

namespace vellorin::platform {

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// Writable for this user, and carrying a write permission bit (see the header).
bool writableEntry(const std::filesystem::path& path, int extraAccess) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return false;
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return false;
    return ::access(path.c_str(), W_OK | extraAccess) == 0;
}

int readWhole(int fd, std::string& text) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            return 0;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

LONG statusForErrno(int error) {
    return (error == EACCES || error == EPERM || error == EROFS) ? ERROR_ACCESS_DENIED
                                                                 : ERROR_REGISTRY_IO_FAILED;
}

}  // namespace

RegistryStore::RegistryStore(std::filesystem::path file, WineServerProbe probe)
    : file_(std::move(file)), probe_(std::move(probe)) {}

RegistryStore::~RegistryStore() = default;

RegistryFile& RegistryStore::current() {
    refresh();
    return *registry_;
}

void RegistryStore::refresh() {
    struct stat status {};
    if (::stat(file_.c_str(), &status) != 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        const FileState state = missing ? FileState::Missing
                                : statusForErrno(errno) == ERROR_ACCESS_DENIED
                                    ? FileState::Unreadable
                                    : FileState::ReadFailed;
        if (!stale_ && registry_ && state == state_)
            return;
        registry_ = std::make_unique<RegistryFile>(RegistryFile::emptyFileText());
        state_ = state;
        stale_ = false;
        return;
    }
    if (!stale_ && registry_ &&
        (state_ == FileState::Registry || state_ == FileState::NotRegistry) &&
        sameFile(status, loaded_))
        return;
    load(status);
}

void RegistryStore::load(const struct stat& status) {
    stale_ = false;
    loaded_ = status;
    // Only a regular file is read: a FIFO, a device or a folder reads as a foreign file. The open
    // does not wait for a FIFO's writer should one take the file's place after the check.
    if (!S_ISREG(status.st_mode)) {
        setForeign();
        return;
    }
    std::string text;
    const int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    struct stat opened = status;
    if (error == 0 && ::fstat(fd, &opened) != 0)
        error = errno;
    if (error == 0 && !S_ISREG(opened.st_mode)) {
        ::close(fd);
        loaded_ = opened;
        setForeign();
        return;
    }
    if (error == 0) {
        text.reserve(static_cast<std::size_t>(opened.st_size) + 1);
        error = readWhole(fd, text);
    }
    if (fd >= 0)
        ::close(fd);
    if (error != 0) {
        registry_ = std::make_unique<RegistryFile>(RegistryFile::emptyFileText());
        state_ = statusForErrno(error) == ERROR_ACCESS_DENIED ? FileState::Unreadable
                                                              : FileState::ReadFailed;
        return;
    }
    registry_ = std::make_unique<RegistryFile>(std::move(text));
    state_ = registry_->isRegistry() ? FileState::Registry : FileState::NotRegistry;
    loaded_ = opened;
}

void RegistryStore::setForeign() {
    registry_ = std::make_unique<RegistryFile>(RegistryFile::emptyFileText());
    state_ = FileState::NotRegistry;
}

std::filesystem::path RegistryStore::replacedFile() const {
    char resolved[PATH_MAX];
    if (::realpath(file_.c_str(), resolved) != nullptr)
        return resolved;
    return file_;
}

LONG RegistryStore::stateStatus() const {
    switch (state_) {
        case FileState::Missing:
        case FileState::Registry:
            return ERROR_SUCCESS;
        case FileState::NotRegistry:
            return ERROR_BADDB;
        case FileState::Unreadable:
            return ERROR_ACCESS_DENIED;
        case FileState::ReadFailed:
            return ERROR_REGISTRY_IO_FAILED;
    }
    return ERROR_REGISTRY_IO_FAILED;
}

bool RegistryStore::userCanWrite() const {
    const std::filesystem::path folder = replacedFile().parent_path();
    if (!writableEntry(folder, X_OK))
        return false;
    struct stat status {};
    if (::stat(file_.c_str(), &status) != 0)
        return errno == ENOENT;
    return writableEntry(file_, 0);
}

LONG RegistryStore::modify(const Change& change) {
    refresh();
    if (const LONG status = stateStatus(); status != ERROR_SUCCESS)
        return status;
    if (!userCanWrite())
        return ERROR_ACCESS_DENIED;
    if (probe_.serverRunning())
        return ERROR_LOCK_VIOLATION;

    RegistryFileLock::Failure failure{};
    const std::optional<RegistryFileLock> lock =
        RegistryFileLock::acquire(file_.string() + ".lock", kLockTimeout, failure);
    if (!lock) {
        switch (failure) {
            case RegistryFileLock::Failure::TimedOut:
                return ERROR_LOCK_VIOLATION;
            case RegistryFileLock::Failure::AccessDenied:
                return ERROR_ACCESS_DENIED;
            case RegistryFileLock::Failure::Other:
                return ERROR_REGISTRY_IO_FAILED;
        }
    }

    // Another writer may have replaced the file while this one waited for the lock.
    refresh();
    if (const LONG status = stateStatus(); status != ERROR_SUCCESS)
        return status;
    const bool hadFile = state_ == FileState::Registry;

    bool changed = false;
    const LONG status = change(*registry_, changed);
    if (!changed)
        return status;
    if (status != ERROR_SUCCESS) {
        stale_ = true;
        return status;
    }

    std::string text = registry_->text();
    struct stat written {};
    int error = replaceFileDurably(replacedFile(), text, hadFile ? &loaded_ : nullptr, written);
    // The rename may have changed the file's status time; remember the file as it is now.
    if (error == 0 && ::stat(file_.c_str(), &written) != 0)
        error = errno;
    if (error != 0) {
        // The model holds a change the file does not: read the file again next time.
        stale_ = true;
        return statusForErrno(error);
    }
    // Parse what was written, so that the registry in memory is exactly the file's.
    registry_ = std::make_unique<RegistryFile>(std::move(text));
    state_ = FileState::Registry;
    loaded_ = written;
    return ERROR_SUCCESS;
}

}  // namespace vellorin::platform
