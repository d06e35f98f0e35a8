#include "platform/wine/safe_copy.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <string>

#include "platform/runtime_error.h"

namespace vellorin::platform {

namespace {

constexpr std::size_t kChunk = std::size_t{1} << 30;

// An open descriptor, closed when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the close's own failure (a delayed write error on some file
    // systems).
    void closeChecked() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR)
            throwFromErrno(errno);
    }

private:
    int fd_;
};

// ext4 (with its default auto_da_alloc, in data=ordered mode) writes a file's data before it
// commits a rename that replaces another file: replacing through rename is safe there without a
// flush of our own.
bool ordersReplacingRenames(int fd) {
    constexpr decltype(statfs::f_type) kExt4Magic = 0xEF53;
    struct statfs info {};
    return ::fstatfs(fd, &info) == 0 && info.f_type == kExt4Magic;
}

// Errors that mean "this way of copying is not available here", not "the copy failed".
bool meansUnsupported(int error) {
    return error == EXDEV || error == ENOSYS || error == EOPNOTSUPP || error == EINVAL ||
           error == EBADF || error == ENOTTY;
}

[[noreturn]] void throwTemporaryFileError(int error) {
    // The folder itself missing is "Path not found", not "File not found".
    if (error == ENOENT || error == ENOTDIR)
        throw RuntimeError(err::kPathNotFound);
    throwFromErrno(error);
}

// The temporary file that becomes the target. A new target starts as an unnamed file in the
// target's folder (O_TMPFILE) and is linked under its name when complete: nothing partial is
// ever visible, a crash leaves nothing behind, and it costs one directory entry where a named
// temporary file and its rename cost three. A target that replaces another, or a file system
// without unnamed files, takes a named temporary file that is renamed over the target.
class TemporaryFile {
public:
    TemporaryFile(const std::filesystem::path& target, bool replacing) : target_(target) {
        if (!replacing && openUnnamed())
            return;
        openNamed();
    }
    ~TemporaryFile() {
        fd_.reset();
        if (!committed_ && !path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_->get(); }

    // Puts the complete file in place of the target. When it replaces an existing file on a
    // file system that does not order the data before such a rename, the new content is
    // flushed first, so that a crash right after the rename cannot leave the replaced file
    // empty.
    void commit(bool replacing) {
        if (path_.empty()) {
            if (linkUnnamed(target_)) {
                fd_->closeChecked();
                committed_ = true;
                return;
            }
            // A file of that name appeared since the target was checked: replace it as usual.
            nameUnnamed();
            replacing = true;
        }
        if (replacing && !ordersReplacingRenames(fd_->get()) && ::fdatasync(fd_->get()) != 0)
            throwFromErrno(errno);
        fd_->closeChecked();
        if (::rename(path_.c_str(), target_.c_str()) != 0)
            throwFromErrno(errno);
        committed_ = true;
    }

private:
    bool openUnnamed() {
        const int fd = ::open(target_.parent_path().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0) {
            fd_ = std::make_unique<FileDescriptor>(fd);
            return true;
        }
        if (errno == EISDIR || meansUnsupported(errno))
            return false;
        throwTemporaryFileError(errno);
    }

    void openNamed() {
        std::string pattern = (target_.parent_path() / ".vellorin-tmp-XXXXXX").string();
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0)
            throwTemporaryFileError(errno);
        path_ = pattern;
        fd_ = std::make_unique<FileDescriptor>(fd);
    }

    // Gives the unnamed file the name `name`; false when a file of that name exists.
    bool linkUnnamed(const std::filesystem::path& name) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_->get());
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno == EEXIST)
            return false;
        // Without /proc, a process that may search every folder can link the descriptor itself.
        if (errno == ENOENT && ::linkat(fd_->get(), "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)
            return true;
        if (errno == EEXIST)
            return false;
        throwFromErrno(errno);
    }

    // Links the unnamed file under a fresh temporary name beside the target.
    void nameUnnamed() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string candidate = (target_.parent_path() / ".vellorin-tmp-XXXXXX").string();
            const int reserved = ::mkstemp(candidate.data());  // reserves a unique name...
            if (reserved < 0)
                throwTemporaryFileError(errno);
            ::close(reserved);
            ::unlink(candidate.c_str());  // ...which the link then takes
            if (linkUnnamed(candidate)) {
                path_ = candidate;
                return;
            }
        }
        throw RuntimeError(err::kPathFileAccess);
    }

    std::filesystem::path target_;
    std::filesystem::path path_;  // empty while the file has no name
    std::unique_ptr<FileDescriptor> fd_;
    bool committed_ = false;
};

bool isRetryable(int error) {
    return error == EINTR || error == EAGAIN;
}

// copy_file_range until end of file. False when the kernel cannot copy these two files this way
// and nothing was copied yet.
bool copyWithCopyFileRange(int from, int to) {
    bool copiedAny = false;
    for (;;) {
        const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, kChunk, 0);
        if (n > 0) {
            copiedAny = true;
            continue;
        }
        if (n == 0)
            return true;
        if (isRetryable(errno))
            continue;
        if (!copiedAny && meansUnsupported(errno))
            return false;
        throwFromErrno(errno);
    }
}

void copyWithSendfile(int from, int to) {
    for (;;) {
        const ssize_t n = ::sendfile(to, from, nullptr, kChunk);
        if (n > 0)
            continue;
        if (n == 0)
            return;
        if (isRetryable(errno))
            continue;
        throwFromErrno(errno);
    }
}

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (isRetryable(errno))
                continue;
            throwFromErrno(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// The process's umask, read without changing it (umask() itself would race other threads).
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
    return 022;
}

void setMode(int fd, mode_t mode) {
    if (::fchmod(fd, mode) != 0)
        throwFromErrno(errno);
}

}  // namespace

void KernelCopier::copy(int from, int to) {
    if (::ioctl(to, FICLONE, from) == 0)
        return;
    if (copyWithCopyFileRange(from, to))
        return;
    copyWithSendfile(from, to);
}

bool checkReplaceable(const std::filesystem::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return false;
        throwFromErrno(errno);
    }
    if (S_ISDIR(st.st_mode))
        throw RuntimeError(err::kPathFileAccess);
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw RuntimeError(err::kPermissionDenied);
    if (::access(target.c_str(), W_OK) != 0)
        throw RuntimeError(err::kPermissionDenied);
    return true;
}

std::uint64_t replaceWithCopy(const std::filesystem::path& source,
                              const std::filesystem::path& target, ContentCopier& copier) {
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        throwFromErrno(errno);
    struct stat st {};
    if (::fstat(in.get(), &st) != 0)
        throwFromErrno(errno);
    if (S_ISDIR(st.st_mode))
        throw RuntimeError(err::kPathFileAccess);
    const bool replacing = checkReplaceable(target);

    TemporaryFile temporary(target, replacing);
    copier.copy(in.get(), temporary.fd());
    setMode(temporary.fd(), st.st_mode & 0777);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::futimens(temporary.fd(), times) != 0)
        throwFromErrno(errno);
    temporary.commit(replacing);
    return static_cast<std::uint64_t>(st.st_size);
}

void replaceWithBytes(const std::filesystem::path& target, std::string_view bytes) {
    struct stat old {};
    const bool replacing = checkReplaceable(target) && ::stat(target.c_str(), &old) == 0;

    TemporaryFile temporary(target, replacing);
    writeAll(temporary.fd(), bytes);
    setMode(temporary.fd(), replacing ? (old.st_mode & 0777) : (0666 & ~currentUmask()));
    temporary.commit(replacing);
}

}  // namespace vellorin::platform
