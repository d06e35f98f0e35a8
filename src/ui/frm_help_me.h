// The author's request for support: a small dialog without a task bar entry, shown modally.
#pragma once

#include "ui/help_text_window.h"

namespace vellorin::ui {

class frmHelpMe : public HelpTextWindow {
    Q_OBJECT
public:
    explicit frmHelpMe(QWidget* owner);

    void cmdClose_Click();
};

}  // namespace vellorin::ui
