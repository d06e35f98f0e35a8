/*
 * Carries an operation's dialog and window calls over to the interface thread, each holding the
 * operation until it has returned. MarshalledHost answers for folders and selection from members
 * filled at construction, so only captions, notices and the drive reset cross over.
 */
#include "engine/marshalled_seams.h"

#include "engine/file_methods.h"

namespace vellorin {

MessageAnswer MarshalledDialogs::showMessage(const MessageBox& box) {
    if (closing_)
        throw OperationAbandoned{};
    // `box` can be captured by reference because run comes back only after the call has ended.
    const MessageAnswer answer = calls_.run([this, &box] { return dialogs_.showMessage(box); });
    // run's after-call hook has already renewed the flag, so an answer given while the window
    // closed is dropped.
    if (closing_)
        throw OperationAbandoned{};
    return answer;
}

void MarshalledDialogs::beep() {
    calls_.run([this] { dialogs_.beep(); });
}

void MarshalledDialogs::processPendingEvents() {
    calls_.run([this] { dialogs_.processPendingEvents(); });
}

MarshalledHost::MarshalledHost(InterfaceCalls& calls, OperationHost& host,
                               const std::atomic<bool>& closing)
    : calls_(calls),
      host_(host),
      closing_(closing),
      icqFolder_(host.icqFolder()),
      backupFolder_(host.backupFolder()),
      selection_(host.selection()),
      saveFolderToRemember_(host.saveFolderToRemember()),
      unattended_(host.unattended()) {}

void MarshalledHost::setActionCaption(std::string_view caption) {
    calls_.run([this, caption] { host_.setActionCaption(caption); });
}

void MarshalledHost::showNotice(std::string_view text) {
    calls_.run([this, text] { host_.showNotice(text); });
}

void MarshalledHost::resetIcqSideToDriveC() {
    calls_.run([this] { host_.resetIcqSideToDriveC(); });
}

}  // namespace vellorin
