#include "ui/event_guard.h"

#include <exception>

#include "platform/runtime_error.h"

namespace vellorin::ui {

namespace {

void showUnhandled(UserDialogs& dialogs, std::string text) {
    MessageBox box;
    box.text = std::move(text);
    box.icon = MessageIcon::Critical;
    dialogs.showMessage(box);
}

}  // namespace

void runGuarded(UserDialogs& dialogs, const std::function<void()>& work) {
    try {
        work();
    } catch (const platform::RuntimeError& error) {
        showUnhandled(dialogs, std::string(error.description()));
    } catch (const std::exception& error) {
        showUnhandled(dialogs, error.what());
    }
}

}  // namespace vellorin::ui
