// The main window's controls by what they are, for the tests that find them by their design
// names (docs/architecture.md lists every control with its role). Tables that mirror the
// window's design, such as its layout, keep the design names themselves.
#pragma once

namespace vellorin::testing {

// Start page.
inline constexpr const char* kStartPageFrame = "Frame5";
inline constexpr const char* kChooseBackupOption = "Option3";
inline constexpr const char* kChooseRestoreOption = "Option4";
inline constexpr const char* kCancelButton = "cmdCancel";
inline constexpr const char* kNextButton = "cmdNext";

// ICQ side.
inline constexpr const char* kIcqSideFrame = "Frame1";
inline constexpr const char* kIcqDrives = "Drive1";
inline constexpr const char* kIcqFolders = "Dir1";
inline constexpr const char* kIcqPathText = "Text1";
inline constexpr const char* kIcqStatusBackdrop = "Command1";
inline constexpr const char* kIcqStatusText = "Text3";

// Backup side.
inline constexpr const char* kBackupSideFrame = "Frame2";
inline constexpr const char* kBackupDrives = "Drive2";
inline constexpr const char* kBackupFolders = "Dir2";
inline constexpr const char* kBackupPathText = "Text2";
inline constexpr const char* kNewFolderButton = "cmdNewFolder";
inline constexpr const char* kBackupStatusText = "Text4";

// What to copy and the ICQ release.
inline constexpr const char* kSelectionFrame = "Frame3";
inline constexpr const char* kContactListsCheck = "Check1";
inline constexpr const char* kBookmarksCheck = "Check2";
inline constexpr const char* kUinsCheck = "Check3";
inline constexpr const char* kAllAboveCheck = "Check4";
inline constexpr const char* kIcq98aOption = "Option1";
inline constexpr const char* kIcq99aOption = "Option2";
inline constexpr const char* kIcq99bOption = "Option5";

// Actions and the File menu.
inline constexpr const char* kActionFrame = "Frame4";
inline constexpr const char* kActionButton = "cmdBackRest";
inline constexpr const char* kExitButton = "cmdExit";
inline constexpr const char* kBackupMenuEntry = "mnuBackup";
inline constexpr const char* kRestoreMenuEntry = "mnuRestore";
inline constexpr const char* kExitMenuEntry = "mnuExit";

}  // namespace vellorin::testing
