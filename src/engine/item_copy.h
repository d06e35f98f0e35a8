// The copying of a backup or a restore: its start and its flush told to the progress, each
// item's copy with what it left behind recorded in the operation's result (the files CopyFile
// did not copy, those that kept changing apart, the folders below it that could not be read or
// made, and the source folder when it was not there), and the flush that makes the copies
// durable.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/file_methods.h"
#include "engine/operation_context.h"
#include "engine/operation_result.h"

namespace vellorin {

struct ItemCopy {
    std::string source;        // the folder copied from, as the copy plan builds it
    std::string target;        // the folder copied into
    std::string_view shownAs;  // the item's folder in the ICQ installation ("Db"), naming files
    platform::CopyModes modes = platform::CopyModes::FromSource;
    // The item's files take their places together, checked as this says.
    std::optional<platform::WholeFolder> whole;
};

// Copies `copy` with CopyFile and adds what was left out to `result`; returns the files in
// place with their digests. A source folder that is
// not there is recorded and copied from no further; any other failure to examine it is left to
// CopyFile's own listing, whose errors pass to the caller as they do there.
struct ItemCopied {
    // The files in place with their digests, by their paths below the item's folder.
    std::vector<std::pair<std::string, platform::Sha256Digest>> copied;
    // A copy whose files wait for the operation's flush (WholeFolder::flushedByOperation), to be
    // read back and put in place with readBackPlaced.
    std::unique_ptr<platform::FolderCopy> unchecked;
    std::string_view shownAs;  // the item's folder in the ICQ installation, as in ItemCopy
};

ItemCopied copyItem(const OperationContext& context, const ItemCopy& copy, OperationResult& result);

// copyItem in two steps, so that the files of several items may be copied side by side while
// each item's outcomes are recorded after the one before: startItem looks at the source folder
// and starts the copy, and never throws; finishItem records what startItem found and the copy
// left out, and throws what either step would have thrown, in this item's turn.
class StartedItem {
public:
    StartedItem();
    StartedItem(StartedItem&&) noexcept;
    StartedItem& operator=(StartedItem&&) noexcept;
    ~StartedItem();

    // The files the copy listed; 0 before it started, or when it did not.
    std::size_t files() const;

private:
    friend StartedItem startItem(const OperationContext&, const ItemCopy&);
    friend ItemCopied finishItem(const OperationContext&, const ItemCopy&, StartedItem&,
                                 OperationResult&);
    bool missing_ = false;
    std::exception_ptr failure_;
    std::unique_ptr<FileMethods::StartedCopy> copy_;
    std::size_t files_ = 0;
};

StartedItem startItem(const OperationContext& context, const ItemCopy& copy);
ItemCopied finishItem(const OperationContext& context, const ItemCopy& copy, StartedItem& started,
                      OperationResult& result);

// What became of one item's copy once it was read back: the files that are not in place (by
// their paths below the item's folder), and whether the folder kept its earlier files.
struct PlacedAfterFlush {
    std::vector<std::string> notPlaced;
    bool keptEarlier = false;
};

// Once the operation has flushed its target: reads back, all at once, the files of every copy
// in `copies` that wait for that flush, and puts in place those that replace earlier files.
// The files that are damaged or not put in place are recorded in `result` as copyItem records
// the files it did not copy, and taken out of their copy's `copied`; a folder that kept its
// earlier files is recorded as such and its `copied` emptied. One outcome per copy.
std::vector<PlacedAfterFlush> readBackPlaced(const OperationContext& context,
                                             std::vector<ItemCopied>& copies,
                                             OperationResult& result);

// The copying begins: the progress's totals are the files of `sourceFolders`.
void announceCopies(const OperationContext& context, const std::vector<std::string>& sourceFolders);

// The copying is done; the flush begins.
void announceFlush(const OperationContext& context);

// Makes everything the operation copied below `target` reach the disk. A medium that is no longer
// there fails as a drive not available (68, naming the drive); any other failure of the flush is a
// device I/O error (57): the data may not be on the medium, whatever the reason.
void flushTarget(platform::FileSystem& files, const std::string& target);

}  // namespace vellorin
