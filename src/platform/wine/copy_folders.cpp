/*
 * Opens the source and target folders of a copy as descriptors, recording a run-time error number
 * in the result instead of throwing for a path that does not resolve or a folder that does not
 * open. The starting folder is resolved from its Windows path; those below are opened relative to
 * their parent's descriptor, so a parent's failure passes down to its subfolders. Successful opens
 * end in identified(), which adds the device and inode that sameAs() compares.
 */
#include "platform/wine/copy_folders.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/runtime_error.h"
#include "platform/wine/path_resolver.h"
#include "platform/wine/safe_copy.h"
#include "platform/wine/write_failure.h"

namespace vellorin::platform {

namespace {

// `folder` with its identity, or the failure of its opening when `fd` is not valid.
OpenFolder identified(OpenFolder folder, int openError) {
    struct stat st {};
    if (!folder.fd.valid() || ::fstat(folder.fd.get(), &st) != 0) {
        // With a valid descriptor it was fstat that failed, so errno is current; otherwise the
        // error handed in by the caller counts.
        folder.failure = folderFailureFor(folder.fd.valid() ? errno : openError);
        folder.fd.reset();
        return folder;
    }
    folder.device = st.st_dev;
    folder.inode = st.st_ino;
    return folder;
}

}  // namespace

// The medium stays null when the target could not be opened.
void FolderPair::judgeTarget() {
    if (target.fd.valid())
        medium = std::make_unique<TargetMedium>(target.fd.get());
}

int folderFailureFor(int error) {
    // A missing folder is reported as 76, "Path not found", not as the missing file (53) that
    // ENOENT otherwise means.
    return error == ENOENT || error == ENOTDIR ? err::kPathNotFound : runtimeErrorFromErrno(error);
}

OpenFolder openCopyFolder(const Prefix& prefix, FolderIndex& index, std::string_view path) {
    OpenFolder folder;
    ResolvedPath resolved;
    try {
        resolved = resolveWindowsPath(prefix, path, &index);
    } catch (const RuntimeError& error) {
        folder.failure = error.number();
        return folder;
    }
    folder.host = resolved.host;
    if (!resolved.found()) {
        folder.failure = err::kPathNotFound;
        return folder;
    }
    // A root has no parent folder to be opened beneath, so it is opened directly by its host path.
    if (resolved.isRoot()) {
        folder.fd =
            FileDescriptor(::open(resolved.host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    } else {
        // O_PATH is enough here, as the parent serves only as the starting point for openBeneath.
        // Links on the way to it are followed.
        const FileDescriptor parent(
            ::open(resolved.host.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!parent.valid()) {
            folder.failure = folderFailureFor(errno);
            return folder;
        }
        folder.fd = FileDescriptor(
            openBeneath(parent.get(), resolved.host.filename().string(), O_RDONLY | O_DIRECTORY));
    }
    return identified(std::move(folder), errno);
}

OpenFolder openSubfolder(const OpenFolder& parent, const std::string& name) {
    OpenFolder folder;
    folder.host = parent.host / name;
    if (!parent.fd.valid()) {
        folder.failure = parent.failure;
        return folder;
    }
    folder.fd = FileDescriptor(openBeneath(parent.fd.get(), name, O_RDONLY | O_DIRECTORY));
    return identified(std::move(folder), errno);
}

OpenFolder openOrMakeSubfolder(const OpenFolder& parent, const std::string& name) {
    // EEXIST is no failure: the existing entry is opened below, where O_DIRECTORY refuses anything
    // but a folder. An unusable parent skips mkdirat and gets its own failure from
    // openSubfolder().
    if (parent.fd.valid() && ::mkdirat(parent.fd.get(), name.c_str(), 0777) != 0 &&
        errno != EEXIST) {
        OpenFolder folder;
        folder.host = parent.host / name;
        // EPERM for a name outside ASCII is taken as the file system refusing the name, so it
        // becomes 52 with a cause before the general mapping could make it 75.
        if (errno == EPERM && outsideAscii(name)) {
            folder.failure = err::kBadFileName;
            folder.cause = ErrorCause::NameOutsideAscii;
            return folder;
        }
        const int error = newEntryError(errno, parent.fd.get(), name);
        folder.failure = error == EACCES || error == EPERM || error == EROFS
                             ? err::kPathFileAccess  // as MkDir reports a folder it may not make
                             : folderFailureFor(error);
        return folder;
    }
    return openSubfolder(parent, name);
}

}  // namespace vellorin::platform
