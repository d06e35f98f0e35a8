#include "ui/frm_help_backup.h"

#include <QPushButton>

#include "ui/help_texts.h"

namespace vellorin::ui {

namespace {

constexpr HelpTextLayout kLayout{
    "frmHelpBackup",
    "How to Back up your ICQ Contact List and Bookmarks",
    5895, 3720,
    120, 0, 5655, 3015,
    "cmdClose",
    120, 3240, 5655, 375,
    true,
    true,
};

}  // namespace

frmHelpBackup::frmHelpBackup(QWidget* owner)
    : HelpTextWindow(kLayout, QString::fromUtf8(kBackupInstructions), owner)
{
    connect(&closeButton(), &QPushButton::clicked, this, &frmHelpBackup::cmdClose_Click);
}

void frmHelpBackup::cmdClose_Click() { close(); }

}  // namespace vellorin::ui
