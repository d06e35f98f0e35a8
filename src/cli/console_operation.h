// A backup or a restore run from the command line: the same engine as the window's, on the
// folders and the selection the command line gives, with every box printed as one line on
// standard error and the outcome as the exit status.
#pragma once

#include <atomic>
#include <istream>
#include <ostream>

#include "cli/command_line.h"
#include "platform/platform.h"

namespace vellorin::cli {

// Where the operation talks to the user.
struct Terminal {
    std::istream& in;
    std::ostream& err;
    bool inIsTerminal;   // the restore's confirmation may be asked
    bool errIsTerminal;  // the progress line is drawn
};

// Runs the command of `line` (Backup or Restore) on `platform` and returns its exit status
// from the engine's outcome: 0 everything copied and flushed, 1 something not copied (or
// interrupted through `stop`), 3 refused: a folder that is not there, or the engine's own
// refusals (no Icq.exe, no set, nothing selected, no release, Windows programs running, the
// confirmation not given). The operation runs on a thread of its own; the calling thread shows
// its boxes and its progress.
int runOperation(const CommandLine& line, platform::Platform& platform, Terminal terminal,
                 const std::atomic<bool>& stop);

}  // namespace vellorin::cli
