// The interface thread of a program without a toolkit (the command line, the tests, the
// benchmarks): the thread that started the operation, which runs the calls posted to it, in
// order, while it waits for the operation. A tick, when given, runs on that thread after every
// batch of calls and whenever it has waited an interval without one: the command line redraws
// its progress line there.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/interface_thread.h"

namespace vellorin {

class QueuedInterfaceThread : public InterfaceThread {
public:
    explicit QueuedInterfaceThread(
        std::function<void()> tick = {},
        std::chrono::milliseconds interval = std::chrono::milliseconds(100));

    void post(std::function<void()> call) override;
    void handleEventsUntil(const std::function<bool()>& finished) override;

private:
    std::function<void()> tick_;
    std::chrono::milliseconds interval_;
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> calls_;
};

}  // namespace vellorin
