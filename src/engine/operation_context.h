// What a backup or a restore works with: the platform, the user-dialog seam, the main window as
// the operations see it, the file methods, and where its progress is told (when anywhere).
#pragma once

#include <string>
#include <vector>

#include "engine/file_methods.h"
#include "engine/operation_host.h"
#include "engine/operation_progress.h"
#include "engine/user_dialogs.h"
#include "platform/platform.h"
#include "platform/runtime_error.h"

namespace vellorin {

struct OperationContext {
    platform::Platform& platform;
    UserDialogs& dialogs;
    OperationHost& host;
    FileMethods& fileMethods;
    OperationProgress* progress = nullptr;
};

// The copying begins: the progress's totals are the files of `sourceFolders`.
inline void announceCopies(const OperationContext& context,
                           const std::vector<std::string>& sourceFolders) {
    if (context.progress != nullptr)
        context.progress->beginCopies(context.platform.files, sourceFolders);
}

// The copying is done; the flush begins.
inline void announceFlush(const OperationContext& context) {
    if (context.progress != nullptr)
        context.progress->beginFlush();
}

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

// Makes everything the operation copied below `target` reach the disk. Any failure of the flush
// is a device I/O error (57): the data may not be on the medium, whatever the reason.
inline void flushTarget(platform::FileSystem& files, const std::string& target) {
    try {
        files.flushToDisk(target);
    } catch (const platform::RuntimeError&) {
        throw platform::RuntimeError(platform::err::kDeviceIo);
    }
}

}  // namespace vellorin
