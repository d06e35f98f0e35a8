// The greeting window: the first window at start. It greets the logged-on user by name and
// says that the program will now look for the ICQ folder.
//
// Fixed size, centred on the screen, no minimize or maximize button. OK ("Command1") closes it
// and then runs the handler that shows the main window; closing it any other way (the close
// box, Alt+F4) runs the dismiss handler instead, which ends the program. Esc does nothing. The
// window deletes itself once closed, so create it with new.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "platform/user_account.h"

class QLabel;
class QPushButton;

namespace vellorin::ui {

class frmWelcome : public QDialog {
    Q_OBJECT
public:
    // `showMainWindow` runs after OK has closed the window.
    frmWelcome(platform::UserAccount& user, std::function<void()> showMainWindow,
               QWidget* parent = nullptr);

    // Runs when the window is closed without OK.
    void setDismissHandler(std::function<void()> handler);

    // The greeting shown: "Hi " and the user's name and a full stop.
    QString greeting() const;

    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void Form_Load();

    platform::UserAccount& user_;
    std::function<void()> showMainWindow_;
    std::function<void()> dismissed_;
    bool okChosen_ = false;

    QLabel* lblWelcome = nullptr;     // the greeting with the user's name
    QLabel* Label1 = nullptr;         // what happens next
    QLabel* Label2 = nullptr;         // what to do if it fails
    QPushButton* Command1 = nullptr;  // OK: opens the main window
};

// The user's name by the greeting's rule: GetUserNameA into 257 blanks with the size 257, then
// the first (size - 1) characters converted from the ANSI code page; "<unknown>" when the call
// fails.
QString greetingUserName(platform::UserAccount& user);

}  // namespace vellorin::ui
