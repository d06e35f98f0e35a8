#include "ui/frm_help_me.h"

#include <QPushButton>

#include "ui/help_texts.h"

namespace vellorin::ui {

namespace {

constexpr HelpTextLayout kLayout{
    "frmHelpMe",
    "You can help me!",
    4830, 3720,
    120, 120, 4575, 3015,
    "cmdClose",
    120, 3240, 4575, 375,
    false,
    false,
};

}  // namespace

frmHelpMe::frmHelpMe(QWidget* owner)
    : HelpTextWindow(kLayout, QString::fromUtf8(kSupportRequest), owner)
{
    connect(&closeButton(), &QPushButton::clicked, this, &frmHelpMe::cmdClose_Click);
    setCursor(Qt::ArrowCursor);
}

void frmHelpMe::cmdClose_Click() { close(); }

}  // namespace vellorin::ui
