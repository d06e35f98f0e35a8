/*
 * Carries out file and folder operations on the host for callers that name things by Windows
 * paths. A Windows path is resolved first, against the Wine prefix and one folder index shared by
 * the whole object, and the host path that comes out goes to POSIX calls or to the helpers for
 * copying, reading and removing. After creating, writing, renaming or removing, the methods here
 * tell the index what changed, because the next resolution consults it. Operations that must
 * succeed throw RuntimeError with a run-time error number, while queries such as isPlainFile,
 * freeBytes and modificationTime answer with false or an empty value. Writing and flushing are
 * separate steps: flushToDisk comes after the writes and covers the whole file system that holds
 * the path.
 */
#include "platform/wine/wine_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <utility>

#include "platform/name_case.h"
#include "platform/runtime_error.h"
#include "platform/wine/dos_attributes.h"
#include "platform/wine/file_reading.h"
#include "platform/wine/flush_record.h"
#include "platform/wine/folder_hold.h"
#include "platform/wine/folder_index.h"
#include "platform/wine/folder_stream.h"
#include "platform/wine/folder_tally.h"
#include "platform/wine/gone_drive.h"
#include "platform/wine/host_path_drive.h"
#include "platform/wine/medium_times.h"
#include "platform/wine/path_resolver.h"
#include "platform/wine/safe_copy.h"
#include "platform/wine/tree_removal.h"
#include "platform/wine/wine_folder_copy.h"
#include "platform/wine/write_failure.h"

namespace vellorin::platform {

namespace fs = std::filesystem;

namespace {

// The folder that holds the normal Windows path `path`: "E:\Sets" for "E:\Sets\Vellorin", "E:\"
// for "E:\Sets".
std::string parentFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('\\');
    if (slash == std::string::npos)
        return path;
    // A last backslash at index 2 belongs to the drive root, so it is kept: cutting before it
    // would leave "E:", which in Windows means the current folder of that drive, not its root.
    return slash <= 2 ? path.substr(0, 3) : path.substr(0, slash);
}

// On false, errno still holds the reason stat failed; fileExists reads it right after the call, so
// nothing that may change errno belongs in between.
bool statFollowing(const fs::path& path, struct stat& st) {
    return ::stat(path.c_str(), &st) == 0;
}

// Follows links, so a link to a folder counts as one. A failed stat, whatever its reason, counts
// as "no folder".
bool isFolder(const fs::path& path) {
    struct stat st {};
    return statFollowing(path, st) && S_ISDIR(st.st_mode);
}

// "c:" and the like; Wine's other entries ("c::" block devices) are not drives.
bool isDriveEntryName(std::string_view name) {
    // Lower case only: an entry named "C:" is passed over, and the size check keeps "c::" out.
    return name.size() == 2 && name[0] >= 'a' && name[0] <= 'z' && name[1] == ':';
}

// Names in `folder` for which `keep(dirFd, name, type, hostPath)` holds (isPlainFileAt,
// isVisibleFolderAt), in directory order. A folder that cannot be opened fails with its errno's
// run-time error.
template <typename Keep>
std::vector<std::string> folderEntries(const fs::path& folder, Keep keep) {
    FolderStream dir(::opendir(folder.c_str()));
    if (!dir)
        throwFromErrno(errno);
    // The descriptor belongs to the stream and is valid only while `dir` is open, so `keep` must
    // not close it or hold on to it.
    const int dirFd = ::dirfd(dir.get());
    return keptEntryNames(dir.get(), [&](const dirent& entry) {
        return keep(dirFd, std::string(entry.d_name), entry.d_type, folder / entry.d_name);
    });
}

// The host path of a file about to be written: its folder must be there (76 otherwise).
fs::path targetFile(const Prefix& prefix, std::string_view path, FolderIndex& index) {
    // The root is ruled out before the parent is looked at, since a drive root is no name a file
    // could be written under.
    const ResolvedPath target = resolveWindowsPath(prefix, path, &index);
    if (target.isRoot())
        throw RuntimeError(err::kPathFileAccess);
    if (!target.parentFound() || !isFolder(target.host.parent_path()))
        throw RuntimeError(err::kPathNotFound);
    return target.host;
}

// Whether the file system holding `folder` has no free block left, where a FUSE daemon's EPERM
// means that (write_failure.h).
bool noRoomIn(const fs::path& folder) {
    // A folder that cannot be opened counts as having room, so the caller goes on to report the
    // missing permission rather than a full disk.
    const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.valid() && newEntryError(EPERM, dir.get(), "") == ENOSPC;
}

}  // namespace

// Without `writes` the real kernel steps are used, so writes_ is never null and can be
// dereferenced freely.
WineFileSystem::WineFileSystem(Prefix prefix, std::shared_ptr<FileWrites> writes)
    : prefix_(std::move(prefix)),
      index_(std::make_shared<FolderIndex>()),
      writes_(writes ? std::move(writes) : std::make_shared<FileWrites>()) {}

fs::path WineFileSystem::hostPath(std::string_view windowsPath) const {
    return resolveWindowsPath(prefix_, windowsPath, index_.get()).host;
}

std::vector<DriveInfo> WineFileSystem::drives() const {
    std::vector<DriveInfo> result;
    std::vector<fs::path> entries;
    {
        // The stream is closed at the end of this block, before the drives are looked at. A
        // dosdevices folder that cannot be opened gives an empty list, not an error.
        FolderStream dir(::opendir(prefix_.dosdevices().c_str()));
        if (!dir)
            return result;
        while (const dirent* entry = ::readdir(dir.get())) {
            const std::string_view name = entry->d_name;
            if (isDriveEntryName(name))
                entries.push_back(prefix_.dosdevices() / name);
        }
    }
    // The looks are matched to the entries by position, so `entries` must keep its order until the
    // loop below is done.
    const std::vector<DriveLook> looks = lookAtDrives(entries, true);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool ready = looks[i].state == DriveState::ready;
        result.push_back({entries[i].filename().string()[0], ready, looks[i].label});
    }
    // readdir promises no order, so the letters are sorted here.
    std::sort(result.begin(), result.end(),
              [](const DriveInfo& a, const DriveInfo& b) { return a.letter < b.letter; });
    return result;
}

std::optional<std::string> WineFileSystem::windowsPathOf(std::string_view hostPath) const {
    return windowsPathOfHostPath(prefix_, fs::path(hostPath));
}

bool WineFileSystem::fileExists(std::string_view path) const {
    ResolvedPath resolved;
    try {
        resolved = resolveWindowsPath(prefix_, path, index_.get());
    } catch (const RuntimeError&) {
        return true;  // a bad name or a drive that is not ready is not "file not found"
    }
    // A root is no missing file, so it gets the same answer as a bad name: true.
    if (resolved.isRoot())
        return true;
    struct stat st {};
    if (resolved.found()) {
        // A link whose target is gone opens as "file not found".
        return statFollowing(resolved.host, st) || errno != ENOENT;
    }
    // A missing folder is a different error from a missing file, so it too must not come out as
    // "file not found".
    if (!resolved.parentFound() || !isFolder(resolved.host.parent_path()))
        return true;
    // lstat looks at the entry itself, so a link counts even when its target is gone. Only ENOENT
    // gives false; a folder that may not be searched (EACCES) gives true.
    return ::lstat(resolved.host.c_str(), &st) == 0 || errno != ENOENT;
}

bool WineFileSystem::isPlainFile(std::string_view path) const {
    try {
        const ResolvedPath resolved = resolveWindowsPath(prefix_, path, index_.get());
        if (resolved.isRoot() || !resolved.found())
            return false;
        // There is no directory entry here to take a type from, hence DT_UNKNOWN.
        return isPlainFileAt(AT_FDCWD, resolved.host.string(), DT_UNKNOWN, resolved.host);
    } catch (const RuntimeError&) {
        return false;
    }
}

std::string WineFileSystem::existingFolder(std::string_view path) const {
    ResolvedPath resolved = resolveWindowsPath(prefix_, path, index_.get());
    if (!resolved.found() || !isFolder(resolved.host))
        throw RuntimeError(err::kPathNotFound);
    // A member of a local is not moved implicitly on return; the explicit move saves a copy and is
    // why `resolved` is not const.
    return std::move(resolved.windowsPath);
}

std::vector<std::string> WineFileSystem::subfolders(std::string_view folder) const {
    const ResolvedPath resolved = resolveWindowsPath(prefix_, folder, index_.get());
    if (!resolved.found() || !isFolder(resolved.host))
        throw RuntimeError(err::kPathNotFound);
    std::vector<std::string> names = folderEntries(resolved.host, isVisibleFolderAt);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int order = compareNamesIgnoringCase(a, b);
        // The host may hold both "Sets" and "sets", which compare equal without case. The byte
        // comparison then decides ("Sets" first, as 'S' is 83 and 's' is 115), so the order does
        // not depend on the directory's.
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

std::vector<std::string> WineFileSystem::listPlainFiles(std::string_view folder) const {
    ResolvedPath resolved;
    try {
        resolved = resolveWindowsPath(prefix_, folder, index_.get());
    } catch (const RuntimeError&) {
        // The directory listing reports a drive without a disk as a bad file name.
        throw RuntimeError(err::kBadFileName);
    }
    // Unlike subfolders, a missing folder is no error here: it lists as empty, and only a failed
    // resolution throws.
    if (!resolved.found() || !isFolder(resolved.host))
        return {};
    return folderEntries(resolved.host, isPlainFileAt);
}

std::unique_ptr<FolderCopy> WineFileSystem::openFolderCopy(std::string_view source,
                                                           std::string_view target) {
    // Resolution and setup both happen in the constructor, so failures of either side arrive here;
    // both paths are passed on because either drive may be the one that is gone.
    try {
        return std::make_unique<WineFolderCopy>(prefix_, *index_, *writes_, source, target);
    } catch (const RuntimeError& error) {
        throw namingGoneDrive(error, prefix_, {source, target});
    }
}

FolderTally WineFileSystem::tallyPlainFiles(std::string_view folder) const {
    try {
        const ResolvedPath resolved = resolveWindowsPath(prefix_, folder, index_.get());
        // A missing folder and a failed tally both give an empty tally, so a caller cannot tell
        // them from a folder without files.
        return resolved.found() ? tallyRegularFiles(resolved.host) : FolderTally{};
    } catch (const RuntimeError&) {
        return {};
    }
}

std::optional<std::uint64_t> WineFileSystem::freeBytes(std::string_view folder) const {
    try {
        const ResolvedPath resolved = resolveWindowsPath(prefix_, folder, index_.get());
        struct statvfs info {};
        if (!resolved.found() || ::statvfs(resolved.host.c_str(), &info) != 0)
            return std::nullopt;
        // f_bavail leaves out the blocks reserved for root, and it counts in units of f_frsize:
        // 1000 blocks of 4096 bytes are 4,096,000 bytes. Both factors are widened first, so that
        // the product is computed in 64 bits.
        return std::uint64_t{info.f_bavail} * std::uint64_t{info.f_frsize};
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

void WineFileSystem::createFolder(std::string_view path) {
    const ResolvedPath resolved = resolveWindowsPath(prefix_, path, index_.get());
    if (resolved.isRoot() || resolved.found())
        throw RuntimeError(err::kPathFileAccess);
    if (!resolved.parentFound() || !isFolder(resolved.host.parent_path()))
        throw RuntimeError(err::kPathNotFound);
    // The umask or a default ACL reduces 0777. The index learns of the folder only once mkdir
    // succeeded.
    if (::mkdir(resolved.host.c_str(), 0777) == 0) {
        index_->noteAdded(resolved.host.parent_path(), resolved.host.filename().string());
        return;
    }
    switch (errno) {
        case ENOENT:
        case ENOTDIR:
            throw RuntimeError(err::kPathNotFound);
        // The name was free when it was resolved, but another process can take it before mkdir
        // runs.
        case EEXIST:
            throw RuntimeError(err::kPathFileAccess);
        // MkDir reports a folder it may not create as a path/file access error; the box says why.
        case EPERM:
            // EPERM can mean several things, tried from the most specific: a name the medium
            // cannot take, then a full disk behind a FUSE daemon, and only then a missing
            // permission. The switch has already read errno, so the calls made here may change it.
            if (outsideAscii(resolved.host.filename().string()))
                throw RuntimeError(err::kBadFileName, ErrorCause::NameOutsideAscii);
            if (noRoomIn(resolved.host.parent_path()))
                throw RuntimeError(err::kDiskFull);
            [[fallthrough]];
        case EACCES:
            // The folder named is the parent, where the permission is missing: "E:\Sets" when
            // creating "E:\Sets\Vellorin".
            throw RuntimeError(err::kPathFileAccess, ErrorCause::NoPermission,
                               parentFolderOf(resolved.windowsPath));
        case EROFS:
            throw RuntimeError(err::kPathFileAccess, ErrorCause::ReadOnlyMedium)
                .onDrive(resolved.windowsPath.front());
        default:
            throwFromErrno(errno);
    }
}

void WineFileSystem::writeFile(std::string_view path, std::string_view bytes) {
    try {
        // Resolving stays inside the try block, so that a drive found missing at this point is
        // reported like one lost during the write.
        const fs::path to = targetFile(prefix_, path, *index_);
        replaceWithBytes(to, bytes, *writes_);
        index_->noteAdded(to.parent_path(), to.filename().string());
    } catch (const RuntimeError& error) {
        // Only a read-only medium on a path that starts with a drive gets the drive letter added:
        // "E:\a.txt" gives 'E'. The size check comes before path[1] is read, as the path may be
        // shorter than two characters.
        if (error.cause() != ErrorCause::ReadOnlyMedium || path.size() < 2 || path[1] != ':')
            throw namingGoneDrive(error, prefix_, {path});
        throw error.onDrive(path.front());
    }
}

FileDescriptor WineFileSystem::openForReading(std::string_view path) const {
    const ResolvedPath resolved = resolveWindowsPath(prefix_, path, index_.get());
    if (!resolved.found()) {
        // A missing file in an existing folder and a missing folder are separate run-time errors,
        // so the parent is checked to choose between them.
        const bool folderThere = resolved.parentFound() && isFolder(resolved.host.parent_path());
        throw RuntimeError(folderThere ? err::kFileNotFound : err::kPathNotFound);
    }
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one. The file type is checked after the open, on the
    // descriptor itself, so the name cannot be exchanged between check and use.
    FileDescriptor fd(::open(resolved.host.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid())
        throwFromErrno(errno);
    // Called for its check alone: it throws when the descriptor is not a regular file.
    regularFileStatus(fd.get());
    return fd;
}

std::string WineFileSystem::readFile(std::string_view path) const {
    // The temporary descriptor lives until the end of the full expression, so it stays open while
    // readWhole runs.
    return readWhole(openForReading(path).get());
}

Sha256Digest WineFileSystem::digestFromMedium(std::string_view path) const {
    // The qualifier is needed: unqualified, the name would find this member function instead of
    // the free one.
    return platform::digestFromMedium(openForReading(path).get());
}

std::optional<std::int64_t> WineFileSystem::modificationTime(std::string_view path) const {
    try {
        const ResolvedPath resolved = resolveWindowsPath(prefix_, path, index_.get());
        struct stat st {};
        if (resolved.isRoot() || !resolved.found() || !statFollowing(resolved.host, st))
            return std::nullopt;
        // Nanoseconds since the Unix epoch: 2 s and 500 ns give 2,000,000,500. The seconds are
        // widened before the multiplication.
        return std::int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec;
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

std::int64_t WineFileSystem::modificationTimeStep(std::string_view folder) const {
    try {
        const ResolvedPath resolved = resolveWindowsPath(prefix_, folder, index_.get());
        const FileDescriptor dir(::open(resolved.host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // A folder that cannot be resolved or opened gives a step of 1, so callers get a number in
        // place of an error.
        return dir.valid() ? platform::modificationTimeStep(dir.get()) : 1;
    } catch (const RuntimeError&) {
        return 1;
    }
}

void WineFileSystem::renameFile(std::string_view from, std::string_view to) {
    const ResolvedPath source = resolveWindowsPath(prefix_, from, index_.get());
    if (!source.found()) {
        const bool folderThere = source.parentFound() && isFolder(source.host.parent_path());
        throw RuntimeError(folderThere ? err::kFileNotFound : err::kPathNotFound);
    }
    const fs::path target = targetFile(prefix_, to, *index_);
    // rename puts the file in the place of an existing target file in one step. It does not copy
    // between file systems: that fails with EXDEV and is thrown.
    if (::rename(source.host.c_str(), target.c_str()) != 0)
        throwFromErrno(errno);
    // The index changes only after the rename succeeded. Source and target may share a folder, so
    // the source's folder is forgotten before the new name is noted.
    index_->forget(source.host.parent_path());
    index_->noteAdded(target.parent_path(), target.filename().string());
}

void WineFileSystem::removeFile(std::string_view path) {
    try {
        removeExistingFile(path);
    } catch (const RuntimeError& error) {
        throw namingGoneDrive(error, prefix_, {path});
    }
}

void WineFileSystem::removeExistingFile(std::string_view path) {
    const ResolvedPath resolved = resolveWindowsPath(prefix_, path, index_.get());
    if (!resolved.found()) {
        const bool folderThere = resolved.parentFound() && isFolder(resolved.host.parent_path());
        throw RuntimeError(folderThere ? err::kFileNotFound : err::kPathNotFound);
    }
    // isFolder follows links, so a link to a folder is refused as well. A link to a file passes,
    // and unlink then removes the link and leaves its target alone.
    if (isFolder(resolved.host))
        throw RuntimeError(err::kPathFileAccess);
    if (::unlink(resolved.host.c_str()) != 0)
        throwFromErrno(errno);
    index_->forget(resolved.host.parent_path());
}

std::unique_ptr<FolderHold> WineFileSystem::tryHoldFolder(std::string_view path) {
    fs::path host;
    try {
        // hostPath does not require the folder to exist, so tryHoldHostFolder may be given a path
        // with nothing there.
        host = hostPath(path);
    } catch (const RuntimeError&) {
        return tryHoldHostFolder({});  // nothing there to hold
    }
    return tryHoldHostFolder(host);
}

void WineFileSystem::removeFolder(std::string_view path) {
    const ResolvedPath resolved = resolveWindowsPath(prefix_, path, index_.get());
    if (!resolved.found() || !isFolder(resolved.host))
        throw RuntimeError(err::kPathNotFound);
    if (resolved.isRoot())
        throw RuntimeError(err::kPathFileAccess);
    // rmdir removes empty folders only, so contents are never lost here. A link to a folder passes
    // the check above but fails here with ENOTDIR, which goes to the default case.
    if (::rmdir(resolved.host.c_str()) != 0) {
        switch (errno) {
            case ENOTEMPTY:
            case EEXIST:
            case EACCES:
            case EPERM:
            case EBUSY:
            case EROFS:
                // RmDir reports a folder it may not remove as a path/file access error.
                throw RuntimeError(err::kPathFileAccess);
            default:
                throwFromErrno(errno);
        }
    }
    index_->forget(resolved.host.parent_path());
}

void WineFileSystem::removeTree(std::string_view path) {
    const ResolvedPath resolved = resolveWindowsPath(prefix_, path, index_.get());
    if (!resolved.found())
        throw RuntimeError(err::kPathNotFound);
    if (resolved.isRoot())
        throw RuntimeError(err::kPathFileAccess);
    try {
        platform::removeTree(resolved.host);
    } catch (const RuntimeError&) {
        // A removal that fails midway has already deleted part of the tree, so the index must let
        // go of the folder on this path too.
        index_->forget(resolved.host.parent_path());
        throw;
    }
    index_->forget(resolved.host.parent_path());
}

void WineFileSystem::flushToDisk(std::string_view path) {
    // The file system that holds `path` is that of its nearest existing ancestor.
    fs::path host = hostPath(path);
    int fd = -1;
    bool gone = false;
    // Climbs from the path towards the root until something opens: for "/mnt/a/b" with only "/mnt"
    // present, the third try succeeds. It stops at the root, which has no relative part left, and
    // also at once when the medium is gone.
    for (;;) {
        fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
        // A medium that went away must not pass for flushed by the file system its mount point
        // lies on.
        gone = fd < 0 && runtimeErrorFromErrno(errno) == err::kDeviceUnavailable;
        if (fd >= 0 || gone || !host.has_relative_path())
            break;
        host = host.parent_path();
    }
    if (gone)
        throw namingGoneDrive(RuntimeError(err::kDeviceUnavailable), prefix_, {path});
    if (fd < 0)
        throw RuntimeError(err::kDeviceIo);
    const int result = recordedSyncfs(fd);
    // Saved before close, which may overwrite errno.
    const int failure = errno;
    ::close(fd);
    if (result == 0)
        return;
    // A daemon that ended while its medium was flushed fails the flush as ECONNABORTED or
    // ENOTCONN: the medium went away, the device did not fail.
    if (runtimeErrorFromErrno(failure) == err::kDeviceUnavailable)
        throw namingGoneDrive(RuntimeError(err::kDeviceUnavailable), prefix_, {path});
    throw RuntimeError(err::kDeviceIo);
}

}  // namespace vellorin::platform
