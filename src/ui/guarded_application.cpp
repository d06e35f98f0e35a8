/*
 * Catches what escapes Qt's delivery of an event and hands it to showUnhandledError.
 */
#include "ui/guarded_application.h"

#include <exception>

#include "ui/event_guard.h"

namespace vellorin::ui {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void GuardedApplication::setUserDialogs(UserDialogs& dialogs) {
    // Only the address is kept, so the dialogs must outlive their use here.
    dialogs_ = &dialogs;
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showUnhandledError(*dialogs_, std::current_exception());
        return false;
    }
}

}  // namespace vellorin::ui
