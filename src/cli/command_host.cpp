#include "cli/command_host.h"

#include <utility>

namespace vellorin::cli {

namespace {

constexpr const char* kBackUpCaption = "&Back up now";
constexpr const char* kRestoreCaption = "&Restore now";

}  // namespace

CommandHost::CommandHost(std::string icqFolder, std::string backupFolder, Selection selection,
                         ProgressLine& progress, const std::atomic<bool>& stopRequested)
    : icqFolder_(std::move(icqFolder)),
      backupFolder_(std::move(backupFolder)),
      selection_(selection),
      progress_(progress),
      stopRequested_(stopRequested) {}

void CommandHost::setActionCaption(std::string_view caption) {
    // The mode captions come back when the operation ends; every other caption is a step.
    if (caption == kBackUpCaption || caption == kRestoreCaption) {
        progress_.clear();
        return;
    }
    if (!started_ && onStart_)
        onStart_();
    started_ = true;
    progress_.setStep(std::string(caption));
}

const char* CommandHost::actionCaption(bool restore) {
    return restore ? kRestoreCaption : kBackUpCaption;
}

}  // namespace vellorin::cli
