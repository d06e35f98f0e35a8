// FolderCopy on a Wine prefix: the two Windows folder paths resolved once, both folders and every
// folder below them held open, every file opened, written and put in place through those
// descriptors.
//
// The source is listed once, level by level, through its folders' descriptors; a folder of the
// target once, for its names without regard to case and for the program's leftovers there
// (removed before the first file is written). Each file is opened beneath its source folder and
// written beneath its target folder, and each folder below the copied one is opened beneath its
// parent, so no symbolic link leads the copy outside the folders; a copy folder that is itself a
// link leading out of its parent folder is refused the same way, file by file, while the folders
// above it may be reached through links (a prefix on another disk, Wine's Documents links).
// A folder below that cannot be read or made is left out whole and named.
//
// A file is looked at again once it is copied: when its size, times or identity changed since
// it was opened, the copy is thrown away and the file copied again, up to three times.
//
// A target that holds nothing yet (every folder of a new set) on a medium without unnamed files
// (FAT, exFAT, NTFS) is written, when the files go in place together before their flush, in a
// staging folder of the temporaries' form beside it (leftover_files.h): each file under its own
// name, and the folder renamed over the empty target once, instead of a temporary name and a
// rename for each file. A kill leaves only that folder, which is the program's own leftover.
// Where nothing uses the target before the operation ends and no staging folder is made
// (fusefat loses the entries of a folder it renames; on two processors, a medium with unnamed
// files, where one create is cheaper than an unnamed file and its link), each new file is made
// under its own name at once; one that fails is removed, and the folder's others with it.
//
// Where the target's file system does not write data before a replacing rename, replaced files
// wait, complete but unnamed, until a batch of them is flushed with one syncfs, and are renamed
// over their targets only then (commit): the same safety as one flush per file at a fraction of
// its cost.
#pragma once

#include <sys/stat.h>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/wine/copy_folders.h"
#include "platform/wine/flush_record.h"
#include "platform/wine/held_files.h"
#include "platform/wine/prefix.h"

namespace vellorin::platform {

class FileWrites;
class FolderIndex;
class TemporaryFile;
struct WantedMode;

class WineFolderCopy : public FolderCopy {
public:
    WineFolderCopy(const Prefix& prefix, FolderIndex& index, FileWrites& writes,
                   std::string_view source, std::string_view target);
    ~WineFolderCopy() override;

    const std::vector<std::string>& names() const override { return names_; }
    const std::vector<FolderNotCopied>& foldersNotCopied() const override { return skipped_; }
    void copy(std::size_t index, const Done& done) override;
    void settle() override;
    void abandon() override;
    void recheck() override;
    void hearParts(PartCopied heard) override { parts_ = std::move(heard); }
    void giveModes(CopyModes modes) override { modes_ = modes; }
    bool holdWhole(WholeFolder how) override;
    std::optional<Sha256Digest> digestOf(std::size_t index) const override;
    WholePlacement placeWhole() override;
    WholePlacement readBackPlaced(std::size_t together) override;

    // Every folder of the copy as it is open now, in the order of tree_.
    struct Folders {
        std::vector<FolderPair> pairs;
    };

private:
    // A folder of the copy as it was listed: the folder it lies in, its names there in the
    // source and in the target (an existing name matched without regard to case keeps its
    // spelling), and its path below the copied folder ("" for the copied folder itself, the
    // first of tree_).
    struct TreeFolder {
        std::size_t parent = 0;
        std::string sourceName;
        std::string targetName;
        std::string path;
    };
    // Where one source file goes: its folder (an index into tree_), its name there, the
    // target's name, whether it replaces a file that was there, and the earlier file of this
    // copy that goes to the same name, if any.
    struct Plan {
        std::size_t folder = 0;
        std::string sourceName;
        std::string targetName;
        bool replacing = false;
        std::optional<std::size_t> after;
    };
    struct Waiting;
    struct Subfolder;

    // Lists the copied folder and every folder below it, depth first, into tree_, names_,
    // plans_ and skipped_, opening (or making) each folder in `folders`.
    void list(Folders& folders);
    // Opens the folder `next`, whose path below the copied folder is `path`, in the source and
    // in the target (made there when it is missing), into `pair`; what keeps it out, if
    // anything.
    std::optional<FolderNotCopied> openListed(const Folders& folders, const Subfolder& next,
                                              const std::string& path, FolderPair& pair) const;
    // The plans of the plain files `files` of tree_[folder], whose target holds `targetNames`.
    void listFiles(std::size_t folder, const std::vector<std::string>& files,
                   const std::vector<std::string>& targetNames);
    std::shared_ptr<const Folders> folders() const;
    void copyOne(std::size_t index, const std::shared_ptr<const Folders>& folders, const Done& done,
                 std::int64_t& heard);
    // A temporary file in `pair`'s target holding a copy of the source file of `plan` as it was
    // from its open to the end of its copy; its size in `bytes`. A file that changed meanwhile
    // is copied again, up to three times, then fails with ChangedWhileCopied; a copy whose
    // digest is the `expected` one is whole and needs no such look. The parts of a large file
    // are told as they are done and added to `heard`.
    std::unique_ptr<TemporaryFile> steadyCopy(const FolderPair& pair, const Plan& plan,
                                              const std::optional<WantedMode>& kept,
                                              const std::optional<Sha256Digest>& expected,
                                              std::uint64_t& bytes, std::int64_t& heard,
                                              struct stat& opened);
    // A complete copy of file `index` whose source is as it was when it was opened (`opened`,
    // kept for the pair check), checked against its expected digest where one is known.
    std::unique_ptr<TemporaryFile> checkedCopy(std::size_t index, const FolderPair& pair,
                                               const std::optional<WantedMode>& kept,
                                               std::uint64_t& bytes, std::int64_t& heard);
    // Holds the complete copy `whole` of file `index` with the others until placeWhole.
    void hold(Waiting whole, bool replacing);
    // The contact lists' pairs (a .dat and an .idx of one name in one folder), each file's
    // partner by index.
    void findPairs();
    // Copies again, up to three times, both files of each pair whose source changed since it
    // was opened; the files that still change fail.
    std::vector<std::pair<std::size_t, std::exception_ptr>> recopyChangedPairs();
    bool sourceUnchanged(std::size_t index, const Folders& folders) const;
    // A temporary file in `pair`'s target with the mode `mode`, holding a copy of the open
    // `source` for `plan`, whose status is `st` (under its target's name in a staging folder or
    // where the names are taken at once); the parts of a large file are told as they are done
    // and added to `heard`.
    std::unique_ptr<TemporaryFile> filledTemporary(const FolderPair& pair, const Plan& plan,
                                                   WantedMode mode, int source,
                                                   const struct stat& st, std::int64_t& heard);
    // The mode the copy of a file with the status `st` gets, where `kept` is the mode of the
    // file it replaces (none for a new file).
    WantedMode modeFor(const struct stat& st, const std::optional<WantedMode>& kept) const;
    // The mode of the file that the copy of `plan` replaces, where the copy keeps it: the
    // target entry's status is `entry` (checkReplaceableAt); none for a new file or where
    // the copy takes the source's mode.
    std::optional<WantedMode> keptMode(const struct stat* entry, int targetFd,
                                       const Plan& plan) const;
    // Whether the copied folder's target makes unnamed files (O_TMPFILE), which stay out of
    // sight until they are complete without a staging folder.
    bool makesUnnamedFiles() const;
    // Where the target held nothing when it was listed, and its medium makes no unnamed files
    // and keeps what a renamed folder holds: makes a staging folder beside it, with the folders
    // below, to which the files go under their own names.
    void stage();
    // Renames the staging folder over the empty target; on failure every held file fails with
    // that error, the staging folder is removed, and the outcome says so.
    std::optional<WholePlacement> placeStaged();
    // Removes the staging folder with what is in it, unless it is in place.
    void unstage();
    // Opens the listed folders below the first pair of `folders`, each beneath its parent, making
    // a target folder where it is missing, and judges every target.
    void openBelowTop(Folders& folders) const;
    // Takes back the `heard` bytes told of a copy that is thrown away.
    void takeBack(std::int64_t& heard);
    // Puts the complete copy `whole` in place of its target, now or (a replacement that must
    // wait for a flush) with its batch.
    void place(Waiting whole, bool replacing);
    void waitForEarlier(std::size_t index);
    void stage(Waiting waiting);
    void commit(std::vector<Waiting> batch);
    // Tells file `index`'s outcome, then takes back the `heard` bytes told of it in parts.
    void finish(std::size_t index, const Done& done, std::uint64_t bytes,
                std::exception_ptr failure, std::int64_t heard);

    const Prefix& prefix_;
    FolderIndex& index_;
    FileWrites& writes_;
    std::string sourcePath_;
    std::string targetPath_;
    std::vector<TreeFolder> tree_;
    std::vector<std::string> names_;
    std::vector<Plan> plans_;
    std::vector<FolderNotCopied> skipped_;
    off_t batchBytes_ = 0;
    std::size_t batchFiles_ = 1;
    PartCopied parts_;
    CopyModes modes_ = CopyModes::FromSource;

    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::shared_ptr<const Folders> folders_;
    std::vector<Waiting> waiting_;
    off_t waitingBytes_ = 0;
    std::vector<char> done_;  // per index: its outcome is known

    // Whole-folder copies (holdWhole): how, what is held, and per index what was copied.
    std::optional<WholeFolder> whole_;
    // The digest each file must have, also where the folder goes in place file by file.
    std::function<std::optional<Sha256Digest>(const std::string& name)> expected_;
    std::unique_ptr<HeldFiles> held_;
    std::vector<std::optional<Sha256Digest>> digests_;
    // What tells a source file's change: its identity, size and times when its last copy
    // opened it (well under half a whole status record, for each of many files).
    struct SourceLook {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
    };
    std::vector<SourceLook> opened_;  // per index, where the folder is held whole
    std::vector<std::optional<std::size_t>> partners_;
    // The held files wait, open, for the operation's flush and readBackPlaced; so many count
    // against what every copy of the process may hold open. They were all written by heldSince_.
    std::size_t pendingReadBacks_ = 0;
    FlushMoment heldSince_ = 0;

    // A target that held nothing is written in a staging folder beside it (stage).
    struct Staging {
        OpenFolder parent;       // the folder that holds the target
        std::string name;        // the staging folder's, of the temporaries' form
        std::string targetName;  // the target's, in `parent`
        bool placed = false;     // renamed over the target
        bool removed = false;    // taken away, with the copy's files
    };
    bool targetWasEmpty_ = false;
    std::optional<Staging> staging_;
    // Each new file is made under its target's name (WholeFolder::unusedUntilDone, no staging).
    bool namedAtOnce_ = false;
};

}  // namespace vellorin::platform
