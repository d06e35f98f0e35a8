// The copying of a backup or a restore: its start and its flush told to the progress, each
// item's copy with what it left behind recorded in the operation's result (the files CopyFile
// did not copy, those that kept changing apart, the folders below it that could not be read or
// made, and the source folder when it was not there), and the flush that makes the copies
// durable.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    // A copy whose files went in place before the flush (WholeFolder::placeBeforeFlush), to be
    // read back with readBackPlaced.
    std::unique_ptr<platform::FolderCopy> unchecked;
};

ItemCopied copyItem(const OperationContext& context, const ItemCopy& copy, OperationResult& result);

// Once the operation has flushed its target: reads back the files of `copied` that went in
// place before the flush. Damaged ones are recorded in `result` as copyItem records the files
// it did not copy, and then the folder keeps its earlier files (recorded as such) and `copied`
// is emptied. True when the folder's files were removed again.
bool readBackPlaced(const OperationContext& context, ItemCopied& copied, std::string_view shownAs,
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
