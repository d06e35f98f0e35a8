/*
 * Passes an operation's captions and notices to the progress line, and answers its question
 * whether to stop from the signal number and the phase of the watched progress.
 */
#include "cli/command_host.h"

#include <utility>

#include "cli/box_line.h"
#include "engine/captions.h"
#include "engine/file_names.h"

namespace vellorin::cli {

// progress and stopSignal are kept by reference, so both must outlive the host.
CommandHost::CommandHost(std::string icqFolder, std::string backupFolder, Selection selection,
                         ProgressLine& progress, const std::atomic<int>& stopSignal)
    : icqFolder_(std::move(icqFolder)),
      backupFolder_(std::move(backupFolder)),
      selection_(selection),
      progress_(progress),
      stopSignal_(stopSignal) {}

void CommandHost::setActionCaption(std::string_view caption) {
    // The mode captions come back when the operation ends; every other caption is a step.
    if (isModeCaption(caption))
        progress_.clear();
    else {
        begun_ = true;
        progress_.setStep(std::string(caption));
    }
}

bool CommandHost::closeRequested() const {
    if (stopSignal_.load() == 0)
        return false;
    // With no progress to watch, a signal counts at once.
    if (watched_ == nullptr)
        return true;
    using Phase = OperationProgress::Phase;
    // One snapshot serves all three comparisons, so the phase cannot change between them.
    const Phase phase = watched_->snapshot().phase;
    return phase == Phase::Idle || phase == Phase::Preparing || phase == Phase::Copying;
}

void CommandHost::showNotice(std::string_view text) {
    progress_.printLine("vellorin: " + escapedForLine(text));
}

void CommandHost::resetIcqSideToDriveC() {
    icqFolder_ = kDriveC;
}

}  // namespace vellorin::cli
