#include "ui/help_text_window.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/dialog_font.h"
#include "ui/help_texts.h"
#include "ui/twip_geometry.h"
#include "ui/user_click.h"
#include "ui/windows_system_colors.h"

namespace vellorin::ui {

// QT_TRANSLATE_NOOP only marks the caption for translation; the lookup is the constructor's tr(),
// so the context named here must stay that class's. The side margins are even: 120 + 5655 = 5775,
// which is 120 short of the width 5895.
const HelpTextLayout kHelpBackupLayout{
    .windowName = "frmHelpBackup",
    .caption = QT_TRANSLATE_NOOP("vellorin::ui::HelpTextWindow",
                                 "How to Back up your ICQ Contact List and Bookmarks"),
    .width = 5895,
    .height = 3720,
    .text = {120, 0, 5655, 3015},
    .buttonName = "cmdClose",
    .button = {120, 3240, 5655, 375},
    .arrowOverText = true,
    .arrowOverWindow = false,
    .ownWindow = true,
    .body = kBackupInstructions,
};

// The text starts 120 twips down and ends at 120 + 3015 = 3135, which leaves 105 above the button
// at 3240.
const HelpTextLayout kHelpRestoreLayout{
    .windowName = "frmHelpRestore",
    .caption = QT_TRANSLATE_NOOP("vellorin::ui::HelpTextWindow",
                                 "How to Restore your ICQ Contact List and Bookmarks"),
    .width = 5895,
    .height = 3720,
    .text = {120, 120, 5655, 3015},
    .buttonName = "Command1",
    .button = {120, 3240, 5655, 375},
    .arrowOverText = true,
    .arrowOverWindow = false,
    .ownWindow = true,
    .body = kRestoreInstructions,
};

const HelpTextLayout kHelpMeLayout{
    .windowName = "frmHelpMe",
    .caption = QT_TRANSLATE_NOOP("vellorin::ui::HelpTextWindow", "You can help me!"),
    .width = 4830,
    .height = 3720,
    .text = {120, 120, 4575, 3015},
    .buttonName = "cmdClose",
    .button = {120, 3240, 4575, 375},
    .arrowOverText = false,
    .arrowOverWindow = true,
    .ownWindow = false,
    .body = kSupportRequest,
};

namespace {

Qt::WindowFlags windowFlagsFor(const HelpTextLayout& layout) {
    // CustomizeWindowHint switches off the default title bar hints, so the window gets just those
    // listed here.
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    // A Qt::Window keeps its own task bar entry although it has an owner; a dialog does not.
    if (layout.ownWindow)
        return flags | Qt::Window | Qt::WindowMinimizeButtonHint;
    return flags | Qt::Dialog;
}

}  // namespace

HelpTextWindow::HelpTextWindow(const HelpTextLayout& layout, QWidget* owner) : QDialog(owner) {
    setObjectName(layout.windowName);
    setFont(dialogFont());
    setWindowTitle(tr(layout.caption));
    setWindowFlags(windowFlagsFor(layout));
    setFixedSize(twipSize(*this, layout.width, layout.height));
    if (layout.arrowOverWindow)
        setCursor(Qt::ArrowCursor);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setAccessibleName(tr(layout.caption));
    Text1->setReadOnly(true);
    // Selected with the mouse (or Ctrl+A) and copied, and without a text cursor: the keys scroll
    // the text instead of moving a cursor the user cannot see.
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The text's own line breaks are the only ones.
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, systemColor(SystemColor::Menu));
    Text1->setPalette(palette);
    if (layout.arrowOverText)
        Text1->viewport()->setCursor(Qt::ArrowCursor);
    Text1->setPlainText(tr(layout.body));
    placeAt(*Text1, layout.text.left, layout.text.top, layout.text.width, layout.text.height);

    closeButton_ = new QPushButton(tr("Close"), this);
    closeButton_->setObjectName(layout.buttonName);
    // Not a default button: Enter in the text must not close the window.
    closeButton_->setAutoDefault(false);
    placeAt(*closeButton_, layout.button.left, layout.button.top, layout.button.width,
            layout.button.height);
    onUserClick(closeButton_, this, [this] { closeButton_Click(); });

    Text1->setFocus();
    if (owner != nullptr) {
        move(owner->frameGeometry().center() - rect().center());
    }
}

void HelpTextWindow::closeButton_Click() {
    // QDialog answers a close by rejecting, which also ends exec() when the window is modal.
    close();
}

void HelpTextWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        // Accepted without any action, since QDialog would reject and close on Esc.
        case Qt::Key_Escape:
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With auto-default off the button leaves Enter to the dialog, so its click is made
            // here.
            if (focusWidget() == closeButton_)
                closeButton_->click();
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace vellorin::ui
