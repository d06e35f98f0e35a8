// Runs an operation off the interface thread, so the window keeps answering while files are
// copied and flushed.
//
// The operation gets the window's seams carried over to the interface thread (marshalled_seams.h)
// and the interface thread handles its events until the operation has ended: the window
// repaints, every caption is painted, a box the operation shows is answered there, and a close
// request reaches the operation between two files.
#pragma once

#include <functional>

#include "engine/interface_thread.h"
#include "engine/operation_host.h"
#include "engine/user_dialogs.h"

namespace vellorin {

class OperationRunner {
public:
    using Work = std::function<void(UserDialogs& dialogs, OperationHost& host)>;

    explicit OperationRunner(InterfaceThread& interfaceThread)
        : interfaceThread_(interfaceThread) {}

    // Called on the interface thread: takes the folders and the selection of `host` as they are
    // now, runs `work` on a thread of its own and returns when it has ended, the interface
    // thread handling its events meanwhile. Whatever `work` throws is thrown here.
    void run(UserDialogs& dialogs, OperationHost& host, const Work& work);

private:
    InterfaceThread& interfaceThread_;
};

}  // namespace vellorin
