// The main window as the operations see it, when there is no window: the folders and the
// selection come from the command line, the action button's captions go to the progress line,
// and a request to stop (Ctrl+C, SIGTERM) ends the copy between two files as closing the window
// does.
#pragma once

#include <atomic>
#include <string>
#include <utility>

#include "cli/progress_line.h"
#include "engine/operation_host.h"
#include "engine/operation_progress.h"

namespace vellorin::cli {

class CommandHost : public OperationHost {
public:
    CommandHost(std::string icqFolder, std::string backupFolder, Selection selection,
                ProgressLine& progress, const std::atomic<int>& stopSignal);

    std::string icqFolder() const override { return icqFolder_; }
    std::string backupFolder() const override { return backupFolder_; }
    Selection selection() const override { return selection_; }
    std::string saveFolderToRemember() const override {
        return rememberedSaveFolder_.empty() ? backupFolder_ : rememberedSaveFolder_;
    }
    void setActionCaption(std::string_view caption) override;
    void resetIcqSideToDriveC() override;

    // The progress of the running operation, whose phase says when the copies are done.
    void watchProgress(const OperationProgress* progress) { watched_ = progress; }

    // True once the operation began its work (its first step caption): before, it changed
    // nothing.
    bool begun() const { return begun_; }

    // A backup into a generation's folder remembers the folder the user gave, which holds it.
    void rememberSaveFolder(std::string folder) { rememberedSaveFolder_ = std::move(folder); }
    // A stop asked for once the copies are done is not passed on: the flush, whatever follows it
    // and the closing box come all the same, so that the run reports the set as it is.
    bool closeRequested() const override;
    // A line on standard error, after the progress line is cleared.
    void showNotice(std::string_view text) override;
    bool unattended() const override { return true; }

private:
    std::string icqFolder_;
    std::string backupFolder_;
    Selection selection_;
    std::string rememberedSaveFolder_;  // empty: the backup folder
    bool begun_ = false;
    const OperationProgress* watched_ = nullptr;
    ProgressLine& progress_;
    const std::atomic<int>& stopSignal_;  // the signal that asked to stop, 0 while none did
};

}  // namespace vellorin::cli
