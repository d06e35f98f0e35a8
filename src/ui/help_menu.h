// The Help menu's handlers: the two instruction windows with their mode guards (modeless, one
// of each), the support request and the About window (modal), and the four links handed to the
// shell.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "ui/ui_context.h"

class QWidget;

namespace vellorin::ui {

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

private:
    UiContext& context_;
    QWidget& mainWindow_;
    std::function<QString()> modeCaption_;
    QPointer<QWidget> helpBackup_;
    QPointer<QWidget> helpRestore_;
};

}  // namespace vellorin::ui
