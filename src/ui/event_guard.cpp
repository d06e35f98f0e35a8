/*
 * Catches what a piece of work throws and turns it into a message box.
 */
#include "ui/event_guard.h"

#include "engine/operation_messages.h"
#include "ui/user_interface.h"

namespace vellorin::ui {

void showUnhandledError(UserDialogs& dialogs, const std::exception_ptr& error) noexcept {
    try {
        // Building the box stays inside the try as well, since an exception leaving a noexcept
        // function ends the program.
        dialogs.showMessage(failureBox(error));
    } catch (...) {
        // Nothing is left to tell the user with; the window goes on.
    }
}

void runGuarded(UserDialogs& dialogs, const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        showUnhandledError(dialogs, std::current_exception());
    }
}

void runGuarded(UserDialogs* dialogs, const std::function<void()>& work) {
    if (dialogs != nullptr) {
        runGuarded(*dialogs, work);
        return;
    }
    QtUserInterface screen;
    runGuarded(screen, work);
}

}  // namespace vellorin::ui
