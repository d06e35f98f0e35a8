/*
 * Shows the back-up instructions by handing a fixed layout and the text to HelpTextWindow, which
 * supplies the close button.
 */
#include "ui/frm_help_backup.h"

#include <QPushButton>

#include "ui/help_texts.h"

namespace vellorin::ui {

namespace {

constexpr HelpTextLayout kLayout{
    .windowName = "frmHelpBackup",
    .caption = "How to Back up your ICQ Contact List and Bookmarks",
    .width = 5895,
    .height = 3720,
    .text = {120, 0, 5655, 3015},
    .buttonName = "cmdClose",
    .button = {120, 3240, 5655, 375},
    .arrowOverText = true,
    .ownWindow = true,
};

}  // namespace

frmHelpBackup::frmHelpBackup(QWidget* owner)
    : HelpTextWindow(kLayout, QString::fromUtf8(kBackupInstructions), owner) {
    // The button comes from the base class, so it is connected here, after the base constructor
    // has run.
    connect(&closeButton(), &QPushButton::clicked, this, &frmHelpBackup::cmdClose_Click);
}

void frmHelpBackup::cmdClose_Click() {
    close();
}

}  // namespace vellorin::ui
