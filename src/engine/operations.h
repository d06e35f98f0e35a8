// The action button's work: the backup and the restore, and the registry agent the last backup
// used.
#pragma once

#include <memory>
#include <string_view>

#include "engine/file_methods.h"
#include "engine/operation_host.h"
#include "engine/operation_result.h"
#include "engine/user_dialogs.h"
#include "platform/platform.h"

namespace vellorin {

class clsRegistryAgent;

class Operations {
public:
    Operations(platform::Platform& platform, UserDialogs& dialogs, OperationHost& host);
    ~Operations();

    // cmdBackRest_Click: the restore when `caption` is exactly "&Restore now", the backup for
    // every other caption. Returns what the operation came to, also kept as lastResult(). A
    // click while an operation runs starts nothing and returns a refusal, leaving lastResult().
    OperationResult actionClicked(std::string_view caption);

    bool running() const { return running_; }

    // What the last operation that ran came to; a refusal before any operation ran.
    const OperationResult& lastResult() const { return lastResult_; }

    // The file methods the window shares with the operations (and the new-folder dialog).
    FileMethods& fileMethods() { return fileMethods_; }

private:
    platform::Platform& platform_;
    UserDialogs& dialogs_;
    OperationHost& host_;
    FileMethods fileMethods_;
    std::unique_ptr<clsRegistryAgent> registryAgent_;  // the last backup's, kept until the next
    bool running_ = false;
    OperationResult lastResult_;
};

}  // namespace vellorin
