// Counting a host folder's files for progress: one pass over the folder through its descriptor,
// cheap enough to run before every copy.
#pragma once

#include <filesystem>

#include "platform/file_system.h"

namespace vellorin::platform {

// The regular files directly in `folder` (links followed) whose names do not start with "."
// and the sum of their sizes. A folder that cannot be read tallies nothing. Never throws.
FolderTally tallyRegularFiles(const std::filesystem::path& folder);

}  // namespace vellorin::platform
