/*
 * Copies an item's folder in stages. startItem begins the copy and keeps a failure for later,
 * finishItem completes it and sorts what went wrong into the operation's result, and
 * readBackPlaced takes up the copies that finishing left unchecked. StartedItem and then
 * ItemCopied carry the open copy from one stage to the next, so the stages must run in that order;
 * copyItem runs the first two back to back. The remaining functions announce progress and flush
 * the target.
 */
#include "engine/item_copy.h"

#include <cstdint>
#include <exception>
#include <unordered_set>
#include <vector>

#include "platform/runtime_error.h"
#include "platform/windows_path.h"

namespace vellorin {

namespace {

// Unknown covers every RuntimeError other than a missing path. startItem treats it like Present
// and leaves it to StartCopy to succeed or to supply the error.
enum class FolderState { Present, Missing, Unknown };

FolderState folderState(const platform::FileSystem& files, const std::string& folder) {
    try {
        files.existingFolder(folder);
        return FolderState::Present;
    } catch (const platform::RuntimeError& error) {
        return error.number() == platform::err::kPathNotFound ? FolderState::Missing
                                                              : FolderState::Unknown;
    }
}

// The folder as the user would write it: single backslashes, no trailing one.
std::string shownFolder(const std::string& folder) {
    // A name that cannot be normalized is shown as given, so that reporting a missing folder does
    // not fail over its spelling.
    try {
        return platform::normalizeWindowsPath(folder);
    } catch (const platform::RuntimeError&) {
        return folder;
    }
}

// Reports name files by their path below the copied folder; "1" and "1234.dat" become "1\1234.dat"
// for the user.
std::string named(std::string_view shownAs, const std::string& path) {
    return std::string(shownAs) + "\\" + path;
}

}  // namespace

StartedItem::StartedItem() = default;
StartedItem::StartedItem(StartedItem&&) noexcept = default;
StartedItem& StartedItem::operator=(StartedItem&&) noexcept = default;
StartedItem::~StartedItem() = default;

// Held apart from the copy itself, so the count can still be asked for after finishItem has
// released the copy.
std::size_t StartedItem::files() const {
    return files_;
}

StartedItem startItem(const OperationContext& context, const ItemCopy& copy) {
    StartedItem started;
    const FolderState state = folderState(context.platform.files, copy.source);
    // A missing source is not an error: it is only flagged here, and finishItem lists it in the
    // result and returns an empty ItemCopied.
    if (state == FolderState::Missing) {
        started.missing_ = true;
        return started;
    }
    try {
        started.copy_ = context.fileMethods.StartCopy(copy.source, copy.target,
                                                      {.modes = copy.modes, .whole = copy.whole});
        started.files_ = started.copy_->files();
    } catch (...) {
        // Kept whatever its type, so that a failed start surfaces in finishItem, at this item's
        // turn, and not while other items are still being started.
        started.failure_ = std::current_exception();
    }
    return started;
}

ItemCopied finishItem(const OperationContext& context, const ItemCopy& copy, StartedItem& started,
                      OperationResult& result) {
    if (started.missing_) {
        result.missingFolders.push_back(shownFolder(copy.source));
        return {};
    }
    // Has to come before the copy is used: after a failed start there may be none.
    if (started.failure_)
        std::rethrow_exception(started.failure_);
    std::int16_t copied = 0;
    CopyReport report = context.fileMethods.FinishCopy(*started.copy_, copied);
    // The started copy is spent here, so finishItem must not run a second time on the same
    // StartedItem.
    started.copy_.reset();
    if (report.keptEarlier)
        result.foldersKeptEarlier.emplace_back(copy.shownAs);
    for (const std::string& path : report.notCopied)
        result.filesNotCopied.push_back(named(copy.shownAs, path));
    for (const std::string& path : report.changed)
        result.filesChanged.push_back(named(copy.shownAs, path));
    for (const platform::FolderNotCopied& folder : report.foldersNotCopied)
        (folder.unreadable ? result.foldersNotRead : result.foldersNotMade)
            .push_back(named(copy.shownAs, folder.path));
    return {std::move(report.copied), std::move(report.unchecked), copy.shownAs};
}

ItemCopied copyItem(const OperationContext& context, const ItemCopy& copy,
                    OperationResult& result) {
    StartedItem started = startItem(context, copy);
    return finishItem(context, copy, started, result);
}

std::vector<PlacedAfterFlush> readBackPlaced(const OperationContext& context,
                                             std::vector<ItemCopied>& copies,
                                             OperationResult& result) {
    // All waiting copies go to ReadBackPlaced in one call, and `waitingItems` leads each report
    // back to its item. With three copies of which the first and third are unchecked, it holds 0
    // and 2, so reports[1] belongs to copies[2].
    std::vector<platform::FolderCopy*> waiting;
    std::vector<std::size_t> waitingItems;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (copies[i].unchecked) {
            waiting.push_back(copies[i].unchecked.get());
            waitingItems.push_back(i);
        }
    }
    // One outcome per copy, waiting or not, so that the caller can use the same index for both
    // lists; copies that were not waiting keep the default.
    std::vector<PlacedAfterFlush> outcomes(copies.size());
    if (waiting.empty())
        return outcomes;
    const std::vector<CopyReport> reports = context.fileMethods.ReadBackPlaced(waiting);
    for (std::size_t w = 0; w < waiting.size(); ++w) {
        ItemCopied& copied = copies[waitingItems[w]];
        PlacedAfterFlush& outcome = outcomes[waitingItems[w]];
        const CopyReport& report = reports[w];
        // Releases the copy; the pointer to it in `waiting` must not be used after this.
        copied.unchecked.reset();
        for (const std::string& path : report.notCopied)
            result.filesNotCopied.push_back(named(copied.shownAs, path));
        outcome.notPlaced = report.notCopied;
        outcome.keptEarlier = report.keptEarlier;
        // The earlier folder stayed, so none of this item's files count as copied and there is
        // nothing left to sift.
        if (report.keptEarlier) {
            result.foldersKeptEarlier.emplace_back(copied.shownAs);
            copied.copied.clear();
            continue;
        }
        const std::unordered_set<std::string> notPlaced(report.notCopied.begin(),
                                                        report.notCopied.end());
        // Files that turned out not to be in place leave the list, so a file is never both copied
        // and not copied.
        std::erase_if(copied.copied,
                      [&](const auto& file) { return notPlaced.contains(file.first); });
    }
    return outcomes;
}

void announceCopies(const OperationContext& context,
                    const std::vector<std::string>& sourceFolders) {
    // Progress is optional; without it the operation runs unannounced.
    if (context.progress != nullptr)
        context.progress->beginCopies(context.platform.files, sourceFolders);
}

void announceFlush(const OperationContext& context) {
    if (context.progress != nullptr)
        context.progress->beginFlush();
}

void flushTarget(platform::FileSystem& files, const std::string& target) {
    try {
        files.flushToDisk(target);
    } catch (const platform::RuntimeError& error) {
        // A medium that went away (pulled out, its daemon ended) is named as not available; any
        // other failure to flush is the device's.
        if (error.number() == platform::err::kDeviceUnavailable)
            throw;
        // The original number is dropped, so a caller sees only two kinds of RuntimeError from a
        // failed flush.
        throw platform::RuntimeError(platform::err::kDeviceIo);
    }
}

}  // namespace vellorin
