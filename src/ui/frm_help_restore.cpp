/*
 * Supplies the shared help window with its layout and the UTF-8 restore instructions, and has its
 * single button close it.
 */
#include "ui/frm_help_restore.h"

#include <QPushButton>

#include "ui/help_texts.h"

namespace vellorin::ui {

namespace {

// The 120 margins on both sides make up the window's width: 120 + 5655 + 120 = 5895.
constexpr HelpTextLayout kLayout{
    .windowName = "frmHelpRestore",
    .caption = "How to Restore your ICQ Contact List and Bookmarks",
    .width = 5895,
    .height = 3720,
    .text = {120, 120, 5655, 3015},
    .buttonName = "Command1",
    .button = {120, 3240, 5655, 375},
    .arrowOverText = true,
    .ownWindow = true,
};

}  // namespace

frmHelpRestore::frmHelpRestore(QWidget* owner)
    : HelpTextWindow(kLayout, QString::fromUtf8(kRestoreInstructions), owner) {
    connect(&closeButton(), &QPushButton::clicked, this, &frmHelpRestore::Command1_Click);
}

void frmHelpRestore::Command1_Click() {
    close();
}

}  // namespace vellorin::ui
