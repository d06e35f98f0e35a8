// The last line of defence at the event dispatch: an error that no trap handles is shown in a
// critical box (its standard description, the application title) and the window goes on.
//
// Every slot that Qt calls for a user's action runs its work through runGuarded, so no exception
// ever unwinds through Qt's own frames.
#pragma once

#include <functional>

#include "engine/user_dialogs.h"

namespace vellorin::ui {

void runGuarded(UserDialogs& dialogs, const std::function<void()>& work);

}  // namespace vellorin::ui
