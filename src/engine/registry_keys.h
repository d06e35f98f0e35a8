// Every registry key and value name the program reads or writes, all below HKEY_LOCAL_MACHINE.
//
// Key names are matched without regard to case, so one spelling serves the writer and the
// readers alike.
#pragma once

namespace vellorin {

// ICQ's application-path registration, written by ICQ's installer and only read here: its value
// kPathValue holds ICQ's folder.
inline constexpr const char* kIcqAppPathsKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ICQ.exe";

// The two remembered locations of the last backup, written at the start of every backup, each
// in its value kPathValue: the backup set folder, and the save folder it was created in.
inline constexpr const char* kBackupSetKey = "Software\\Tarnwick Software\\Vellorin\\Back up";
inline constexpr const char* kSaveFolderKey = "Software\\Tarnwick Software\\Vellorin\\Restore";

// The value holding a folder in each of the keys above.
inline constexpr const char* kPathValue = "Path";

// Where the About window finds the system information tool: the program's path in the first
// key's value, else the folder in the second key's value.
inline constexpr const char* kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSysInfoValue = "PATH";
inline constexpr const char* kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kSysInfoLocationValue = "MSINFO";

}  // namespace vellorin
