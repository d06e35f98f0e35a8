// The Help menu's handlers: the two instruction windows with their mode guards (modeless, one
// of each), the support request and the About window (modal), and the four links handed to the
// shell.
//
// The mode guards read the action button's caption at the moment the item is chosen, exactly:
// "&Restore now" refuses the backup instructions, "&Back up now" the restore instructions, and
// any other caption allows both. An instruction window that is open is brought to the front
// instead of opening a second one; it is deleted when closed and closes with the main window.
// The links are opened with ShellExecuteA (the active window, "Open", the address, no
// parameters, the program's folder, SW_SHOWNORMAL); its result is not examined.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <string_view>

#include "ui/ui_context.h"

class QWidget;

namespace vellorin::ui {

// The four fixed addresses of the Help menu's links: the FAQ and message board and the
// guestbook at hosted services, the maker's home page and software mailbox.
inline constexpr const char* kFaqAddress = "http://boards.example.com/board?name=vellorin";
inline constexpr const char* kHomepageAddress = "http://www.tarnwick.example.com/";
inline constexpr const char* kSoftwareMailAddress = "mailto:software@tarnwick.example.com";
inline constexpr const char* kGuestbookAddress = "http://guestbook.example.com/sign?book=tarnwick";

// Opens `address` through the shell as every link of the program does: with the window that
// is active at that moment (0 when none is), the verb "Open", no parameters, the program's own
// folder and SW_SHOWNORMAL. The shell's result is not examined.
void openAddress(platform::Shell& shell, std::string_view address);

class HelpMenu : public QObject {
    Q_OBJECT
public:
    // `mainWindow` is the window whose menu holds these entries (the parent of the instruction
    // windows, so they close with it); `modeCaption` reads cmdBackRest's caption.
    HelpMenu(UiContext& context, QWidget& mainWindow, std::function<QString()> modeCaption);
    ~HelpMenu() override;

    void mnuHowBackup_Click();
    void mnuHowRestore_Click();
    void faq_Click();
    void mnuHelpMe_Click();
    void mnuHomepage_Click();
    void mnuEmail_Click();
    void mnuGuestbook_Click();
    void mnuAbout_Click();

    // The open instruction windows, null when closed.
    QWidget* helpBackupWindow() const { return helpBackup_; }
    QWidget* helpRestoreWindow() const { return helpRestore_; }

private:
    UiContext& context_;
    QWidget& mainWindow_;
    std::function<QString()> modeCaption_;
    QPointer<QWidget> helpBackup_;
    QPointer<QWidget> helpRestore_;
};

}  // namespace vellorin::ui
