#include "ui/event_guard.h"

#include <new>
#include <string>

#include "platform/runtime_error.h"
#include "ui/user_interface.h"

namespace vellorin::ui {

namespace {

// Not a number the program raises, so the table gives its generic text.
constexpr int kApplicationDefinedError = 0;
constexpr int kOutOfMemory = 7;

std::string describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const platform::RuntimeError& runtimeError) {
        return runtimeError.boxText();
    } catch (const std::bad_alloc&) {
        return std::string(platform::standardDescription(kOutOfMemory));
    } catch (const std::exception& other) {
        return other.what();
    } catch (...) {
        return std::string(platform::standardDescription(kApplicationDefinedError));
    }
}

}  // namespace

void showUnhandledError(UserDialogs& dialogs, const std::exception_ptr& error) noexcept {
    try {
        dialogs.showMessage({.text = describe(error), .icon = MessageIcon::Critical});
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
