// FolderCopy on a Wine prefix: the two Windows folder paths resolved once, both folders held
// open, every file opened, written and put in place through those descriptors.
//
// The source is listed once through its descriptor and the target once, for its names without
// regard to case and for the program's leftovers there (removed before the first file is
// written). Each file is opened beneath the source folder and written beneath the target folder,
// so no symbolic link leads the copy outside either; a copy folder that is itself a link leading
// out of its parent folder is refused the same way, file by file, while the folders above it
// may be reached through links (a prefix on another disk, Wine's Documents links).
//
// Where the target's file system does not write data before a replacing rename, replaced files
// wait, complete but unnamed, until a batch of them is flushed with one syncfs, and are renamed
// over their targets only then: the same safety as one flush per file at a fraction of its cost.
#pragma once

#include <sys/stat.h>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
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
    void copy(std::size_t index, const Done& done) override;
    void settle() override;
    void abandon() override;
    void recheck() override;
    void hearParts(PartCopied heard) override { parts_ = std::move(heard); }
    void giveModes(CopyModes modes) override { modes_ = modes; }

    // One folder of the copy as it was opened.
    struct OpenFolder;
    struct Folders;

private:
    // Where one source file goes: the target's name (an existing name matched without regard to
    // case keeps its spelling), whether it replaces a file that was there, and the earlier file
    // of this copy that goes to the same name, if any.
    struct Plan {
        std::string targetName;
        bool replacing = false;
        std::optional<std::size_t> after;
    };
    struct Waiting;

    void planTargets(const std::vector<std::string>& targetNames);
    std::shared_ptr<const Folders> folders() const;
    void copyOne(std::size_t index, const std::shared_ptr<const Folders>& folders, const Done& done,
                 std::int64_t& heard);
    // A temporary file in the target holding a copy of the open `source`, whose status is `st`;
    // the parts of a large file are told as they are done and added to `heard`.
    std::unique_ptr<TemporaryFile> filledTemporary(const Folders& folders, WantedMode mode,
                                                   int source, const struct stat& st,
                                                   std::int64_t& heard);
    // The mode the copy of a file with the status `st` gets, as `targetName` in `targetFd`.
    WantedMode modeFor(const struct stat& st, int targetFd, const std::string& targetName,
                       bool replacing) const;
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
    std::vector<std::string> names_;
    std::vector<Plan> plans_;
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
};

}  // namespace vellorin::platform
