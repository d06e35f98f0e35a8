// The action button's work: the backup and the restore, and the registry agent the last backup
// used.
#pragma once

#include <memory>
#include <string_view>

#include "engine/file_methods.h"
#include "engine/operation_host.h"
#include "engine/user_dialogs.h"
#include "platform/platform.h"

namespace vellorin {

class clsRegistryAgent;

class Operations {
public:
    Operations(platform::Platform& platform, UserDialogs& dialogs, OperationHost& host);
    ~Operations();

    // cmdBackRest_Click: the restore when `caption` is exactly "&Restore now", the backup for
    // every other caption. A click while an operation runs starts nothing.
    void actionClicked(std::string_view caption);

    bool running() const { return running_; }

    // The file methods the window shares with the operations (and the new-folder dialog).
    FileMethods& fileMethods() { return fileMethods_; }

private:
    platform::Platform& platform_;
    UserDialogs& dialogs_;
    OperationHost& host_;
    FileMethods fileMethods_;
    std::unique_ptr<clsRegistryAgent> registryAgent_;  // the last backup's, kept until the next
    bool running_ = false;
};

}  // namespace vellorin
