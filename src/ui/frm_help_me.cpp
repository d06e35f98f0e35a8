/*
 * Shows the request for support by handing a fixed layout and its text to HelpTextWindow, and
 * closes on its button.
 */
#include "ui/frm_help_me.h"

#include <QPushButton>

#include "ui/help_texts.h"

namespace vellorin::ui {

namespace {

constexpr HelpTextLayout kLayout{
    .windowName = "frmHelpMe",
    .caption = "You can help me!",
    .width = 4830,
    .height = 3720,
    .text = {120, 120, 4575, 3015},
    .buttonName = "cmdClose",
    .button = {120, 3240, 4575, 375},
    .arrowOverText = false,
    .ownWindow = false,
};

}  // namespace

frmHelpMe::frmHelpMe(QWidget* owner)
    : HelpTextWindow(kLayout, QString::fromUtf8(kSupportRequest), owner) {
    connect(&closeButton(), &QPushButton::clicked, this, &frmHelpMe::cmdClose_Click);
    // A cursor set on the window also applies to child widgets that set none of their own.
    setCursor(Qt::ArrowCursor);
}

void frmHelpMe::cmdClose_Click() {
    close();
}

}  // namespace vellorin::ui
