// The program's exit statuses, which scripts and timers read.
#pragma once

namespace vellorin::cli {

enum ExitStatus : int {
    kCompleted = 0,   // everything was copied and is on the disk; or the window closed normally
    kIncomplete = 1,  // the operation ran but something was not copied; no display or no prefix
    kWrongUsage = 2,  // the command line is wrong
    kRefused = 3,     // the operation refused to start (nothing selected, no ICQ, no set, ...)
};

}  // namespace vellorin::cli
