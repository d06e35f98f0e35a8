#include "cli/command_host.h"

#include <utility>

#include "engine/captions.h"
#include "engine/file_names.h"

namespace vellorin::cli {

CommandHost::CommandHost(std::string icqFolder, std::string backupFolder, Selection selection,
                         ProgressLine& progress, const std::atomic<bool>& stopRequested)
    : icqFolder_(std::move(icqFolder)),
      backupFolder_(std::move(backupFolder)),
      selection_(selection),
      progress_(progress),
      stopRequested_(stopRequested) {}

void CommandHost::setActionCaption(std::string_view caption) {
    // The mode captions come back when the operation ends; every other caption is a step.
    if (isModeCaption(caption))
        progress_.clear();
    else
        progress_.setStep(std::string(caption));
}

void CommandHost::resetIcqSideToDriveC() {
    icqFolder_ = kDriveC;
}

}  // namespace vellorin::cli
