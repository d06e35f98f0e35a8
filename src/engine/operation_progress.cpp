/*
 * Keeps the counters of a running operation in atomics and turns them into a share of the work
 * done. The copying side adds files and bytes while a reader takes snapshots without a lock, so a
 * snapshot may mix counts from slightly different moments. permille therefore limits what is done
 * to the totals.
 */
#include "engine/operation_progress.h"

#include <algorithm>

namespace vellorin {

namespace {

// What one file costs besides its bytes (opening, naming, the folder entry), in bytes of
// copying: many small files and a few large ones then both move the share evenly.
constexpr std::uint64_t kFileCostInBytes = std::uint64_t{64} * 1024;

}  // namespace

int OperationProgress::Snapshot::permille() const {
    if (phase != Phase::Copying)
        return -1;
    const std::uint64_t total = filesTotal * kFileCostInBytes + bytesTotal;
    if (total == 0)
        return -1;
    // Files that grew or appeared after the measuring cannot push the share past 1000. With 2
    // files of 131072 bytes in total, one file and 65536 bytes done give 131072 of 262144, so 500.
    const std::uint64_t done =
        std::min(filesDone, filesTotal) * kFileCostInBytes + std::min(bytesDone, bytesTotal);
    return static_cast<int>(done * 1000 / total);
}

void OperationProgress::start() {
    filesDone_ = 0;
    filesTotal_ = 0;
    bytesDone_ = 0;
    bytesAtWork_ = 0;
    bytesTotal_ = 0;
    // Set after the counts, so a half-cleared set is not shown under the new phase.
    phase_ = Phase::Preparing;
}

void OperationProgress::beginCopies(const platform::FileSystem& files,
                                    const std::vector<std::string>& sourceFolders) {
    platform::FolderTally total;
    for (const std::string& folder : sourceFolders) {
        const platform::FolderTally tally = files.tallyPlainFiles(folder);
        total.files += tally.files;
        total.bytes += tally.bytes;
    }
    // Totals are stored before the phase, so a reader that sees Copying does not find them still
    // unset.
    filesTotal_ = total.files;
    bytesTotal_ = total.bytes;
    phase_ = Phase::Copying;
}

void OperationProgress::fileCopied(std::uint64_t bytes) {
    filesDone_.fetch_add(1, std::memory_order_relaxed);
    bytesDone_.fetch_add(bytes, std::memory_order_relaxed);
}

void OperationProgress::partCopied(std::int64_t bytes) {
    bytesAtWork_.fetch_add(bytes, std::memory_order_relaxed);
}

void OperationProgress::beginFlush() {
    phase_ = Phase::Flushing;
}

void OperationProgress::finish() {
    phase_ = Phase::Idle;
}

OperationProgress::Snapshot OperationProgress::snapshot() const {
    // The sum of parts is signed and may be below zero for a moment; it then counts as none
    // instead of wrapping to a huge unsigned number.
    const std::int64_t atWork = bytesAtWork_.load(std::memory_order_relaxed);
    const std::uint64_t bytesDone = bytesDone_.load(std::memory_order_relaxed) +
                                    static_cast<std::uint64_t>(std::max<std::int64_t>(atWork, 0));
    return {phase_.load(), filesDone_.load(std::memory_order_relaxed), filesTotal_.load(),
            bytesDone, bytesTotal_.load()};
}

}  // namespace vellorin
