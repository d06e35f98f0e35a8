// The last line of defence at the event dispatch: an error that no trap handles is shown in a
// critical box (its standard description, the application title) and the window goes on.
//
// Every slot that Qt calls for a user's action runs its work through runGuarded, so no exception
// ever unwinds through Qt's own frames.
#pragma once

#include <exception>
#include <functional>

#include "engine/user_dialogs.h"

namespace vellorin::ui {

// Runs `work`; whatever it throws is shown by showUnhandledError and goes no further.
void runGuarded(UserDialogs& dialogs, const std::function<void()>& work);

// The same with the real message boxes when `dialogs` is null.
void runGuarded(UserDialogs* dialogs, const std::function<void()>& work);

// Shows `error` in a critical box with the application title, as failureBox
// (engine/operation_messages.h) words every failure. Never throws.
void showUnhandledError(UserDialogs& dialogs, const std::exception_ptr& error) noexcept;

}  // namespace vellorin::ui
