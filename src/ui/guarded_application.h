// The program's QApplication, with the last line of defence at the event dispatch: an error
// that escapes an event handler is shown in a critical box (its standard description, the
// application title) and the program goes on with the next event.
#pragma once

#include <QApplication>

#include "engine/user_dialogs.h"
#include "ui/user_interface.h"

namespace vellorin::ui {

class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);

    // Where escaped errors are shown; the real message boxes until this is called.
    void setUserDialogs(UserDialogs& dialogs);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QtUserInterface screen_;
    UserDialogs* dialogs_ = &screen_;
};

}  // namespace vellorin::ui
