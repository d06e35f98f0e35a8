// The main window as the operations see it, when there is no window: the folders and the
// selection come from the command line, the action button's captions go to the progress line,
// and a request to stop (Ctrl+C) ends the copy between two files as closing the window does.
#pragma once

#include <atomic>
#include <string>

#include "cli/progress_line.h"
#include "engine/operation_host.h"

namespace vellorin::cli {

class CommandHost : public OperationHost {
public:
    CommandHost(std::string icqFolder, std::string backupFolder, Selection selection,
                ProgressLine& progress, const std::atomic<bool>& stopRequested);

    std::string icqFolder() const override { return icqFolder_; }
    std::string backupFolder() const override { return backupFolder_; }
    Selection selection() const override { return selection_; }
    void setActionCaption(std::string_view caption) override;
    void resetIcqSideToDriveC() override;
    bool closeRequested() const override { return stopRequested_.load(); }
    // A line on standard error, after the progress line is cleared.
    void showNotice(std::string_view text) override;
    bool unattended() const override { return true; }

private:
    std::string icqFolder_;
    std::string backupFolder_;
    Selection selection_;
    ProgressLine& progress_;
    const std::atomic<bool>& stopRequested_;
};

}  // namespace vellorin::cli
