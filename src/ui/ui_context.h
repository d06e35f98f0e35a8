// What every window is handed: the outside world and the user-dialog seam.
#pragma once

#include "platform/platform.h"
#include "ui/user_interface.h"

namespace vellorin::ui {

struct UiContext {
    platform::Platform& platform;
    UserInterface& ui;
};

}  // namespace vellorin::ui
