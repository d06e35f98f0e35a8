// Counting a host folder's files for progress: one pass over the folder and every folder below
// it through their descriptors, cheap enough to run before every copy.
#pragma once

#include <filesystem>

#include "platform/file_system.h"

namespace vellorin::platform {

// The regular files in `folder` and in the folders below it (links to files followed, links to
// folders not) whose names do not start with ".", and the sum of their sizes. A folder that
// cannot be read tallies nothing. Never throws.
FolderTally tallyRegularFiles(const std::filesystem::path& folder);

}  // namespace vellorin::platform
