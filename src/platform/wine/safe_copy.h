// Writing a host file safely: the new content goes to a temporary file in the target's folder
// and takes the target's place only when it is complete, so a failure (disk full, unreadable
// source, crash) never damages the old target and never leaves a partial file.
//
// A new file starts unnamed (O_TMPFILE) where the medium allows (else under a temporary name, as
// on FAT, exFAT and NTFS) and is linked under its name when complete; it needs no flush of its
// own, since an operation makes all it wrote durable at once (one syncfs of the target,
// FileSystem::flushToDisk). A file that replaces another gets a temporary name
// (".vellorin-tmp-...", leftover_files.h) and is renamed over the target; where the file system
// does not write the data before such a rename (rename_durability.h) the data is flushed first,
// since a crash between an unflushed rename and the data's writeback leaves an empty file and
// the old content would be lost with it.
//
// What the target's medium can do (unnamed files, renames that do not replace, modes, times) is
// judged once per folder and shared by every file written there (target_medium.h).
//
// Everything works on open folders (*at calls), and no symbolic link is followed out of the
// folder a name is opened in. Failures throw RuntimeError with the run-time error number of
// the cause.
#pragma once

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sha256.h"
#include "platform/wine/file_descriptor.h"
#include "platform/wine/target_medium.h"

namespace vellorin::platform {

// The writing steps of a copy, one call each. The real ones are the kernel's; this is the seam
// where tests make a file system fail at a chosen write (ENOSPC, EIO, EROFS) as a failing disk
// would. Every step throws RuntimeError; all may be called from several threads at once.
class FileWrites {
public:
    virtual ~FileWrites() = default;
    // Copies the next `size` bytes of `from` (fewer when it is shorter by now) to `to`, from
    // both files' offsets on (0 for files just opened), and adds them to `hasher`: read into a
    // buffer, hashed and written in one pass (hashing_copy.h).
    virtual void copy(int from, int to, off_t size, Sha256& hasher);
    virtual void write(int fd, std::string_view bytes);
    // Starts writing the data of `fd` to the disk without waiting for it (sync_file_range), so
    // that the flush that makes it durable finds little left to write. Never fails: the flush
    // reports what went wrong.
    virtual void startWriteback(int fd);
    // The data of the one file `fd` (fdatasync).
    virtual void flushFile(int fd);
    // Everything written to the file system that holds `fd` (syncfs).
    virtual void flushFileSystem(int fd);
    // Renames `from` over `to`, both names in the folder `dirFd`.
    virtual void rename(int dirFd, const std::string& from, const std::string& to);
    // Removes `name` from the folder `dirFd`, a name of the program's own that is no longer
    // needed. Never fails: a name that cannot be removed stays.
    virtual void remove(int dirFd, const std::string& name);
    // Drops the cached pages of the file `fd` and asks the medium for its bytes again without
    // waiting for them, so that the reads of many files reach the disk together. Never fails:
    // readBack reports what went wrong.
    virtual void queueReadBack(int fd);
    // The SHA-256 of the `size` bytes of the file `fd` as the medium gives them back, once
    // queueReadBack dropped its cached pages: after a flush the bytes come from the disk.
    virtual Sha256Digest readBack(int fd, off_t size);
};

// Opens `name` in the folder `dirFd` without following a symbolic link to a place outside that
// folder (openat2 with RESOLVE_BENEATH; where the kernel lacks it, no link is followed at all).
// Returns the descriptor, or -1 with errno set (EXDEV or ELOOP for a link that leads out).
int openBeneath(int dirFd, const std::string& name, int flags);

// The status of the open source file `fd`, which must be a regular file: anything else (a
// device, a FIFO, a folder) fails with 75.
struct stat regularFileStatus(int fd);

// The permission bits the kernel takes away from a file created in the open folder `dirFd`: the
// umask, or every bit where the folder has a default ACL (which then decides instead).
mode_t bitsClearedOnCreation(int dirFd);

// Checks that `name` in `dirFd` may be replaced: a folder of that name fails with 75, a
// read-only file (no write permission bit, checked here so it holds for root too) or one the
// user may not write fails with 70. A symbolic link is judged itself, not what it leads to
// (replacing it replaces the link). Returns whether an entry of that name exists, and puts its
// status (the link's own, for a link) into `entry` when given.
bool checkReplaceableAt(int dirFd, const std::string& name, struct stat* entry = nullptr);

// The permission bits a written file ends with: exactly `bits`, or (`likeNewFile`) whatever the
// kernel gives a new file created with them (less the umask, or as a default ACL says).
struct WantedMode {
    mode_t bits = 0666;
    bool likeNewFile = true;

    // The mode any new file gets: 0666 less the umask.
    static WantedMode newFile() { return {}; }
    static WantedMode exactly(mode_t bits) { return {static_cast<mode_t>(bits & 0777), false}; }
};

// The file that becomes the target: unnamed where the medium allows, else under a temporary
// name; locked from before it has a temporary name (leftover_files.h); removed when it goes out
// of scope without having been put in place.
class TemporaryFile {
public:
    // `dirFd` and `medium` (what the folder's medium can do) outlive the temporary file. The
    // file is created with `mode`, and changed to it later only where creation cannot give it
    // exactly and the medium holds modes.
    TemporaryFile(int dirFd, TargetMedium& medium, FileWrites& writes, WantedMode mode);
    // A file made under its final name `name` in a folder that is not in place yet (a staging
    // folder, locked by its maker) or that nothing uses before the operation ends: placeAsNew
    // only marks it as placed.
    TemporaryFile(int dirFd, TargetMedium& medium, FileWrites& writes, WantedMode mode,
                  const std::string& name);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_.get(); }

    // Fills the file with a copy of the open `source` whose status is `st`: content and mode;
    // its access and modification times follow when it is put in place, where the medium keeps
    // them. A file of more
    // than 32 MiB is copied in parts of 32 MiB, each told to `part` (when given) once done, so
    // that progress moves. The bytes are hashed as they are copied (digest()).
    void fillWithCopy(int source, const struct stat& st,
                      const std::function<void(off_t bytes)>& part = {});

    // The SHA-256 of the bytes fillWithCopy copied.
    const Sha256Digest& digest() const { return digest_; }

    // Fills the file with `bytes`, and gives it its mode.
    void fillWith(std::string_view bytes);

    // Puts the file in place as `name` when no entry of that name exists; false when one does
    // (someone took the name meanwhile), and the file stays as it is. A name the medium refuses
    // fails with 52 and its cause (NameRefused, NameTooLong); so does placeOver. `staysOpen`
    // keeps fd() open afterwards, for reading the file back.
    bool placeAsNew(const std::string& name, bool staysOpen = false);

    // The file's temporary name in its folder, given now when it has none yet.
    const std::string& name();

    // Leaves the file under its temporary name when it goes out of scope: something else
    // (a journal of pending renames) knows it by that name.
    void keepNamed() { placed_ = true; }

    // Renames the file over `name`. The data must be durable already where the file system
    // needs it (rename_durability.h).
    void placeOver(const std::string& name);

private:
    bool openUnnamed();
    void openNamed();
    void nameUnnamed();
    bool linkUnnamed(const std::string& name);
    bool renameWithoutReplacing(const std::string& name);
    bool placeAsNewNamed(const std::string& name, bool staysOpen);
    void placeOverNamed(const std::string& name);
    void giveMode();
    // Marks the file as in place, gives it its times and closes it unless it `staysOpen`.
    void placed(bool staysOpen);

    int dirFd_;
    TargetMedium& medium_;
    FileWrites& writes_;
    WantedMode mode_;
    FileDescriptor fd_;
    std::string name_;  // empty while the file has no name
    bool placed_ = false;
    bool staged_ = false;  // made under its final name in a staging folder
    std::optional<std::array<struct timespec, 2>> times_;  // the source's, for the placed file
    Sha256Digest digest_{};
};

// The mode a file replacing `name` in `dirFd` keeps: that of the regular file there, else a new
// file's.
WantedMode modeKeptAt(int dirFd, const std::string& name);

// The same for the entry `name` whose own status checkReplaceableAt gave as `entry`: a regular
// file's mode is known without looking again; a link is followed.
WantedMode modeKeptBy(const struct stat& entry, int dirFd, const std::string& name);

// Replaces `target` with `bytes`; a new file gets a new file's mode (0666 less the umask), a
// replaced one keeps its own. The program's leftovers in the target's folder are removed.
void replaceWithBytes(const std::filesystem::path& target, std::string_view bytes,
                      FileWrites& writes);

}  // namespace vellorin::platform
