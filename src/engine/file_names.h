// Every fixed file and folder name the program looks for or creates.
#pragma once

namespace vellorin {

// The backup set: a folder of this name inside the save folder, marked as a backup set by the
// information file alone.
inline constexpr const char* kSetFolderName = "Vellorin";
inline constexpr const char* kInformationFileName = "Vellorin.txt";

// Inside a backup set: the SHA-256 of every file in its numbered folders, in the format of
// GNU sha256sum (see checksum_file.h).
inline constexpr const char* kChecksumFileName = "Vellorin.sha256";

// Inside a backup set after a backup that could not refresh every file: which files are older
// than the rest, and since when (see incomplete_set_mark.h).
inline constexpr const char* kIncompleteMarkName = "Vellorin.incomplete";

// Inside the ICQ folder while a restore puts a data folder's files in place (see
// pending_restore.h).
inline constexpr const char* kPendingRestoreMarkName = "Vellorin.pending";

// Inside a backup set while a backup into it has not finished (see backup_set.h).
inline constexpr const char* kUnfinishedMarkName = "Vellorin.unfinished";

// The program file whose presence marks a folder as ICQ's.
inline constexpr const char* kIcqProgramName = "Icq.exe";

// The system information tool's program, put behind the folder the registry names for it.
inline constexpr const char* kSysInfoProgram = "\\MSINFO32.EXE";

// Where a folder list goes when a remembered or registered folder cannot be used.
inline constexpr const char* kDriveC = "c:\\";

}  // namespace vellorin
