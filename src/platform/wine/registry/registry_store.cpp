#include "platform/wine/registry/registry_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/wine/registry/registry_content_hash.h"
#include "platform/wine/registry/registry_file_lock.h"
#include "platform/wine/registry/registry_file_save.h"
#include "platform/wine/registry/registry_leftovers.h"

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

// Reads the file to its end into `text`, with room first for the `expected` bytes and one more
// (which shows when the file grew meanwhile): a registry of megabytes is copied once.
int readWhole(int fd, std::size_t expected, RegistryText& text) {
    text = RegistryText::withRoom(expected + 1);
    for (;;) {
        if (text.size() == text.capacity()) {
            RegistryText larger = RegistryText::withRoom(text.capacity() * 2);
            std::memcpy(larger.end(), text.view().data(), text.size());
            larger.grow(text.size());
            text = std::move(larger);
        }
        const ssize_t got = ::read(fd, text.end(), text.capacity() - text.size());
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        text.grow(static_cast<std::size_t>(got));
    }
    return 0;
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
    // Changes of a group not yet written are kept, whatever happened to the file meanwhile;
    // writing them checks the file again.
    if (pending_.empty())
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
    loadedHash_.reset();  // hashed when a change needs it
    // The registry as read before goes first, so that a large file is never held twice.
    registry_.reset();
    // Only a regular file is read: a FIFO, a device or a folder reads as a foreign file. The open
    // does not wait for a FIFO's writer should one take the file's place after the check.
    if (!S_ISREG(status.st_mode)) {
        setForeign();
        return;
    }
    RegistryText text;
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
    if (error == 0)
        error = readWhole(fd, static_cast<std::size_t>(opened.st_size), text);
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

void RegistryStore::beginGroup() {
    ++groupDepth_;
}

LONG RegistryStore::endGroup() {
    if (groupDepth_ == 0 || --groupDepth_ > 0)
        return ERROR_SUCCESS;
    if (pending_.empty()) {
        finishWriting();
        return ERROR_SUCCESS;
    }
    return writePending();
}

// The checks before a change, then the writers' lock; nothing to do while a group holds it.
LONG RegistryStore::startWriting() {
    if (lock_)
        return ERROR_SUCCESS;
    refresh();
    if (const LONG status = stateStatus(); status != ERROR_SUCCESS)
        return status;
    if (!userCanWrite())
        return ERROR_ACCESS_DENIED;
    if (probe_.serverRunning())
        return ERROR_LOCK_VIOLATION;

    RegistryFileLock::Failure failure{};
    lock_ = RegistryFileLock::acquire(file_.string() + ".lock", kLockTimeout, failure);
    if (!lock_) {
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
    if (const LONG status = stateStatus(); status != ERROR_SUCCESS) {
        lock_.reset();
        return status;
    }
    return ERROR_SUCCESS;
}

LONG RegistryStore::modify(const Change& change) {
    if (const LONG status = startWriting(); status != ERROR_SUCCESS)
        return status;
    bool changed = false;
    const LONG status = change(*registry_, changed);
    if (changed && status == ERROR_SUCCESS)
        pending_.push_back(change);
    else if (changed && reloadAndRedo() != ERROR_SUCCESS)
        // A change that failed half way: the registry in memory is made again without it.
        stale_ = true;
    if (groupDepth_ > 0)
        return status;
    if (pending_.empty()) {
        finishWriting();
        return status;
    }
    const LONG written = writePending();
    return status != ERROR_SUCCESS ? status : written;
}

void RegistryStore::finishWriting() {
    pending_.clear();
    lock_.reset();
}

LONG RegistryStore::writePending() {
    constexpr int kAttempts = 20;
    removeLeftoverTemporaries(replacedFile());
    LONG result = ERROR_LOCK_VIOLATION;  // another program kept rewriting the file
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        int error = 0;
        const Placement placement = writeOnce(error);
        if (placement == Placement::Done) {
            result = ERROR_SUCCESS;
            break;
        }
        if (placement == Placement::Failed) {
            result = statusForErrno(error);
            break;
        }
        // Another program changed the file: its version is read and the changes made again.
        if (const LONG status = reloadAndRedo(); status != ERROR_SUCCESS) {
            result = status;
            break;
        }
    }
    // On failure the model holds changes the file does not: it is read again next time.
    if (result != ERROR_SUCCESS)
        stale_ = true;
    finishWriting();
    return result;
}

RegistryStore::Placement RegistryStore::writeOnce(int& error) {
    const std::filesystem::path target = replacedFile();
    const bool hadFile = state_ == FileState::Registry;
    // A file changed since it was read is read again before anything is written.
    if (!stillAsLoaded(file_, hadFile, true))
        return Placement::FileMoved;
    ReplacementFile replacement;
    ContentHash hash;
    struct stat written {};
    error = replacement.create(target, hadFile ? &loaded_ : nullptr);
    for (const auto& section : registry_->sections()) {
        if (error != 0)
            break;
        hash.add(section->text);
        error = replacement.write(section->text);
    }
    if (error == 0)
        error = replacement.finish(written);
    if (error != 0)
        return Placement::Failed;

    // Just before the new file goes in place: is the file still the one the changes were made on?
    if (!stillAsLoaded(file_, hadFile, true)) {
        return Placement::FileMoved;
    }
    bool exchanged = false;
    error = replacement.putInPlace(hadFile, exchanged);
    if (error == EEXIST && !hadFile)
        return Placement::FileMoved;
    if (error != 0)
        return Placement::Failed;
    // The file taken out of place: had another program put its own file there or written into
    // the old one in the meantime, that file is put back and the changes are made on it.
    if (exchanged && !(sameIdentity(replacement.temporaryName()) &&
                       stillAsLoaded(replacement.temporaryName(), true, false))) {
        error = replacement.undoExchange();
        return error == 0 ? Placement::FileMoved : Placement::Failed;
    }
    error = replacement.complete(exchanged);
    if (error != 0)
        return Placement::Failed;

    // The rename changed the file's status time; remember the file as it is now.
    struct stat placed {};
    if (::stat(file_.c_str(), &placed) != 0) {
        error = errno;
        return Placement::Failed;
    }
    loaded_ = placed;
    loadedHash_ = hash.value();
    state_ = FileState::Registry;
    stale_ = placed.st_ino != written.st_ino || placed.st_dev != written.st_dev;
    return Placement::Done;
}

// Whether `path` is still the file as it was read or written last: the same file, size,
// modification time (and status time when `compareStatusTime`, which a rename changes) and
// bytes; for a file that was missing, that it is still missing. The bytes are compared first,
// the file's identity last, so that the moment between this check and the rename stays short.
bool RegistryStore::stillAsLoaded(const std::filesystem::path& path, bool hadFile,
                                  bool compareStatusTime) {
    if (hadFile && hashFileContent(path) != loadedHash())
        return false;
    struct stat now {};
    if (::stat(path.c_str(), &now) != 0)
        return !hadFile && errno == ENOENT;
    if (!hadFile)
        return false;
    if (now.st_dev != loaded_.st_dev || now.st_ino != loaded_.st_ino ||
        now.st_size != loaded_.st_size || now.st_mtim.tv_sec != loaded_.st_mtim.tv_sec ||
        now.st_mtim.tv_nsec != loaded_.st_mtim.tv_nsec)
        return false;
    return !compareStatusTime || (now.st_ctim.tv_sec == loaded_.st_ctim.tv_sec &&
                                  now.st_ctim.tv_nsec == loaded_.st_ctim.tv_nsec);
}

std::uint64_t RegistryStore::loadedHash() {
    if (!loadedHash_) {
        ContentHash hash;
        hash.add(registry_->originalText());
        loadedHash_ = hash.value();
    }
    return *loadedHash_;
}

// Whether `path` is the file as it was read or written last, by its device and inode only: the
// quick first look after the exchange.
bool RegistryStore::sameIdentity(const std::filesystem::path& path) const {
    struct stat now {};
    return ::stat(path.c_str(), &now) == 0 && now.st_dev == loaded_.st_dev &&
           now.st_ino == loaded_.st_ino;
}

// Reads the file as it is now and makes the pending changes again on it.
LONG RegistryStore::reloadAndRedo() {
    stale_ = true;
    refresh();
    if (const LONG status = stateStatus(); status != ERROR_SUCCESS)
        return status;
    for (const Change& change : pending_) {
        bool changed = false;
        if (const LONG status = change(*registry_, changed); status != ERROR_SUCCESS)
            return status;
    }
    return ERROR_SUCCESS;
}

}  // namespace vellorin::platform
