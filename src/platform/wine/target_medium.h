// What the file system holding one target folder can do, judged when the folder is opened and
// learned from the first files written there: whether it makes unnamed files (O_TMPFILE),
// renames without replacing (RENAME_NOREPLACE), holds Unix permission bits and keeps file
// times; which bits a new file loses to the umask or a default ACL; and whether a replacing
// rename waits for the data (rename_durability.h).
//
// USB sticks (FAT32, exFAT) and NTFS disks lack most of these, and through FUSE every call is a
// round trip to the daemon: a call that failed once as "not supported here" is not made again
// for the same folder, so the cost of a medium's gaps is paid once per folder, not per file. A
// medium that cannot hold a mode or a time is no error: the file is written without it. One
// TargetMedium serves every thread that writes into its folder.
#pragma once

#include <sys/stat.h>

#include <atomic>
#include <mutex>

namespace vellorin::platform {

// Whether renaming a folder on the file system of the open folder `dirFd` keeps what the folder
// holds. Kernel file systems do, and so do FUSE file systems on a block device (exfat-fuse,
// ntfs-3g); other FUSE file systems are not trusted with it, since fusefat loses the entries of
// a folder it renames.
bool keepsRenamedFolders(int dirFd);

// Whether a file written on the file system of the open folder `dirFd` reads back through the
// descriptor that wrote it as a new open would read it. Kernel file systems and FUSE file
// systems on a block device do; fusefat shows what was written to a small file only to a new
// open until the writing one is closed, so other FUSE file systems are read through a new open.
bool readsBackThroughWriter(int dirFd);

class TargetMedium {
public:
    // Judges the open folder `dirFd`, which stays open while this lives: the bits taken on
    // creation now, the renames' ordering when it is first asked (a new set never asks).
    explicit TargetMedium(int dirFd);

    // The permission bits the kernel takes away from a file created in the folder.
    mode_t clearedOnCreation() const { return clearedOnCreation_; }
    // The file system writes a file's data before it commits a rename over another file.
    bool ordersReplacingRenames() const;

    // Whether the medium may make unnamed files (O_TMPFILE); false once it refused one.
    bool makesUnnamedFiles() const { return unnamedFiles_.load(std::memory_order_relaxed); }
    void lacksUnnamedFiles() { unnamedFiles_.store(false, std::memory_order_relaxed); }

    // Whether the medium may rename without replacing (RENAME_NOREPLACE); false once it refused.
    bool renamesWithoutReplacing() const {
        return noReplaceRenames_.load(std::memory_order_relaxed);
    }
    void lacksRenamesWithoutReplacing() {
        noReplaceRenames_.store(false, std::memory_order_relaxed);
    }

    // Gives the open file `fd`, just created in the folder, the permission bits `mode`. Where the
    // medium refuses a mode change (EPERM, ENOSYS, EOPNOTSUPP) or shows other bits after it (a
    // mount whose modes are fixed), nothing is done, now and for every later file. Other
    // failures throw RuntimeError.
    void setMode(int fd, mode_t mode);

    // Gives `fd` the access and modification times `times`; a medium that refuses to set times
    // keeps its own, now and later. Other failures throw RuntimeError.
    void setTimes(int fd, const struct timespec times[2]);

private:
    enum class Ability { Unknown, Held, Lacking };

    int dirFd_;
    mode_t clearedOnCreation_;
    mutable std::once_flag renamesJudged_;
    mutable bool ordersRenames_ = false;
    std::atomic<bool> unnamedFiles_{true};
    std::atomic<bool> noReplaceRenames_{true};
    std::atomic<Ability> modes_{Ability::Unknown};
    std::atomic<bool> times_{true};
};

}  // namespace vellorin::platform
