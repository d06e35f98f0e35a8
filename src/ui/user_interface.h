// The windows' side of the user-dialog seam: message boxes, beep and pending events (from
// UserDialogs), and modal windows, so a test can drive a modal dialog without blocking.
#pragma once

#include "engine/user_dialogs.h"

class QDialog;

namespace vellorin::ui {

class UserInterface : public virtual UserDialogs {
public:
    // Shows `dialog` modally and returns when it is closed, with its result code.
    virtual int execModal(QDialog& dialog) = 0;
};

// The real seam: QMessageBox with the box's icon, buttons, default button and title (a carriage
// return in the text becomes a line break on screen), QApplication::beep, processEvents, exec.
class QtUserInterface : public UserInterface {
public:
    MessageAnswer showMessage(const MessageBox& box) override;
    void beep() override;
    void processPendingEvents() override;
    int execModal(QDialog& dialog) override;
};

}  // namespace vellorin::ui
