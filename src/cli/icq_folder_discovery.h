// The ICQ folder as the main window finds it when it opens: ICQ's application-path
// registration (the "Path" value under SOFTWARE\Microsoft\Windows\CurrentVersion\App
// Paths\ICQ.exe), read the same way, and the folder it names in the folder list's normal form.
#pragma once

#include <string>

#include "engine/user_dialogs.h"
#include "platform/file_system.h"
#include "platform/registry.h"

namespace vellorin::cli {

// When the registration is missing, too long, or names a folder that is not there, the window's
// "Couldn't find ICQ" warning is shown and the result is "c:\", where the window's ICQ side then
// stands; a registration on a drive that is not ready gives "c:\" without a box, as in the
// window. A key that fails to close shows "Error closing key.".
std::string locateIcqFolder(platform::Registry& registry, const platform::FileSystem& files,
                            UserDialogs& dialogs);

}  // namespace vellorin::cli
