#include "engine/operations.h"

#include "engine/backup_operation.h"
#include "engine/restore_operation.h"
#include "registry_agent/cls_registry_agent.h"

namespace vellorin {

namespace {

// Marks an operation as running for as long as it lasts, also when it ends by an exception,
// and leaves its progress idle afterwards.
class RunningFlag {
public:
    RunningFlag(bool& flag, OperationProgress& progress) : flag_(flag), progress_(progress) {
        flag_ = true;
        progress_.start();
    }
    ~RunningFlag() {
        progress_.finish();
        flag_ = false;
    }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& flag_;
    OperationProgress& progress_;
};

}  // namespace

Operations::Operations(platform::Platform& platform, UserDialogs& dialogs, OperationHost& host,
                       InterfaceThread& interfaceThread)
    : platform_(platform),
      dialogs_(dialogs),
      host_(host),
      fileMethods_(platform.files, dialogs, [this] { return host_.closeRequested(); }),
      runner_(interfaceThread) {}

Operations::~Operations() = default;

OperationResult Operations::actionClicked(OperationKind operation) {
    // A click from the events handled while an operation runs starts nothing.
    if (running_)
        return {};
    RunningFlag running(running_, progress_);
    OperationResult result;
    runner_.run(dialogs_, host_, [&](UserDialogs& dialogs, OperationHost& host) {
        result = runOperation(operation, dialogs, host);
    });
    lastResult_ = result;
    return lastResult_;
}

// On the operation's own thread, with the window's seams carried over to the interface thread.
OperationResult Operations::runOperation(OperationKind operation, UserDialogs& dialogs,
                                         OperationHost& host) {
    FileMethods methods(
        platform_.files, dialogs, [&host] { return host.closeRequested(); }, &progress_);
    const OperationContext context{platform_, dialogs, host, methods, &progress_};
    try {
        return operation == OperationKind::Restore ? runRestore(context)
                                                   : runBackup(context, registryAgent_);
    } catch (const OperationAbandoned&) {
        // The window is closing: the operation ends quietly between two files.
        OperationResult abandoned;
        abandoned.outcome = OperationOutcome::Abandoned;
        return abandoned;
    }
}

}  // namespace vellorin
