// Removing a folder with everything in it, without ever following a symbolic link: a link met
// inside is removed as a link, and what it points to, wherever that is, stays untouched. A
// folder that is itself a link is not removed at all.
#pragma once

#include <filesystem>
#include <string>

namespace vellorin::platform {

// Removes the host folder `folder` and everything below it, hidden files too, at each level the
// files and links before the folders. Throws the
// RuntimeError of the first step that fails (75 when `folder` is a link or no folder); what was
// removed until then is gone.
void removeTree(const std::filesystem::path& folder);

// The same for the folder `name` in the open folder `parentFd`.
void removeTreeAt(int parentFd, const std::string& name);

}  // namespace vellorin::platform
