// The interface thread of a program without a toolkit (tests, benchmarks): the thread that
// started the operation, which runs the calls posted to it, in order, while it waits.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/interface_thread.h"

namespace vellorin {

class QueuedInterfaceThread : public InterfaceThread {
public:
    void post(std::function<void()> call) override {
        {
            const std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
        }
        posted_.notify_one();
    }

    void handleEventsUntil(const std::function<bool()>& finished) override {
        while (!finished()) {
            std::function<void()> next;
            {
                std::unique_lock lock(mutex_);
                posted_.wait(lock, [this] { return !calls_.empty(); });
                next = std::move(calls_.front());
                calls_.pop_front();
            }
            next();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> calls_;
};

}  // namespace vellorin
