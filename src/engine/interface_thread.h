// The thread the windows live on, as work that runs off it sees it.
//
// An operation runs on a thread of its own; everything it asks of the windows (a message box, a
// caption, a beep) is handed to the interface thread through post() and runs there, between
// the window's other events. The interface thread waits for the operation in
// handleEventsUntil(), which keeps the windows answering meanwhile.
#pragma once

#include <functional>

namespace vellorin {

class InterfaceThread {
public:
    virtual ~InterfaceThread() = default;

    // Queues `call` to run on the interface thread, after the calls posted before it. Safe to
    // call from any thread; returns at once.
    virtual void post(std::function<void()> call) = 0;

    // Runs on the interface thread: handles its events, posted calls included, until
    // `finished()` is true. `finished` is asked before the first wait and after every batch of
    // events, so a call posted after `finished` turned true is enough to end the wait.
    virtual void handleEventsUntil(const std::function<bool()>& finished) = 0;
};

}  // namespace vellorin
