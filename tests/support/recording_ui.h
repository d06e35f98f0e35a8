// The windows' user-dialog seam for tests: records boxes (RecordingDialogs) and modal windows.
//
// A modal window is not run in a nested event loop: the next scripted action gets the dialog
// (fill in a field, click a button) and execModal returns the dialog's result afterwards. With
// no action scripted the dialog is closed with Rejected, as the close box would.
#pragma once

#include <QDialog>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "recording_dialogs.h"
#include "ui/user_interface.h"

namespace vellorin::testing {

class RecordingUi : public ui::UserInterface, public RecordingDialogs {
public:
    int execModal(QDialog& dialog) override {
        modals.push_back(dialog.objectName().toStdString());
        events.push_back("modal:" + modals.back());
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        if (modalScript.empty()) {
            dialog.reject();
        } else {
            std::function<void(QDialog&)> action = std::move(modalScript.front());
            modalScript.pop_front();
            action(dialog);
        }
        return dialog.result();
    }

    // Queues what the next modal window's user does.
    void onModal(std::function<void(QDialog&)> action) { modalScript.push_back(std::move(action)); }

    std::vector<std::string> modals;  // objectName of each modal window shown, in order
    std::deque<std::function<void(QDialog&)>> modalScript;
};

}  // namespace vellorin::testing
