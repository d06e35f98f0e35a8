/*
 * Turns the Help menu's clicks into one of three actions: a modeless instruction window, a modal
 * window or an address handed to the shell. The two instruction handlers first compare the current
 * action caption and may answer with a message instead; otherwise they share one helper, which
 * tracks each open window through a QPointer slot. Modal windows live on the handler's stack,
 * while the modeless ones belong to the main window and delete themselves on closing.
 */
#include "ui/help_menu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <string>

#include "engine/captions.h"
#include "ui/frm_about.h"
#include "ui/help_text_window.h"

namespace vellorin::ui {

namespace {

void showExclamation(UserDialogs& dialogs, const QString& text) {
    dialogs.showMessage({.text = text.toStdString(), .icon = MessageIcon::Exclamation});
}

// Shows the open window in front, or a new one that deletes itself when closed.
void showSingleInstance(QPointer<QWidget>& slot, QWidget& owner, const HelpTextLayout& layout) {
    // The QPointer turns null by itself once its window is deleted, so a closed window leads to a
    // new one below.
    if (slot) {
        if (slot->isMinimized())
            slot->showNormal();
        slot->raise();
        slot->activateWindow();
        return;
    }
    auto* window = new HelpTextWindow(layout, &owner);
    // Closing would otherwise only hide the window: the slot would stay set, and the next call
    // would raise a window nobody sees.
    window->setAttribute(Qt::WA_DeleteOnClose);
    slot = window;
    window->show();
}

}  // namespace

void openAddress(platform::Shell& shell, std::string_view address) {
    const QWidget* active = QApplication::activeWindow();
    const unsigned long long handle = active != nullptr ? active->winId() : 0;
    const std::string folder = QCoreApplication::applicationDirPath().toStdString();
    shell.ShellExecuteA(handle, "Open", address, nullptr, folder, platform::SW_SHOWNORMAL);
}

HelpMenu::HelpMenu(UiContext& context, QWidget& mainWindow, std::function<QString()> modeCaption)
    : context_(context), mainWindow_(mainWindow), modeCaption_(std::move(modeCaption)) {}

HelpMenu::~HelpMenu() = default;

void HelpMenu::mnuHowBackup_Click() {
    if (modeCaption_() == QString::fromStdString(restoreNowCaption())) {
        showExclamation(context_.ui,
                        tr("How to back up ICQ is not available in the restore window."));
        return;
    }
    showSingleInstance(helpBackup_, mainWindow_, kHelpBackupLayout);
}

void HelpMenu::mnuHowRestore_Click() {
    if (modeCaption_() == QString::fromStdString(backUpNowCaption())) {
        showExclamation(context_.ui,
                        tr("How to restore ICQ is not available in the back up window."));
        return;
    }
    showSingleInstance(helpRestore_, mainWindow_, kHelpRestoreLayout);
}

void HelpMenu::faq_Click() {
    openAddress(context_.platform.shell, kFaqAddress);
}

void HelpMenu::mnuHelpMe_Click() {
    // A local object, destroyed when the handler returns, so it must not be given WA_DeleteOnClose
    // as the instruction windows are.
    HelpTextWindow window(kHelpMeLayout, &mainWindow_);
    context_.ui.execModal(window);
}

void HelpMenu::mnuHomepage_Click() {
    openAddress(context_.platform.shell, kHomepageAddress);
}

void HelpMenu::mnuEmail_Click() {
    openAddress(context_.platform.shell, kSoftwareMailAddress);
}

void HelpMenu::mnuGuestbook_Click() {
    openAddress(context_.platform.shell, kGuestbookAddress);
}

void HelpMenu::mnuAbout_Click() {
    frmAbout window(context_, &mainWindow_);
    context_.ui.execModal(window);
}

}  // namespace vellorin::ui
