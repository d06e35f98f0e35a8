#include "platform/wine/tree_removal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "platform/wine/file_descriptor.h"
#include "platform/wine/folder_stream.h"

namespace vellorin::platform {

namespace {

// Opens the folder `name` in `parentFd` as a folder and never through a link.
FileDescriptor openFolderAt(int parentFd, const char* name) {
    FileDescriptor fd(
        ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid()) {
        if (errno == ELOOP || errno == ENOTDIR)
            throw RuntimeError(err::kPathFileAccess);
        throwFromErrno(errno);
    }
    return fd;
}

// Empties the open folder `folderFd`: its files and links first, then its folders, so that a
// removal cut short leaves the folders' contents rather than the files beside them (a backup
// set's information file goes before its copies).
void emptyFolder(int folderFd) {
    // The stream takes its own descriptor, so that `folderFd` stays usable for unlinkat.
    FolderStream stream(::fdopendir(::dup(folderFd)));
    if (!stream)
        throwFromErrno(errno);
    const std::vector<std::string> names =
        keptEntryNames(stream.get(), [](const dirent&) { return true; });
    std::vector<std::string> folders;
    for (const std::string& name : names) {
        struct stat st {};
        if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            throwFromErrno(errno);
        if (S_ISDIR(st.st_mode))
            folders.push_back(name);
        else if (::unlinkat(folderFd, name.c_str(), 0) != 0)
            throwFromErrno(errno);
    }
    for (const std::string& name : folders) {
        emptyFolder(openFolderAt(folderFd, name.c_str()).get());
        if (::unlinkat(folderFd, name.c_str(), AT_REMOVEDIR) != 0)
            throwFromErrno(errno);
    }
}

}  // namespace

void removeTree(const std::filesystem::path& folder) {
    const std::string parent = folder.parent_path().string();
    const FileDescriptor parentFd(
        ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parentFd.valid())
        throwFromErrno(errno);
    removeTreeAt(parentFd.get(), folder.filename().string());
}

void removeTreeAt(int parentFd, const std::string& name) {
    emptyFolder(openFolderAt(parentFd, name.c_str()).get());
    if (::unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) != 0)
        throwFromErrno(errno);
}

}  // namespace vellorin::platform
