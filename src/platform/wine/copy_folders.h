// The folders of one folder copy, opened: the copied folder and its target, resolved from their
// Windows paths, and every folder below them, opened beneath its parent (and made in the target
// when it is not there), so that no symbolic link leads the copy out of the folder it started in.
//
// An open folder is its descriptor and its identity, or the run-time error that every file in it
// gets: the copy goes on with the other folders.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime_error.h"
#include "platform/wine/file_descriptor.h"
#include "platform/wine/prefix.h"
#include "platform/wine/target_medium.h"

namespace vellorin::platform {

class FolderIndex;

struct OpenFolder {
    FileDescriptor fd;
    dev_t device = 0;
    ino_t inode = 0;
    int failure = 0;  // the run-time error every file of the folder gets; 0 when usable
    ErrorCause cause = ErrorCause::None;  // what lies behind `failure`, where the box says it
    std::filesystem::path host;

    bool sameAs(const OpenFolder& other) const {
        return failure == other.failure &&
               (failure != 0 || (device == other.device && inode == other.inode));
    }
};

// One folder of a copy in the source and in the target, with what the target's file system can
// do.
struct FolderPair {
    OpenFolder source;
    OpenFolder target;
    std::unique_ptr<TargetMedium> medium;  // what the target's medium can do, once judged

    // Judges what the target's medium can do, when the target is usable.
    void judgeTarget();
};

// The run-time error of a folder that `error` (an errno) kept from being opened.
int folderFailureFor(int error);

// The folder a Windows path names, opened. The folders above it are reached however their
// paths lead (links included); the folder itself only when it lies in its parent folder.
OpenFolder openCopyFolder(const Prefix& prefix, FolderIndex& index, std::string_view path);

// The folder `name` in the open folder `parent`, opened without a link leading out of
// `parent`. A parent that is not usable gives its own failure.
OpenFolder openSubfolder(const OpenFolder& parent, const std::string& name);

// The folder `name` in the open target folder `parent`, made first when it is not there. A
// parent that is not usable gives its own failure.
OpenFolder openOrMakeSubfolder(const OpenFolder& parent, const std::string& name);

}  // namespace vellorin::platform
