#include "ui/frm_help_restore.h"

#include <QPushButton>

#include "ui/help_texts.h"

namespace vellorin::ui {

namespace {

constexpr HelpTextLayout kLayout{
    "frmHelpRestore",
    "How to Restore your ICQ Contact List and Bookmarks",
    5895, 3720,
    120, 120, 5655, 3015,
    "Command1",
    120, 3240, 5655, 375,
    true,
    true,
};

}  // namespace

frmHelpRestore::frmHelpRestore(QWidget* owner)
    : HelpTextWindow(kLayout, QString::fromUtf8(kRestoreInstructions), owner)
{
    connect(&closeButton(), &QPushButton::clicked, this, &frmHelpRestore::Command1_Click);
}

void frmHelpRestore::Command1_Click() { close(); }

}  // namespace vellorin::ui
