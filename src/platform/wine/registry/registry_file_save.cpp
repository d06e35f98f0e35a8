#include "platform/wine/registry/registry_file_save.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

namespace vellorin::platform {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

int writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Creates a new file beside `file` with a name of its own; as Wine creates its registry files,
// with mode 0666 less the umask. Returns the descriptor, or -1 with errno set.
int createTemporary(const std::filesystem::path& file, std::string& name) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%d-%x-%x", static_cast<int>(::getpid()),
                      counter.fetch_add(1), random());
        name = file.string() + suffix;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

int syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

int renameWith(const std::string& from, const std::filesystem::path& to, unsigned flags) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0 ? 0 : errno;
}

}  // namespace

int ReplacementFile::create(const std::filesystem::path& file, const struct stat* previous) {
    file_ = file;
    fd_ = createTemporary(file, temporary_);
    if (fd_ < 0)
        return errno;
    // Owner first: changing it may clear set-id bits that the mode then restores. Only root may
    // give the file away; everyone else keeps a file of their own. A new file goes to the
    // folder's owner, the prefix's user.
    struct stat folderStatus {};
    const struct stat* owner = previous;
    if (owner == nullptr && ::stat(file.parent_path().c_str(), &folderStatus) == 0)
        owner = &folderStatus;
    if (owner != nullptr) {
        [[maybe_unused]] const int ignored = ::fchown(fd_, owner->st_uid, owner->st_gid);
    }
    if (previous != nullptr && ::fchmod(fd_, previous->st_mode & 07777) != 0)
        return errno;
    buffer_.reserve(kBufferSize);
    return 0;
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporary_.empty() && !placed_)
        ::unlink(temporary_.c_str());
}

int ReplacementFile::flushBuffer() {
    const int error = writeAll(fd_, buffer_);
    buffer_.clear();
    return error;
}

int ReplacementFile::write(std::string_view text) {
    if (buffer_.size() + text.size() > kBufferSize)
        if (const int error = flushBuffer(); error != 0)
            return error;
    if (text.size() >= kBufferSize)
        return writeAll(fd_, text);
    buffer_ += text;
    return 0;
}

int ReplacementFile::finish(struct stat& written) {
    int error = flushBuffer();
    if (error == 0 && ::fsync(fd_) != 0)
        error = errno;
    if (error == 0 && ::fstat(fd_, &written) != 0)
        error = errno;
    if (::close(fd_) != 0 && error == 0)
        error = errno;
    fd_ = -1;
    return error;
}

int ReplacementFile::putInPlace(bool fileExists, bool& exchanged) {
    exchanged = false;
    int error = 0;
    if (fileExists) {
        error = renameWith(temporary_, file_, RENAME_EXCHANGE);
        exchanged = error == 0;
        // A file system without the exchange, or a file gone meanwhile: a plain rename.
        if (error == EINVAL || error == ENOSYS || error == ENOENT)
            error = renameWith(temporary_, file_, 0);
    } else {
        error = renameWith(temporary_, file_, RENAME_NOREPLACE);
        if (error == EINVAL || error == ENOSYS)
            error = renameWith(temporary_, file_, 0);
    }
    // After an exchange the temporary name holds the old file, which the caller still needs.
    placed_ = error == 0 && !exchanged;
    return error;
}

int ReplacementFile::undoExchange() {
    const int error = renameWith(temporary_, file_, RENAME_EXCHANGE);
    // The temporary name now holds the new file again, which the destructor removes.
    return error;
}

int ReplacementFile::complete(bool exchanged) {
    if (exchanged) {
        ::unlink(temporary_.c_str());
        placed_ = true;
    }
    return syncFolder(file_.parent_path());
}

}  // namespace vellorin::platform
