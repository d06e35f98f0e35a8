// Where the ICQ folder is, found the same way by the main window when it opens and by the
// command line when no folder is given: ICQ's application-path registration (the "Path" value
// under SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\ICQ.exe) and the folder it names.
// The search shows nothing itself; it says what it found and which boxes tell the user, and each
// side shows them in its own way.
#pragma once

#include <string>
#include <vector>

#include "engine/user_dialogs.h"
#include "platform/file_system.h"
#include "platform/registry.h"

namespace vellorin {

enum class IcqFolderFound {
    Folder,       // the registered folder is there
    Nothing,      // no registration, one too long, or a folder that is not there: the warning
    Unreachable,  // a registration on a drive that is not ready, or a bad name: no word of it
};

struct IcqFolderLocation {
    IcqFolderFound found = IcqFolderFound::Nothing;
    // Folder: the registered folder in the folder list's normal form. Unreachable: the
    // registration's text as it stands. Nothing: "c:\", where the ICQ side then stands.
    std::string folder;
    // The boxes to show, in order: the "Couldn't find ICQ" warning when nothing was found, and
    // "Error closing key." when the key failed to close.
    std::vector<MessageBox> boxes;
};

IcqFolderLocation locateIcqFolder(platform::Registry& registry, const platform::FileSystem& files);

}  // namespace vellorin
