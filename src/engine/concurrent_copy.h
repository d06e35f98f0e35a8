// The files of one folder copied by a small pool of threads, their outcomes taken by the calling
// thread in the order of the listing.
//
// The pool runs at most a window of files ahead of the outcomes taken, so a message box that
// holds the caller up lets the copy get only that far ahead. stop() lets the files at work end
// whole, starts no other and drops the replacements still waiting for their flush, so the copy
// ends between two files.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/file_system.h"

namespace vellorin {

// Threads for copying `files` files on this machine: the processors the program may run on,
// at least two (a copy waits on the disk as much as it computes), at most eight.
std::size_t copyThreads(std::size_t files);

class ConcurrentCopy {
public:
    ConcurrentCopy(platform::FolderCopy& copy, std::size_t threads);
    ~ConcurrentCopy();
    ConcurrentCopy(const ConcurrentCopy&) = delete;
    ConcurrentCopy& operator=(const ConcurrentCopy&) = delete;

    // Waits until the outcome of file `index` is known, or until `deadline`; true when known.
    bool waitFor(std::size_t index, std::chrono::steady_clock::time_point deadline);

    // The outcome of file `index` once waitFor said it is known: no exception when the file was
    // copied. Outcomes are taken in order; taking one lets the pool go one file further.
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
    void record(std::size_t index, std::exception_ptr failure);

    platform::FolderCopy& copy_;
    std::mutex mutex_;
    std::condition_variable startable_;
    std::condition_variable known_;
    std::vector<Outcome> outcomes_;
    std::size_t started_ = 0;
    std::size_t taken_ = 0;
    std::size_t idle_ = 0;  // threads waiting for a file they may start
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace vellorin
