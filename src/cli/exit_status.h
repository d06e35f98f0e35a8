// The program's exit statuses, which scripts and timers read, and the one each way a backup or
// a restore can end gives.
#pragma once

#include "engine/operation_result.h"

namespace vellorin::cli {

enum ExitStatus : int {
    kCompleted = 0,   // everything was copied and is on the disk; or the window closed normally
    kIncomplete = 1,  // the operation ran but something was not copied, or it was interrupted
    kWrongUsage = 2,  // the command line is wrong
    kRefused = 3,     // the operation refused to start (nothing selected, no ICQ, no set, ...)
};

// A run that a signal ended, as shells report one: 130 for Ctrl+C (SIGINT), 143 for SIGTERM.
constexpr int exitStatusForSignal(int signal) {
    return 128 + signal;
}

constexpr ExitStatus exitStatusFor(OperationOutcome outcome) {
    switch (outcome) {
        case OperationOutcome::Completed:
            return kCompleted;
        case OperationOutcome::Refused:
            return kRefused;
        case OperationOutcome::Incomplete:
        case OperationOutcome::Abandoned:
            break;
    }
    return kIncomplete;
}

}  // namespace vellorin::cli
