// The threads of the process, started as work first needs them and kept for the work that
// follows: a backup copies folder after folder, and each folder's copy, read-back and renames
// run on the threads the earlier folders left waiting instead of starting and joining threads
// of their own.
//
// Work handed over starts at once, on a thread that waits for work or, when none does, on a new
// one: work may wait on other work (a copy thread that reads its files back on several threads),
// so no piece waits for a thread to come free. The threads wait for more work until the
// process ends.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>

namespace vellorin::platform {

class Workers;

// Pieces of work handed to the process's threads and waited for together.
class WorkGroup {
public:
    WorkGroup() = default;
    // Waits for the pieces still running; an exception none took is dropped.
    ~WorkGroup();
    WorkGroup(const WorkGroup&) = delete;
    WorkGroup& operator=(const WorkGroup&) = delete;

    // Runs `work` on one of the process's threads.
    void start(std::function<void()> work);

    // Returns once every piece started has ended, and rethrows the first exception one of them
    // threw since the last wait.
    void wait();

private:
    friend class Workers;
    void ended(std::exception_ptr failure);

    std::mutex mutex_;
    std::condition_variable allEnded_;
    std::size_t running_ = 0;
    std::exception_ptr failure_;
};

// Starts, from a thread of its own, the threads that the copies of a small backup running side
// by side take (a dozen, fewer on fewer processors), to wait for work: a thread started while
// others copy costs a tenth of a millisecond and more, one started ahead (beside the reading of
// the registry) costs the work nothing.
void prepareThreadsAhead();

// Calls `work(i)` for every i below `count` on the calling thread and up to `most - 1` of the
// process's threads, each taking the next i as it is free; returns when every call has ended.
// A call that throws ends only itself: the others still run, and one of the exceptions is
// rethrown at the end.
template <typename Work>
void forEachOnThreads(std::size_t count, std::size_t most, const Work& work) {
    std::atomic<std::size_t> next{0};
    const auto take = [&] {
        std::exception_ptr failure;
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        if (failure)
            std::rethrow_exception(failure);
    };
    WorkGroup helpers;
    const std::size_t threads = std::min(most, count);
    for (std::size_t t = 1; t < threads; ++t)
        helpers.start(take);
    std::exception_ptr failure;
    try {
        take();
    } catch (...) {
        failure = std::current_exception();
    }
    helpers.wait();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace vellorin::platform
