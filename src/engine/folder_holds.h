// One operation at a time per folder: a backup or a restore holds the ICQ folder and the set
// folder (platform::FolderHold) for its whole run, so that two of them, from two windows or a
// window and a timer, never write into one set or one ICQ folder at once. A folder that another
// operation holds is waited for up to ten seconds, the user told so once; then the operation is
// refused with a box that names the folder.
#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/operation_context.h"
#include "engine/user_dialogs.h"
#include "platform/file_system.h"

namespace vellorin {

inline constexpr std::chrono::seconds kFolderWait{10};

// Thrown when a folder stayed held by another operation for the whole wait.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(std::string folder);
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

struct FolderHolds {
    std::vector<std::unique_ptr<platform::FolderHold>> holds;
    bool waited = false;  // a notice said so: the caller puts its own caption back
};

// Holds each of `folders` in turn (every operation names the ICQ folder first, so that two never
// wait for each other). While one is held by another operation, shows a notice once and tries
// again until kFolderWait has passed; then throws FolderInUse naming it. Throws
// OperationAbandoned when the window closes meanwhile.
FolderHolds holdFolders(const OperationContext& context, const std::vector<std::string>& folders);

// "Folder in use": another back up or restore still uses `folder`.
MessageBox folderInUseBox(const std::string& folder);

}  // namespace vellorin
