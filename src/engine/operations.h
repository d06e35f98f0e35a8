// The action button's work: the backup and the restore, and the registry agent the last backup
// used.
//
// An operation runs on a thread of its own (operation_runner.h) while the interface thread goes
// on handling the window's events; actionClicked returns when it has ended. Its progress can be
// read at any time from progress().
#pragma once

#include <memory>

#include "engine/file_methods.h"
#include "engine/interface_thread.h"
#include "engine/operation_host.h"
#include "engine/operation_kind.h"
#include "engine/operation_progress.h"
#include "engine/operation_result.h"
#include "engine/operation_runner.h"
#include "engine/user_dialogs.h"
#include "platform/platform.h"

namespace vellorin {

class clsRegistryAgent;

class Operations {
public:
    // `interfaceThread` is the thread that calls actionClicked, the one `dialogs` and `host`
    // belong to.
    Operations(platform::Platform& platform, UserDialogs& dialogs, OperationHost& host,
               InterfaceThread& interfaceThread);
    ~Operations();

    // cmdBackRest_Click: runs `operation`. Returns what it came to, also kept as lastResult().
    // A click while an operation runs starts nothing and returns a refusal, leaving lastResult().
    // The operation uses the folders and the selection as they are at the click, whatever
    // happens to the lists while it runs.
    OperationResult actionClicked(OperationKind operation);

    bool running() const { return running_; }

    // What the last operation that ran came to; a refusal before any operation ran.
    const OperationResult& lastResult() const { return lastResult_; }

    const OperationProgress& progress() const { return progress_; }

    // The file methods the window shares with the new-folder dialog, on the interface thread.
    FileMethods& fileMethods() { return fileMethods_; }

private:
    OperationResult runOperation(OperationKind operation, UserDialogs& dialogs,
                                 OperationHost& host);

    platform::Platform& platform_;
    UserDialogs& dialogs_;
    OperationHost& host_;
    FileMethods fileMethods_;
    OperationRunner runner_;
    OperationProgress progress_;
    std::unique_ptr<clsRegistryAgent> registryAgent_;  // the last backup's, kept until the next
    bool running_ = false;
    OperationResult lastResult_;
};

}  // namespace vellorin
