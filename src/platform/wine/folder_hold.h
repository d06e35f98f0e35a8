// A folder held by one operation at a time: an exclusive flock on the folder's own descriptor,
// which adds nothing to the folder and ends with the process, however it ends.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/file_system.h"

namespace vellorin::platform {

// The hold of the host folder `folder`; nothing when another open description holds its lock
// (another operation, in this process or another). A folder that cannot be opened, or a file
// system without flock, gives a hold that holds nothing.
std::unique_ptr<FolderHold> tryHoldHostFolder(const std::filesystem::path& folder);

}  // namespace vellorin::platform
