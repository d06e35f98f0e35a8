// What to copy and which release: "All above" stands for the three items. Each rule runs when a
// box's state changes, by the user or by another rule, so the rules nest; they are written so
// that the end result is the same either way.
#include <QCheckBox>
#include <QRadioButton>

#include "ui/frm_vellorin.h"

namespace vellorin::ui {

void frmVellorin::CheckItem_Click(QCheckBox& item) {
    if (!item.isChecked())
        Check4->setChecked(false);
    if (Check1->isChecked() && Check2->isChecked() && Check3->isChecked()) {
        Check4->setChecked(true);
    }
}

void frmVellorin::Check4_Click() {
    if (Check4->isChecked()) {
        Check1->setChecked(true);
        Check2->setChecked(true);
        Check3->setChecked(true);
    }
    if (!Check4->isChecked() && Check1->isChecked() && Check2->isChecked() && Check3->isChecked()) {
        Check1->setChecked(false);
        Check2->setChecked(false);
        Check3->setChecked(false);
    }
}

void frmVellorin::resetSelection() {
    for (QCheckBox* box : {Check1, Check2, Check3, Check4})
        box->setChecked(false);
    // An exclusive option cannot be cleared while it is the chosen one.
    for (QRadioButton* release : {Option1, Option2, Option5}) {
        release->setAutoExclusive(false);
        release->setChecked(false);
        release->setAutoExclusive(true);
    }
}

}  // namespace vellorin::ui
