// `vellorin list --in FOLDER`: the backup sets in and below a folder, newest first, one line
// each on standard output: when it was made, whether it is whole, its items, the releases of its
// contact lists, its size, and the set folder to give restore or verify as --from.
#pragma once

#include "cli/command_line.h"
#include "cli/console_operation.h"
#include "platform/file_system.h"

namespace vellorin::cli {

// 0 once listed (also when there is no set, which standard error says); 3 when the folder is
// not there, said in one line on standard error.
int listSets(const CommandLine& line, const platform::FileSystem& files, Terminal terminal);

}  // namespace vellorin::cli
