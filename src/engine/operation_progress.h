// How far a running backup or restore is: shared between the thread that copies and the window
// that shows it, which reads it whenever it repaints.
//
// An operation goes through its phases in order: preparing (checks, the information file, the
// folders), copying (the totals measured before the first file, then each file as it is put in
// place, and the parts of large files while they are copied), flushing (the one flush before the
// closing message) and idle again. Every member may be called from any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/copy_listener.h"
#include "platform/file_system.h"

namespace vellorin {

class OperationProgress : public CopyListener {
public:
    enum class Phase { Idle, Preparing, Copying, Flushing };

    struct Snapshot {
        Phase phase = Phase::Idle;
        std::uint64_t filesDone = 0;
        std::uint64_t filesTotal = 0;
        std::uint64_t bytesDone = 0;
        std::uint64_t bytesTotal = 0;

        // The share of the copying done, from 0 to 1000; -1 while no share can be told
        // (preparing, flushing, or nothing measured to copy).
        int permille() const;
    };

    // A new operation: preparing, every count zero.
    void start();

    // The copying begins: the totals are the plain files of `sourceFolders` as they are now.
    void beginCopies(const platform::FileSystem& files,
                     const std::vector<std::string>& sourceFolders);

    void fileCopied(std::uint64_t bytes) override;
    void partCopied(std::int64_t bytes) override;

    void beginFlush();
    void finish();

    Snapshot snapshot() const;

private:
    std::atomic<Phase> phase_{Phase::Idle};
    std::atomic<std::uint64_t> filesDone_{0};
    std::atomic<std::uint64_t> filesTotal_{0};
    std::atomic<std::uint64_t> bytesDone_{0};
    std::atomic<std::int64_t> bytesAtWork_{0};  // copied of the files not yet done
    std::atomic<std::uint64_t> bytesTotal_{0};
};

}  // namespace vellorin
