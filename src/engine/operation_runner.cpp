#include "engine/operation_runner.h"

#include <atomic>
#include <exception>
#include <thread>

#include "engine/marshalled_seams.h"

namespace vellorin {

void OperationRunner::run(UserDialogs& dialogs, OperationHost& host, const Work& work) {
    std::atomic<bool> closing{host.closeRequested()};
    std::atomic<bool> ended{false};
    const auto renewClosing = [&closing, &host] { closing = host.closeRequested(); };

    InterfaceCalls calls(interfaceThread_, renewClosing);
    MarshalledDialogs marshalledDialogs(calls, dialogs, closing);
    MarshalledHost marshalledHost(calls, host, closing);
    std::exception_ptr failure;
    InterfaceThread& interfaceThread = interfaceThread_;
    std::thread worker([&] {
        try {
            work(marshalledDialogs, marshalledHost);
        } catch (...) {
            failure = std::current_exception();
        }
        ended = true;
        // Wakes the interface thread, which may be waiting for its next event.
        interfaceThread.post([] {});
    });

    // The worker may wait for a call that only this thread carries out: whatever an event
    // handler throws meanwhile, the events go on being handled until the worker has ended.
    std::exception_ptr interfaceFailure;
    for (;;) {
        try {
            interfaceThread_.handleEventsUntil([&] {
                renewClosing();
                return ended.load();
            });
            break;
        } catch (...) {
            interfaceFailure = std::current_exception();
        }
    }
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
    if (interfaceFailure)
        std::rethrow_exception(interfaceFailure);
}

}  // namespace vellorin
