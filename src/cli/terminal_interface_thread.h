// The interface thread of the command line: the main thread, which runs the calls an operation
// posts to it (its boxes, its captions), in order, while it waits for the operation, and every
// tenth of a second meanwhile redraws the progress line.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/interface_thread.h"

namespace vellorin::cli {

class TerminalInterfaceThread : public InterfaceThread {
public:
    // `tick` runs on this thread whenever it has waited `interval` or handled a batch of calls.
    explicit TerminalInterfaceThread(
        std::function<void()> tick,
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

}  // namespace vellorin::cli
