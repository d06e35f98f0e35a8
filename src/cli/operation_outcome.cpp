/*
 * Reduces the trace of a run to one outcome, and an outcome to the exit status.
 */
#include "cli/operation_outcome.h"

#include <algorithm>

namespace vellorin::cli {

OperationOutcome outcomeOf(const OperationTrace& trace) {
    // Tested before the start flag, so a run interrupted before its first caption counts as
    // Abandoned, not Refused.
    if (trace.interrupted)
        return OperationOutcome::Abandoned;
    if (!trace.started)
        return OperationOutcome::Refused;
    const auto shows = [&](MessageIcon icon) {
        return std::any_of(trace.boxes.begin(), trace.boxes.end(),
                           [icon](const MessageBox& box) { return box.icon == icon; });
    };
    // One failure box outweighs the closing one: an Exclamation followed by an Information gives
    // Incomplete, as does a started run that showed no box.
    const bool failed = shows(MessageIcon::Critical) || shows(MessageIcon::Exclamation);
    return !failed && shows(MessageIcon::Information) ? OperationOutcome::Completed
                                                      : OperationOutcome::Incomplete;
}

ExitStatus exitStatusFor(OperationOutcome outcome) {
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
