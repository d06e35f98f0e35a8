// `vellorin backup --dry-run` and `vellorin restore --dry-run`: what the backup or the restore
// would make, replace and leave as it is, file by file on standard output, and which files of the
// ICQ folder are newer than the set's. Nothing is written, not even the registry; the checks of
// the operation come first, as their boxes.
#pragma once

#include <string>

#include "cli/command_line.h"
#include "cli/console_operation.h"
#include "engine/user_dialogs.h"
#include "platform/platform.h"

namespace vellorin::cli {

// 0 once told; 3 when a check of the operation fails (its box on standard error).
// `icqFolder` and `backupFolder` are the folders the operation would use.
int dryRun(const CommandLine& line, platform::Platform& platform, UserDialogs& dialogs,
           const std::string& icqFolder, const std::string& backupFolder, Terminal terminal);

}  // namespace vellorin::cli
