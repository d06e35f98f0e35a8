// What a backup or a restore works with: the platform, the user-dialog seam, the main window as
// the operations see it, the file methods, and where its progress is told (when anywhere).
#pragma once

#include <string>

#include "engine/file_methods.h"
#include "engine/operation_host.h"
#include "engine/operation_progress.h"
#include "engine/user_dialogs.h"
#include "platform/platform.h"

namespace vellorin {

struct OperationContext {
    platform::Platform& platform;
    UserDialogs& dialogs;
    OperationHost& host;
    FileMethods& fileMethods;
    OperationProgress* progress = nullptr;
};

// The folders and the selection as they were when the operation started; the operation keeps
// them whatever the user does to the lists while it copies.
struct OperationInputs {
    std::string icqFolder;
    std::string backupFolder;
    Selection selection;
    std::string rememberedSaveFolder;  // the backup's save folder for the next start

    static OperationInputs readFrom(const OperationHost& host) {
        return {host.icqFolder(), host.backupFolder(), host.selection(),
                host.saveFolderToRemember()};
    }
};

}  // namespace vellorin
