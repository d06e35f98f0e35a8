#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include "ui/user_interface.h"

namespace vellorin::ui {

namespace {

QMessageBox::Icon iconFor(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// The program's texts break lines with a lone carriage return; the screen needs a line feed.
QString screenText(const std::string& text) {
    QString result = QString::fromStdString(text);
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

}  // namespace

MessageAnswer QtUserInterface::showMessage(const MessageBox& box) {
    const bool withCancel = box.buttons == MessageButtons::OkCancel;
    QMessageBox dialog(iconFor(box.icon), QString::fromStdString(box.title), screenText(box.text),
                       withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                       QApplication::activeWindow());
    // The buttons in the program's language, as the texts that name them ("click ''Cancel''")
    // have it, whether or not Qt's own catalogue for that language is installed.
    dialog.button(QMessageBox::Ok)->setText(QCoreApplication::translate("MessageBox", "OK"));
    if (withCancel)
        dialog.button(QMessageBox::Cancel)
            ->setText(QCoreApplication::translate("MessageBox", "Cancel"));
    // Paths and names in the texts are shown as they are, never read as markup.
    dialog.setTextFormat(Qt::PlainText);
    const bool cancelIsDefault = withCancel && box.defaultButton == MessageAnswer::Cancel;
    dialog.setDefaultButton(cancelIsDefault ? QMessageBox::Cancel : QMessageBox::Ok);
    // Esc and the close box answer Cancel when there is one, else OK.
    dialog.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::Ok);
    dialog.exec();
    return dialog.clickedButton() == dialog.button(QMessageBox::Cancel) ? MessageAnswer::Cancel
                                                                        : MessageAnswer::Ok;
}

void QtUserInterface::beep() {
    QApplication::beep();
}

void QtUserInterface::processPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int QtUserInterface::execModal(QDialog& dialog) {
    return dialog.exec();
}

}  // namespace vellorin::ui
