// The window's seams as an operation on a thread of its own sees them.
//
// Every call is carried out on the interface thread while the operation waits for its result, so
// boxes and captions come in the order the operation makes them and a box holds the operation
// until it is answered. The folders and the selection are those the window showed when the
// operation started. closeRequested() is the window's answer as last seen on the interface
// thread: renewed after every call carried out there and whenever that thread handles events.
// Once the window is closing no box is shown any more: showMessage then throws
// OperationAbandoned, and so does a box that the closing window took down, so the operation
// ends quietly.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>

#include "engine/interface_thread.h"
#include "engine/operation_host.h"
#include "engine/user_dialogs.h"

namespace vellorin {

// Carries calls over to the interface thread and waits for them.
class InterfaceCalls {
public:
    // `afterEachCall` runs on the interface thread after every call, before the caller resumes.
    InterfaceCalls(InterfaceThread& thread, std::function<void()> afterEachCall)
        : thread_(thread), afterEachCall_(std::move(afterEachCall)) {}

    // Runs `call` on the interface thread and returns its result, or throws what it threw.
    template <typename Call>
    auto run(Call call) -> decltype(call()) {
        using Result = decltype(call());
        auto task = std::make_shared<std::packaged_task<Result()>>(
            [this, call = std::move(call)]() mutable -> Result {
                // Runs when the call returns or throws, before the caller resumes.
                const AfterCall after{afterEachCall_};
                return call();
            });
        std::future<Result> result = task->get_future();
        thread_.post([task] { (*task)(); });
        return result.get();
    }

private:
    struct AfterCall {
        const std::function<void()>& run;
        ~AfterCall() { run(); }
    };

    InterfaceThread& thread_;
    std::function<void()> afterEachCall_;
};

class MarshalledDialogs : public UserDialogs {
public:
    MarshalledDialogs(InterfaceCalls& calls, UserDialogs& dialogs, const std::atomic<bool>& closing)
        : calls_(calls), dialogs_(dialogs), closing_(closing) {}

    MessageAnswer showMessage(const MessageBox& box) override;
    void beep() override;
    void processPendingEvents() override;

private:
    InterfaceCalls& calls_;
    UserDialogs& dialogs_;
    const std::atomic<bool>& closing_;
};

class MarshalledHost : public OperationHost {
public:
    // Reads the folders and the selection of `host`; runs on the interface thread.
    MarshalledHost(InterfaceCalls& calls, OperationHost& host, const std::atomic<bool>& closing);

    std::string icqFolder() const override { return icqFolder_; }
    std::string backupFolder() const override { return backupFolder_; }
    Selection selection() const override { return selection_; }
    std::string saveFolderToRemember() const override { return saveFolderToRemember_; }
    void setActionCaption(std::string_view caption) override;
    void resetIcqSideToDriveC() override;
    bool closeRequested() const override { return closing_.load(); }
    void showNotice(std::string_view text) override;
    bool unattended() const override { return unattended_; }

private:
    InterfaceCalls& calls_;
    OperationHost& host_;
    const std::atomic<bool>& closing_;
    std::string icqFolder_;
    std::string backupFolder_;
    Selection selection_;
    std::string saveFolderToRemember_;
    bool unattended_;
};

}  // namespace vellorin
