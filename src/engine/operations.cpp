#include "engine/operations.h"

#include "engine/backup_operation.h"
#include "engine/captions.h"
#include "engine/restore_operation.h"
#include "registry_agent/cls_registry_agent.h"

namespace vellorin {

namespace {

// Marks an operation as running for as long as it lasts, also when it ends by an exception.
class RunningFlag {
public:
    explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningFlag() { flag_ = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace

Operations::Operations(platform::Platform& platform, UserDialogs& dialogs, OperationHost& host)
    : platform_(platform),
      dialogs_(dialogs),
      host_(host),
      fileMethods_(platform.files, dialogs, [this] { return host_.closeRequested(); }) {}

Operations::~Operations() = default;

OperationResult Operations::actionClicked(std::string_view caption) {
    // A click from the pending events of a running copy starts nothing.
    if (running_)
        return {};
    RunningFlag running(running_);
    const OperationContext context{platform_, dialogs_, host_, fileMethods_};
    try {
        lastResult_ = caption == kRestoreNowCaption ? runRestore(context)
                                                    : runBackup(context, registryAgent_);
    } catch (const OperationAbandoned&) {
        // The window is closing: the operation ends quietly between two files.
        lastResult_ = OperationResult();
        lastResult_.outcome = OperationOutcome::Abandoned;
    }
    return lastResult_;
}

}  // namespace vellorin
