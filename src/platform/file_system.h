// The file system as the program sees it: drives, Windows paths and the few file operations the
// backup and restore need.
//
// Paths are Windows paths in the program's text (UTF-8), as the folder lists give them. Failures
// are RuntimeErrors carrying the Windows run-time error number. The interface exists so that
// fault-injection tests can wrap the real implementation; everything else uses WineFileSystem.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime_error.h"
#include "platform/sha256.h"
#include "platform/translation.h"

namespace vellorin::platform {

struct DriveInfo {
    char letter;        // lower case, 'a' to 'z'
    bool ready;         // the drive's root is a readable folder (a floppy drive has a disk)
    std::string label;  // volume label, empty when the drive has none
};

// How many files, and how many bytes in them, a folder holds.
struct FolderTally {
    std::uint64_t files = 0;
    std::uint64_t bytes = 0;
};

// A folder below a copied one whose files were not copied: its source could not be read (or
// leads out of its parent, or back up to a folder above it), or its target could not be made.
struct FolderNotCopied {
    std::string path;    // below the copied folder, with backslashes: "12345678\Archive"
    bool unreadable;     // the source could not be read; else the target could not be made
    int error;           // the run-time error that kept it out
    std::size_t before;  // the index of the first file listed after it (names().size() if none)
    ErrorCause cause = ErrorCause::None;  // what lies behind `error`, where the box says it
};

// A file that kept changing while it was copied: its size, its times or its identity differed
// between the open and the end of each of its copies. Nothing of it was put in place.
class ChangedWhileCopied : public std::runtime_error {
public:
    ChangedWhileCopied()
        : std::runtime_error(translate("FolderCopy",
                                       "The file changed while it was copied, each time it was "
                                       "copied; it was not copied, and an earlier copy of it "
                                       "stays as it was.")) {}
};

// A file whose bytes, as they were read for its copy, are not those its checksum says: a
// damaged file of a backup set. It was not put in place.
class DamagedInBackup : public std::runtime_error {
public:
    DamagedInBackup()
        : std::runtime_error(translate("FolderCopy",
                                       "The file is damaged in the back up: its contents are not "
                                       "those the back up recorded. It was not copied, and the "
                                       "file it would have replaced stays as it was.")) {}
};

// A file that the medium gave back, after the flush, other than it was written: it was damaged
// on the medium. It was not put in place.
class DamagedOnMedium : public std::runtime_error {
public:
    DamagedOnMedium()
        : std::runtime_error(translate("FolderCopy",
                                       "The file was damaged on the medium: what was read back "
                                       "after it was written differs from what was copied. It "
                                       "was not put in place.")) {}
};

// Renames between two files of one folder that a crash could cut short, each a path below the
// copy's target folder ("12345678\.vellorin-tmp-..."): the complete new file, the name it
// takes, and the name the file it replaces was kept under meanwhile (empty for a new file).
struct PendingRename {
    std::string temporary;
    std::string target;
    std::string earlier;
    bool replacing = false;  // a file of the target's name was there
};

// Hears, from a copy that puts a whole folder in place, what is pending: before the first
// rename (and before it returns, what it heard must be durable), and that all is in place,
// after the last one and the removal of the earlier files kept. A copy cut short between the
// two leaves what was pending on the disk, so that it can be finished or undone (only finished
// once some of the earlier files are removed).
class PlacementJournal {
public:
    virtual ~PlacementJournal() = default;
    virtual void pending(const std::vector<PendingRename>& renames) = 0;
    virtual void placed() = 0;
};

// How a copy that puts its files in place together treats them (FolderCopy::holdWhole).
struct WholeFolder {
    // After the flush, every file is read back from the medium and compared with what was
    // copied; a file that differs fails with DamagedOnMedium.
    bool readBack = false;
    // The digest each file must have, by its path below the source folder (names()); a file
    // whose bytes differ fails with DamagedInBackup. Files it does not know are not checked.
    std::function<std::optional<Sha256Digest>(const std::string& name)> expected;
    // Told what is pending while the files are renamed into place (a restore's mark).
    PlacementJournal* journal = nullptr;
    // The operation flushes its target once for all such folders: placeWhole neither flushes
    // nor reads back nor renames, and leaves that to readBackPlaced after the operation's own
    // flush (one flush and one round of read-backs for every such folder instead of one each).
    // New files have their names meanwhile; the files that replace earlier ones wait beside them.
    bool flushedByOperation = false;
    // Nothing takes the target for usable before the operation ends (a new set: no restore reads
    // it before its information file is written). A folder that holds nothing yet may then get
    // each new file under its own name from the start, where the medium offers no cheaper way to
    // keep a file out of sight until it is complete; a copy that fails still removes its file.
    bool unusedUntilDone = false;
};

// What putting a whole folder in place came to: each file that failed (by index), and how many
// files are in place; none when any file failed before the first was put there.
struct WholePlacement {
    std::vector<std::pair<std::size_t, std::exception_ptr>> failures;
    std::size_t placed = 0;
    // The files wait for the operation's flush and readBackPlaced, and none is counted in place
    // yet (WholeFolder::flushedByOperation).
    bool readBackPending = false;
};

// Which permission bits the files that a folder copy writes get.
enum class CopyModes {
    // The source file's, where the target's medium holds modes (a backup keeps them).
    FromSource,
    // A replaced file's own, and a new file a new file's (0666 less the umask): what a restore
    // gives back. The bits of a set on FAT, exFAT or NTFS say nothing, so they never decide.
    KeptOrNew,
};

// The copy of one folder into another with everything below it: the plain files at every
// level, and every visible folder, made in the target when it is not there. Both folders are
// resolved and opened once. Files may be copied from several threads at once, each index once.
// A file that replaces another may have to wait for a flush it shares with other files; its
// outcome then comes later, from whichever thread puts it in place.
class FolderCopy {
public:
    // How one file ended: no exception when it is in place (`bytes` then says how large it is),
    // else the RuntimeError that kept it from being copied (the old target, if any, is untouched
    // then), or ChangedWhileCopied.
    using Done =
        std::function<void(std::size_t index, std::uint64_t bytes, std::exception_ptr failure)>;

    virtual ~FolderCopy() = default;

    // The plain files of the source folder and of the folders below it, each by its path below
    // the source folder with backslashes ("12345678\history.dat"): a folder's own files in the
    // order the file system returns them, then each of its folders in that order, depth first.
    virtual const std::vector<std::string>& names() const = 0;

    // The folders below the source folder that were left out, in the listing's order.
    virtual const std::vector<FolderNotCopied>& foldersNotCopied() const = 0;

    // Copies names()[index] into its folder in the target, replacing a file of that name
    // (matched without regard to case). A file that changes while it is copied is copied
    // again, up to three times. `done` runs exactly once for it, perhaps after copy returns.
    virtual void copy(std::size_t index, const Done& done) = 0;

    // Puts every file still waiting in place; their `done` has run when it returns.
    virtual void settle() = 0;

    // Drops the files still waiting: they are not put in place (the old targets stay) and their
    // `done` never runs.
    virtual void abandon() = 0;

    // Checks that the two folders are still what their paths name (the drive there, the folder
    // not moved); when not, the files after this point follow the paths as they are now (the
    // folders below them opened, or made, again).
    virtual void recheck() = 0;

    // Hears a large file's bytes while they are copied: the bytes copied since the last call,
    // and, right after the file's `done`, the negative sum of all heard of it. Adding them up
    // gives the bytes of the files still at work. Called from the copying threads; set before
    // the first copy. Copies that cannot tell hear nothing. Taken by value: a copy that hears
    // keeps it.
    using PartCopied = std::function<void(std::int64_t bytes)>;
    virtual void hearParts(PartCopied heard) {  // NOLINT(performance-unnecessary-value-param)
        static_cast<void>(heard);
    }

    // Which bits the files get (FromSource unless told otherwise); set before the first copy.
    virtual void giveModes(CopyModes modes) { (void)modes; }

    // Keeps every file complete beside its target instead of putting it in place, so that the
    // folder's files take their places together (placeWhole) or not at all (abandon); `done`
    // then tells that a file is ready. Set before the first copy; false when this copy cannot
    // (a folder of more files than it may hold open), and its files go in place one by one,
    // each checked against `how.expected` but none read back. Taken by value: a copy that holds
    // keeps it.
    virtual bool holdWhole(WholeFolder how) {  // NOLINT(performance-unnecessary-value-param)
        (void)how;
        return false;
    }

    // The SHA-256 of the bytes copied for names()[index], once its `done` ran without failure;
    // nothing where the copy does not know.
    virtual std::optional<Sha256Digest> digestOf(std::size_t index) const {
        (void)index;
        return std::nullopt;
    }

    // After every file is ready: flushes the target, reads the files back where asked, and
    // puts them all in place. A failure before the first is in place keeps every one out (the
    // old files stay); a rename that fails after that leaves the rest pending (the journal
    // holds them).
    virtual WholePlacement placeWhole() {
        settle();
        return {};
    }

    // Once the operation has flushed the medium, after a placeWhole that left its files waiting
    // for that flush (readBackPending): reads every file back, then renames those that replace
    // earlier files into place, as placeWhole would have (a file system the operation's flush
    // did not reach is flushed first). When any file differs, none of them stays (the new ones
    // are removed again, the earlier files are kept) and the damaged ones fail with
    // DamagedOnMedium; placed is then 0. Nothing to do when nothing is pending. The copies of
    // one operation may do this at the same time, each on a thread of its own: `together` says
    // how many do, so that they share the medium's readers instead of each starting its own.
    virtual WholePlacement readBackPlaced(std::size_t together) {
        (void)together;
        return {};
    }
};

// An operation's hold on one folder: while it lives, no other hold on the same folder is granted,
// to this process or another.
class FolderHold {
public:
    virtual ~FolderHold() = default;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The drives that exist, in letter order.
    virtual std::vector<DriveInfo> drives() const = 0;

    // The Windows path by which the drives reach the absolute host path `hostPath` (a Linux path
    // given on the command line): on the drive whose folder holds it, the longest match. Nothing
    // when no drive holds it, as this default says of every path.
    virtual std::optional<std::string> windowsPathOf(std::string_view hostPath) const {
        static_cast<void>(hostPath);
        return std::nullopt;
    }

    // The OF_EXIST probe: false only when the file is not there in a folder that is there
    // (Win32 code 2); true for a present file and for every other outcome (missing folder,
    // access denied, a folder of that name, a drive that is not ready, a bad name).
    virtual bool fileExists(std::string_view path) const = 0;

    // True when `path` names a plain file: a regular file that is neither hidden nor system.
    // Never throws.
    virtual bool isPlainFile(std::string_view path) const = 0;

    // The normal form of `path` (normalizeWindowsPath) when it names an existing folder. Throws
    // 52 for a bad name, 68 when the drive is missing or not ready, 76 when the folder is not
    // there.
    virtual std::string existingFolder(std::string_view path) const = 0;

    // Names of the folders directly in `folder`, hidden ones excluded, sorted without regard to
    // case. Throws as existingFolder does.
    virtual std::vector<std::string> subfolders(std::string_view folder) const = 0;

    // Names of the plain files directly in `folder` (regular files and links to them; folders,
    // hidden and system files excluded), in the order the file system returns them. A folder
    // that is not there yields nothing; a drive that is missing or not ready throws 52.
    virtual std::vector<std::string> listPlainFiles(std::string_view folder) const = 0;

    // The copy of the plain files in `source` and in every visible folder below it into the
    // folder `target` (CopyFile's work). The listing is taken here, and the folders below the
    // target that are missing are made: a drive that is missing or not ready throws 52, a source
    // folder that is not there yields no names. A target folder that cannot be used fails each
    // file (76 when it is not there). Inside both folders no symbolic link is followed to a
    // place outside the folder: such a file fails with 75.
    virtual std::unique_ptr<FolderCopy> openFolderCopy(std::string_view source,
                                                       std::string_view target) = 0;

    // A quick estimate of how many files the copy of `folder` takes (at every level) and how
    // large they are, for showing progress: it may count hidden or system files that the copy
    // leaves out.
    // Never throws; a folder that cannot be read tallies nothing, as does this default.
    virtual FolderTally tallyPlainFiles(std::string_view folder) const {
        static_cast<void>(folder);
        return {};
    }

    // The bytes the medium that holds `folder` has free for this user; nothing when that cannot
    // be told, as from this default. Never throws.
    virtual std::optional<std::uint64_t> freeBytes(std::string_view folder) const {
        static_cast<void>(folder);
        return std::nullopt;
    }

    // Creates one folder level. 75 when it exists, 76 when the parent is missing, 52 for a bad
    // name, 68 when the drive is missing or not ready.
    virtual void createFolder(std::string_view path) = 0;

    // Writes `bytes` as the whole content of the file `path` (created or replaced), through a
    // temporary file in its folder put in place when complete, so a failure never damages the
    // old file or leaves a partial one. An existing file is matched without regard to case and
    // keeps its name. 76 when the folder is not there, 70 for a read-only file, 75 for a folder,
    // 52 for a bad name, 68 when the drive is missing or not ready.
    virtual void writeFile(std::string_view path, std::string_view bytes) = 0;

    // The whole content of the file `path`. 53 when it is not there, 76 when its folder is not,
    // 75 for a folder, 68 when the drive is missing or not ready, 57 when it cannot be read.
    virtual std::string readFile(std::string_view path) const = 0;

    // The SHA-256 of the file `path` as the medium holds it: its cached pages are dropped
    // before it is read, so that flushed data comes back from the disk. Throws as readFile.
    virtual Sha256Digest digestFromMedium(std::string_view path) const = 0;

    // When the file `path` was last modified, in nanoseconds since 1970; nothing when there is
    // no such file or it cannot be examined. Never throws.
    virtual std::optional<std::int64_t> modificationTime(std::string_view path) const = 0;

    // The step, in nanoseconds, in which the medium holding the folder `folder` keeps
    // modification times (FAT two seconds): a copy there is as old as its source when their
    // times differ by less. 1 when the folder is not there or the medium keeps nanoseconds.
    virtual std::int64_t modificationTimeStep(std::string_view folder) const = 0;

    // Renames the file `from` to `to` in the same folder or another on the same drive,
    // replacing a file there. 53 when `from` is not there, 76 when a folder is not, 68 when the
    // drive is missing or not ready.
    virtual void renameFile(std::string_view from, std::string_view to) = 0;

    // Removes the file `path`. 53 when it is not there, 76 when its folder is not, 70 when it may
    // not be removed, 68 when the drive is missing or not ready.
    virtual void removeFile(std::string_view path) = 0;

    // Takes the hold of the folder `path` when no other operation has it: an exclusive lock on
    // the folder itself, so nothing is added to it. Nothing when another hold has it. A folder
    // that cannot be opened, or a file system that keeps no such locks, gives a hold that holds
    // nothing: the operation's own steps report what is wrong there.
    virtual std::unique_ptr<FolderHold> tryHoldFolder(std::string_view path) = 0;

    // Removes the empty folder `path`. 76 when it is not there, 75 when it is not empty or may
    // not be removed, 68 when the drive is missing or not ready.
    virtual void removeFolder(std::string_view path) = 0;

    // Removes the folder `path` with everything in it, hidden files too. A symbolic link inside
    // is removed as a link, never followed: nothing outside the folder is touched. 76 when it is
    // not there, 75 when it is a link or cannot be removed, 68 when the drive is missing or not
    // ready; what was removed before a failure is gone.
    virtual void removeTree(std::string_view path) = 0;

    // Makes everything written so far to the file system that holds `path` (or its nearest
    // existing parent folder) reach the disk (one syncfs). Throws 57 when the flush fails, 52 for
    // a bad name, 68 when the drive is missing or not ready.
    virtual void flushToDisk(std::string_view path) = 0;
};

}  // namespace vellorin::platform
