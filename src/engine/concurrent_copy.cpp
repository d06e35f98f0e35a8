#include "engine/concurrent_copy.h"

#include <algorithm>
#include <utility>

#include "platform/processors.h"

namespace vellorin {

namespace {

// How far the pool may run ahead of the outcomes taken: farther than a batch of replacements
// waiting for their shared flush grows, so that batches fill.
constexpr std::size_t kWindow = 4096;

// The caller waiting for an outcome is woken when the file this many places after the one it
// waits for is done, and at once for a failure and for every file once all have started:
// waking it for every small file costs as much as copying one. Otherwise it waits no longer
// than its own deadline.
constexpr std::size_t kWakeEvery = 32;

}  // namespace

std::size_t copyThreads(std::size_t files) {
    return std::min(files, std::clamp<std::size_t>(platform::usableProcessors(), 2, 8));
}

ConcurrentCopy::ConcurrentCopy(platform::FolderCopy& copy, std::size_t threads,
                               std::vector<bool> kept, CopyListener* listener)
    : copy_(copy), kept_(std::move(kept)), listener_(listener), outcomes_(copy.names().size()) {
    for (std::size_t i = 0; i < kept_.size() && i < outcomes_.size(); ++i)
        outcomes_[i].known = kept_[i];
    if (listener_ != nullptr)
        copy_.hearParts(
            [listener = listener_](std::int64_t bytes) { listener->partCopied(bytes); });
    for (std::size_t i = 0; i < threads; ++i)
        threads_.start([this] { work(); });
}

ConcurrentCopy::~ConcurrentCopy() {
    stop();
}

bool ConcurrentCopy::mayStart() const {
    return !stopping_ && started_ < outcomes_.size() && started_ < taken_ + kWindow;
}

void ConcurrentCopy::work() {
    const auto record = [this](std::size_t index, std::uint64_t bytes, std::exception_ptr failure) {
        this->record(index, bytes, std::move(failure));
    };
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!mayStart()) {
            if (stopping_)
                return;
            if (started_ == outcomes_.size())
                break;
            // Nothing to start now: the replacements waiting for a flush go in place first, so
            // that the outcomes the caller waits for become known.
            lock.unlock();
            copy_.settle();
            lock.lock();
            ++idle_;
            startable_.wait(
                lock, [&] { return mayStart() || stopping_ || started_ == outcomes_.size(); });
            --idle_;
            continue;
        }
        const std::size_t index = started_++;
        if (kept(index))
            continue;
        lock.unlock();
        copy_.copy(index, record);
        lock.lock();
    }
    lock.unlock();
    copy_.settle();
}

void ConcurrentCopy::record(std::size_t index, std::uint64_t bytes, std::exception_ptr failure) {
    if (!failure && listener_ != nullptr)
        listener_->fileCopied(bytes);
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        wake = index >= taken_ &&
               (failure || started_ == outcomes_.size() || index - taken_ + 1 >= kWakeEvery);
        outcomes_[index] = {true, std::move(failure)};
    }
    if (wake)
        known_.notify_one();
}

bool ConcurrentCopy::waitFor(std::size_t index, std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return known_.wait_until(lock, deadline, [&] { return outcomes_[index].known; });
}

void ConcurrentCopy::copyHere(std::size_t index) {
    {
        std::lock_guard lock(mutex_);
        outcomes_[index].known = false;
    }
    copy_.copy(index, [this](std::size_t i, std::uint64_t bytes, std::exception_ptr failure) {
        record(i, bytes, std::move(failure));
    });
    // Put in place now, should it wait for a flush: the pool may have no thread left to do it.
    copy_.settle();
}

std::exception_ptr ConcurrentCopy::take(std::size_t index) {
    std::exception_ptr failure;
    bool anyIdle = false;
    {
        std::lock_guard lock(mutex_);
        taken_ = index + 1;
        failure = std::move(outcomes_[index].failure);
        anyIdle = idle_ > 0;
    }
    if (anyIdle)
        startable_.notify_one();  // one more file may start
    return failure;
}

void ConcurrentCopy::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    startable_.notify_all();
    threads_.wait();
    copy_.abandon();
}

}  // namespace vellorin
