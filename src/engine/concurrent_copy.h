// The files of one folder copied by a few of the process's threads, their outcomes taken by the
// calling thread in the order of the listing.
//
// The pool runs at most a window of files ahead of the outcomes taken, so a message box that
// holds the caller up lets the copy get only that far ahead. stop() lets the files at work end
// whole, starts no other and drops the replacements still waiting for their flush, so the copy
// ends between two files. Files the caller keeps for itself (a name that may only be copied
// once the outcome of an earlier file is known) are not started by the pool: the caller copies
// each with copyHere when its turn has come.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <vector>

#include "engine/copy_listener.h"
#include "platform/file_system.h"
#include "platform/workers.h"

namespace vellorin {

// Threads for copying `files` files on this machine: the processors the program may run on,
// at least two (a copy waits on the disk as much as it computes), at most eight.
std::size_t copyThreads(std::size_t files);

class ConcurrentCopy {
public:
    // `kept[i]` set: the pool leaves file i to the caller (an empty vector keeps none).
    // `listener`, when given, hears of each file as soon as it is in place, from whichever
    // thread put it there.
    ConcurrentCopy(platform::FolderCopy& copy, std::size_t threads, std::vector<bool> kept = {},
                   CopyListener* listener = nullptr);
    ~ConcurrentCopy();
    ConcurrentCopy(const ConcurrentCopy&) = delete;
    ConcurrentCopy& operator=(const ConcurrentCopy&) = delete;

    // Waits until the outcome of file `index` is known, or until `deadline`; true when known.
    // A file kept for the caller is known at once, with no outcome until copyHere.
    bool waitFor(std::size_t index, std::chrono::steady_clock::time_point deadline);

    // Whether the pool left file `index` to the caller.
    bool kept(std::size_t index) const { return index < kept_.size() && kept_[index]; }

    // Copies the kept file `index` on the calling thread; waitFor tells when its outcome is known
    // (a pool thread may be the one that puts it in place).
    void copyHere(std::size_t index);

    // The outcome of file `index` once waitFor said it is known. Outcomes are taken in order;
    // taking one lets the pool go one file further.
    std::exception_ptr take(std::size_t index);

    // Ends the copy between two files; returns when no thread copies any more.
    void stop();

private:
    struct Outcome {
        bool known = false;
        std::exception_ptr failure;
    };

    void work();
    bool mayStart() const;
    void record(std::size_t index, std::uint64_t bytes, std::exception_ptr failure);

    platform::FolderCopy& copy_;
    const std::vector<bool> kept_;
    CopyListener* const listener_;
    std::mutex mutex_;
    std::condition_variable startable_;
    std::condition_variable known_;
    std::vector<Outcome> outcomes_;
    std::size_t started_ = 0;
    std::size_t taken_ = 0;
    std::size_t idle_ = 0;  // threads waiting for a file they may start
    bool stopping_ = false;
    platform::WorkGroup threads_;  // last: it ends before what its work uses
};

}  // namespace vellorin
