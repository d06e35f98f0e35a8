// `vellorin verify --from SET`: every file of the set read back from its medium against the
// set's checksum file, and what is damaged, missing, unreadable, not listed or older than the
// rest named one per line on standard output. --items and --release narrow it to those numbered
// folders (all five by default; every release's contact lists when no release is given). With
// --against-icq the set is also compared with the ICQ folder: which files differ, and which are
// newer there.
#pragma once

#include <atomic>

#include "cli/command_line.h"
#include "cli/console_operation.h"
#include "platform/platform.h"

namespace vellorin::cli {

// 0 when the set is whole: verified, every file checked found as listed, nothing marked older;
// 1 otherwise, also for a set that cannot be verified (no current checksum file); 3 when the
// folder is not there or is no set, or the ICQ folder for --against-icq is not there.
int verifySetCommand(const CommandLine& line, platform::Platform& platform, Terminal terminal);

}  // namespace vellorin::cli
