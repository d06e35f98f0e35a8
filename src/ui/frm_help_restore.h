// The restore instructions: a modeless window of its own (minimise box, task bar entry) that
// stays open while the main window is used and changes mode.
#pragma once

#include "ui/help_text_window.h"

namespace vellorin::ui {

class frmHelpRestore : public HelpTextWindow {
    Q_OBJECT
public:
    explicit frmHelpRestore(QWidget* owner);

    void Command1_Click();
};

}  // namespace vellorin::ui
