#include "platform/wine/safe_copy.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime_error.h"
#include "platform/wine/file_reading.h"
#include "platform/wine/flush_record.h"
#include "platform/wine/hashing_copy.h"
#include "platform/wine/leftover_files.h"
#include "platform/wine/write_failure.h"

namespace vellorin::platform {

namespace {

// The part of a large file copied between two reports of progress.
constexpr off_t kProgressPart = off_t{32} << 20;

// Errors that mean "this way of copying is not available here", not "the copy failed".
bool meansUnsupported(int error) {
    // Shared by the attempts at copy_file_range, O_TMPFILE and renameat2, each of which has
    // another way to fall back on.
    return error == EXDEV || error == ENOSYS || error == EOPNOTSUPP || error == EINVAL ||
           error == EBADF || error == ENOTTY;
}

bool isRetryable(int error) {
    return error == EINTR || error == EAGAIN;
}

[[noreturn]] void throwTemporaryFileError(int error) {
    // The folder itself missing is "Path not found", not "File not found".
    if (error == ENOENT || error == ENOTDIR)
        throw RuntimeError(err::kPathNotFound);
    if (error == EACCES)
        throw RuntimeError(err::kPermissionDenied, ErrorCause::NoPermission);
    throwFromErrno(error);
}

// The length of the UTF-8 `name` in UTF-16 units, as those file systems count it.
std::size_t utf16Length(std::string_view name) {
    std::size_t units = 0;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

// The failure to give a file the name `name`, in the words of its cause where the name is the
// cause: a medium refuses a name in ways that differ by file system (EINVAL from the kernel's
// vfat, EPERM from fusefat, ENOENT from exfat-fuse, ENAMETOOLONG); fusefat also answers EPERM
// for every name outside ASCII.
RuntimeError namingFailure(const RuntimeError& error, const std::string& name) {
    const int n = error.number();
    if (n != err::kBadFileName && n != err::kFileNotFound && n != err::kPermissionDenied &&
        n != err::kPathFileAccess)
        return error;
    if (name.size() > 255 || utf16Length(name) > 255)
        return RuntimeError(err::kBadFileName, ErrorCause::NameTooLong);
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return refusedOnMedia(static_cast<unsigned char>(c)); }))
        return RuntimeError(err::kBadFileName, ErrorCause::NameRefused);
    if (n == err::kPermissionDenied && outsideAscii(name))
        return RuntimeError(err::kBadFileName, ErrorCause::NameOutsideAscii);
    return error;
}

// The process's umask, read without changing it (umask() itself would race other threads).
std::optional<mode_t> readUmask() {
    const std::optional<std::string> text = readWholeFile("/proc/self/status");
    if (!text)
        return std::nullopt;
    constexpr std::string_view kField = "\nUmask:";
    const std::size_t at = text->find(kField);
    if (at == std::string::npos)
        return std::nullopt;
    const char* digits = text->c_str() + at + kField.size();
    char* end = nullptr;
    const unsigned long mask = std::strtoul(digits, &end, 8);
    if (end == digits)
        return std::nullopt;
    return static_cast<mode_t>(mask);
}

// The folder that holds `target`, opened; 76 when it is not there.
FileDescriptor openParentFolder(const std::filesystem::path& target) {
    // A bare file name has no parent path, and its folder is the current one.
    const std::filesystem::path parent = target.parent_path().empty() ? "." : target.parent_path();
    FileDescriptor dir(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid())
        throwTemporaryFileError(errno);
    return dir;
}

// Puts a complete temporary file in place of `name` in `dirFd`, flushing first where a
// replacing rename needs it.
void placeNow(TemporaryFile& temporary, const TargetMedium& medium, const std::string& name,
              bool replacing, FileWrites& writes) {
    if (!replacing && temporary.placeAsNew(name))
        return;
    if (!medium.ordersReplacingRenames())
        writes.flushFile(temporary.fd());
    temporary.placeOver(name);
}

}  // namespace

void FileWrites::copy(int from, int to, off_t size, Sha256& hasher) {
    copyHashing(from, to, size, hasher);
}

void FileWrites::write(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (isRetryable(errno))
                continue;
            throwWriteFailure(errno, fd);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Only starts the writing and does not wait for it, so it is no substitute for flushFile. The
// length 0 means up to the end of the file. The result is ignored, since a failure loses just the
// head start.
void FileWrites::startWriteback(int fd) {
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void FileWrites::flushFile(int fd) {
    if (::fdatasync(fd) != 0)
        throwFromErrno(errno);
}

void FileWrites::flushFileSystem(int fd) {
    if (recordedSyncfs(fd) != 0)
        throwFromErrno(errno);
}

void FileWrites::rename(int dirFd, const std::string& from, const std::string& to) {
    // A longer name may need a new cluster for the folder's entries.
    if (::renameat(dirFd, from.c_str(), dirFd, to.c_str()) != 0)
        throwFromErrno(newEntryError(errno, dirFd, to));
}

void FileWrites::remove(int dirFd, const std::string& name) {
    ::unlinkat(dirFd, name.c_str(), 0);
}

void FileWrites::queueReadBack(int fd) {
    dropAndQueue(fd);
}

Sha256Digest FileWrites::readBack(int fd, off_t size) {
    return digestOfCached(fd, size);
}

// Returns the descriptor, or -1 with errno set, where its neighbours throw. With openat2 the
// kernel refuses a name whose "..", absolute path or link leads out of `dirFd`.
int openBeneath(int dirFd, const std::string& name, int flags) {
    open_how how{};
    how.flags = static_cast<unsigned long long>(flags | O_CLOEXEC);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    const long fd = ::syscall(SYS_openat2, dirFd, name.c_str(), &how, sizeof how);
    // Only ENOSYS, from a kernel without openat2, leads on to openat; another error is the answer.
    if (fd >= 0 || errno != ENOSYS)
        return static_cast<int>(fd);
    return ::openat(dirFd, name.c_str(), flags | O_CLOEXEC | O_NOFOLLOW);
}

// Asks the open descriptor and not the name, so the status belongs to the very file that will be
// read.
struct stat regularFileStatus(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throwFromErrno(errno);
    if (!S_ISREG(st.st_mode))
        throw RuntimeError(err::kPathFileAccess);
    return st;
}

// The mode bits that a new file in this folder may lose. With a umask of 022, mode 0644 loses
// nothing and 0666 loses 022. A default ACL takes the umask's place, so any bit may go; an error
// other than "no such attribute" or "not supported" counts as having one.
mode_t bitsClearedOnCreation(int dirFd) {
    const bool defaultAcl = ::fgetxattr(dirFd, "system.posix_acl_default", nullptr, 0) >= 0 ||
                            (errno != ENODATA && errno != ENOTSUP);
    // A umask that cannot be read may clear any bit.
    return defaultAcl ? 0777 : readUmask().value_or(0777);
}

bool checkReplaceableAt(int dirFd, const std::string& name, struct stat* entry) {
    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return false;
        throwFromErrno(errno);
    }
    if (S_ISLNK(st.st_mode)) {
        if (entry != nullptr)
            *entry = st;
        return true;
    }
    if (S_ISDIR(st.st_mode))
        throw RuntimeError(err::kPathFileAccess);
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw RuntimeError(err::kPermissionDenied);
    if (::faccessat(dirFd, name.c_str(), W_OK, AT_SYMLINK_NOFOLLOW) != 0)
        throw RuntimeError(err::kPermissionDenied);
    if (entry != nullptr)
        *entry = st;
    return true;
}

TemporaryFile::TemporaryFile(int dirFd, TargetMedium& medium, FileWrites& writes, WantedMode mode)
    : dirFd_(dirFd), medium_(medium), writes_(writes), mode_(mode) {
    if (!openUnnamed())
        openNamed();
}

TemporaryFile::TemporaryFile(int dirFd, TargetMedium& medium, FileWrites& writes, WantedMode mode,
                             const std::string& name)
    : dirFd_(dirFd), medium_(medium), writes_(writes), mode_(mode), staged_(true) {
    const int fd = ::openat(dirFd_, name.c_str(),
                            O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW, mode_.bits);
    if (fd < 0) {
        // The name itself is what a medium may refuse here, as it would refuse a rename to it.
        const int error = newEntryError(errno, dirFd_, name);
        if (error != ENOENT && error != EINVAL && error != EPERM && error != ENAMETOOLONG)
            throwTemporaryFileError(error);
        throw namingFailure(RuntimeError(runtimeErrorFromErrno(error)), name);
    }
    fd_ = FileDescriptor(fd);
    name_ = name;
}

TemporaryFile::~TemporaryFile() {
    // An unnamed file vanishes with its descriptor; a named one has to be removed unless it was
    // placed.
    if (!placed_ && !name_.empty())
        ::unlinkat(dirFd_, name_.c_str(), 0);
}

bool TemporaryFile::openUnnamed() {
    if (!medium_.makesUnnamedFiles())
        return false;
    const int fd = ::openat(dirFd_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode_.bits);
    if (fd < 0) {
        if (errno != EISDIR && !meansUnsupported(errno))
            throwTemporaryFileError(errno);
        medium_.lacksUnnamedFiles();
        return false;
    }
    fd_ = FileDescriptor(fd);
    return true;
}

void TemporaryFile::openNamed() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = newTemporaryName();
        const int fd = ::openat(dirFd_, name.c_str(),
                                O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW, mode_.bits);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            throwTemporaryFileError(newEntryError(errno, dirFd_, name));
        }
        FileDescriptor file(fd);
        ::flock(fd, LOCK_EX);
        // Between its creation and the lock, a cleaner may have taken it for a leftover.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_nlink == 0)
            continue;
        fd_ = std::move(file);
        name_ = std::move(name);
        return;
    }
    throw RuntimeError(err::kPathFileAccess);
}

void TemporaryFile::giveMode() {
    // Creation gave the bits already unless the umask or a default ACL took some of them.
    if (!mode_.likeNewFile && (mode_.bits & medium_.clearedOnCreation()) != 0)
        medium_.setMode(fd_.get(), mode_.bits);
}

void TemporaryFile::fillWithCopy(int source, const struct stat& st,
                                 const std::function<void(off_t bytes)>& part) {
    Sha256 hasher;
    if (!part || st.st_size <= kProgressPart) {
        writes_.copy(source, fd_.get(), st.st_size, hasher);
    } else {
        for (off_t at = 0; at < st.st_size; at += kProgressPart) {
            const off_t bytes = std::min(kProgressPart, st.st_size - at);
            writes_.copy(source, fd_.get(), bytes, hasher);
            part(bytes);
        }
    }
    digest_ = hasher.finish();
    writes_.startWriteback(fd_.get());
    giveMode();
    times_ = {st.st_atim, st.st_mtim};
}

void TemporaryFile::fillWith(std::string_view bytes) {
    writes_.write(fd_.get(), bytes);
    giveMode();
}

// Gives the unnamed file a name in the folder. False means only that the name is taken; other
// failures throw.
bool TemporaryFile::linkUnnamed(const std::string& name) {
    // The descriptor itself is linked where the process may (it may search every folder); else
    // through its name in /proc. What worked once is tried first from then on.
    static std::atomic<bool> descriptorLinks{true};
    if (descriptorLinks) {
        if (::linkat(fd_.get(), "", dirFd_, name.c_str(), AT_EMPTY_PATH) == 0)
            return true;
        if (errno == EEXIST)
            return false;
        if (errno != ENOENT && errno != EPERM)
            throwFromErrno(errno);
        // Kept for the whole process, and atomic because several threads may copy at once.
        descriptorLinks = false;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
    // Without AT_SYMLINK_FOLLOW the link in /proc would be linked and not the file behind it.
    if (::linkat(AT_FDCWD, self.c_str(), dirFd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    throwFromErrno(errno);
}

void TemporaryFile::nameUnnamed() {
    // Locked before it has a temporary name: one that is not locked is a leftover.
    ::flock(fd_.get(), LOCK_EX);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = newTemporaryName();
        if (linkUnnamed(candidate)) {
            name_ = std::move(candidate);
            return;
        }
    }
    throw RuntimeError(err::kPathFileAccess);
}

const std::string& TemporaryFile::name() {
    if (name_.empty())
        nameUnnamed();
    return name_;
}

bool TemporaryFile::placeAsNew(const std::string& name, bool staysOpen) {
    try {
        return placeAsNewNamed(name, staysOpen);
    } catch (const RuntimeError& error) {
        throw namingFailure(error, name);
    }
}

void TemporaryFile::placeOver(const std::string& name) {
    try {
        placeOverNamed(name);
    } catch (const RuntimeError& error) {
        throw namingFailure(error, name);
    }
}

bool TemporaryFile::placeAsNewNamed(const std::string& name, bool staysOpen) {
    if (staged_) {
        // Named so from the start; its folder goes in place as a whole.
    } else if (name_.empty()) {
        if (!linkUnnamed(name))
            return false;
    } else if (!renameWithoutReplacing(name)) {
        return false;
    }
    placed(staysOpen);
    return true;
}

bool TemporaryFile::renameWithoutReplacing(const std::string& name) {
    if (medium_.renamesWithoutReplacing()) {
        if (::renameat2(dirFd_, name_.c_str(), dirFd_, name.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno == EEXIST)
            return false;
        if (!meansUnsupported(errno))
            throwFromErrno(errno);
        medium_.lacksRenamesWithoutReplacing();
    }
    // A medium without that kind of rename (FAT, exFAT, NTFS through FUSE): the plain one.
    writes_.rename(dirFd_, name_, name);
    return true;
}

void TemporaryFile::placeOverNamed(const std::string& name) {
    if (name_.empty())
        nameUnnamed();
    writes_.rename(dirFd_, name_, name);
    // Closed only now: the lock marks the named file as in use until it has its place.
    placed(false);
}

void TemporaryFile::placed(bool staysOpen) {
    placed_ = true;
    // The times go on once the file has its name: some media (fusefat) stamp a file they rename
    // with the time of the rename. A time the medium does not take is no failure of a copy that
    // is whole and in place.
    if (times_) {
        try {
            medium_.setTimes(fd_.get(), times_->data());
        } catch (const RuntimeError&) {
        }
    }
    if (!staysOpen)
        fd_.closeChecked();
}

WantedMode modeKeptAt(int dirFd, const std::string& name) {
    struct stat old {};
    if (::fstatat(dirFd, name.c_str(), &old, 0) == 0 && S_ISREG(old.st_mode))
        return WantedMode::exactly(old.st_mode);
    return WantedMode::newFile();
}

WantedMode modeKeptBy(const struct stat& entry, int dirFd, const std::string& name) {
    if (S_ISREG(entry.st_mode))
        return WantedMode::exactly(entry.st_mode);
    return modeKeptAt(dirFd, name);
}

void replaceWithBytes(const std::filesystem::path& target, std::string_view bytes,
                      FileWrites& writes) {
    const FileDescriptor dir = openParentFolder(target);
    removeLeftovers(dir.get(), temporaryNamesIn(dir.get()));
    const std::string name = target.filename().string();
    const bool replacing = checkReplaceableAt(dir.get(), name);

    TargetMedium medium(dir.get());
    TemporaryFile temporary(dir.get(), medium, writes,
                            replacing ? modeKeptAt(dir.get(), name) : WantedMode::newFile());
    temporary.fillWith(bytes);
    placeNow(temporary, medium, name, replacing, writes);
}

}  // namespace vellorin::platform
