// How a backup or a restore run from the command line ended, and the exit status that says so.
//
// The outcome is read from what the user would have seen in the window: whether the operation
// got past its checks (it then shows a progress caption) and which boxes it showed.
#pragma once

#include <vector>

#include "cli/exit_status.h"
#include "engine/user_dialogs.h"

namespace vellorin::cli {

enum class OperationOutcome {
    Completed,   // everything copied and on the disk: the closing box, and no failure before it
    Incomplete,  // it ran, but a file was not copied, a step failed, or the flush failed
    Refused,     // a check or the confirmation stopped it before anything was copied
    Abandoned,   // it was interrupted between two files
};

struct OperationTrace {
    bool started = false;           // a progress caption was shown: the checks had passed
    bool interrupted = false;       // the user asked it to stop
    std::vector<MessageBox> boxes;  // the boxes shown after the start
};

// Abandoned when it was interrupted; Refused when it never started; otherwise Completed only
// when, after the start, it showed its closing (information) box and no critical or warning box
// (a per-file "Error copying the file ..." box, a failure, an incomplete closing box).
OperationOutcome outcomeOf(const OperationTrace& trace);

ExitStatus exitStatusFor(OperationOutcome outcome);

}  // namespace vellorin::cli
