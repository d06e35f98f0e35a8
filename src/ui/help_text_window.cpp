#include "ui/help_text_window.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/dialog_font.h"
#include "ui/twip_geometry.h"
#include "ui/windows_system_colors.h"

namespace vellorin::ui {

namespace {

Qt::WindowFlags windowFlagsFor(const HelpTextLayout& layout) {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    // A Qt::Window keeps its own task bar entry although it has an owner; a dialog does not.
    if (layout.ownWindow)
        return flags | Qt::Window | Qt::WindowMinimizeButtonHint;
    return flags | Qt::Dialog;
}

}  // namespace

HelpTextWindow::HelpTextWindow(const HelpTextLayout& layout, const QString& text, QWidget* owner)
    : QDialog(owner) {
    setObjectName(layout.windowName);
    setFont(dialogFont());
    setWindowTitle(layout.caption);
    setWindowFlags(windowFlagsFor(layout));
    setFixedSize(twipSize(*this, layout.width, layout.height));

    Text1_ = new QPlainTextEdit(this);
    Text1_->setObjectName("Text1");
    Text1_->setAccessibleName(layout.caption);
    Text1_->setReadOnly(true);
    Text1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = Text1_->palette();
    palette.setColor(QPalette::Base, systemColor(SystemColor::Menu));
    Text1_->setPalette(palette);
    if (layout.arrowOverText)
        Text1_->viewport()->setCursor(Qt::ArrowCursor);
    Text1_->setPlainText(text);
    placeAt(*Text1_, layout.text.left, layout.text.top, layout.text.width, layout.text.height);

    closeButton_ = new QPushButton("Close", this);
    closeButton_->setObjectName(layout.buttonName);
    // Not a default button: Enter in the text must not close the window.
    closeButton_->setAutoDefault(false);
    placeAt(*closeButton_, layout.button.left, layout.button.top, layout.button.width,
            layout.button.height);

    Text1_->setFocus();
    if (owner != nullptr) {
        move(owner->frameGeometry().center() - rect().center());
    }
}

void HelpTextWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (focusWidget() == closeButton_)
                closeButton_->click();
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace vellorin::ui
