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
    std::ostream& out;   // what a command reports as its result (list's table, verify's findings)
};

// Runs the command of `line` (Backup, Restore, Verify or List) on `platform` and returns its
// exit status. A backup's or a restore's comes from the engine's outcome: 0 everything copied
// and flushed, 1 something not copied, 3 refused: a folder that is not there, or the engine's
// own refusals (no Icq.exe, no set, nothing selected, no release, Windows programs running, the
// confirmation not given, a set that may be incomplete). The operation runs on a thread of its
// own; the calling thread shows its boxes and its progress.
//
// `stopSignal` is the signal that asked the run to stop (0 while none did). The copy then ends
// between two files and the run with 128 + the signal; a stop at a question ends it the same way
// with nothing done. A stop that comes while the copies are being flushed waits for the flush,
// and the run ends as the operation did.
int runOperation(const CommandLine& line, platform::Platform& platform, Terminal terminal,
                 const std::atomic<int>& stopSignal);

}  // namespace vellorin::cli
