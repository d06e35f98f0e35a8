#include "engine/queued_interface_thread.h"

#include <utility>

namespace vellorin {

QueuedInterfaceThread::QueuedInterfaceThread(std::function<void()> tick,
                                             std::chrono::milliseconds interval)
    : tick_(std::move(tick)), interval_(interval) {}

void QueuedInterfaceThread::post(std::function<void()> call) {
    {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    posted_.notify_one();
}

void QueuedInterfaceThread::handleEventsUntil(const std::function<bool()>& finished) {
    while (!finished()) {
        std::deque<std::function<void()>> batch;
        {
            std::unique_lock lock(mutex_);
            posted_.wait_for(lock, interval_, [this] { return !calls_.empty(); });
            batch.swap(calls_);
        }
        for (std::function<void()>& call : batch) {
            call();
            // Let go of what the call holds (a result the operation's thread waits for) at once,
            // not after the whole batch.
            call = nullptr;
        }
        if (tick_)
            tick_();
    }
}

}  // namespace vellorin
