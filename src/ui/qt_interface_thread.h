// The interface thread of a Qt program: the thread of the QApplication, whose event loop runs
// the calls posted to it between the windows' other events.
#pragma once

#include "engine/interface_thread.h"

namespace vellorin::ui {

class QtInterfaceThread : public InterfaceThread {
public:
    // Posts `call` as an event to the application object, so it runs in whatever event loop
    // the interface thread is in at the time (a message box's included).
    void post(std::function<void()> call) override;

    // Handles events, waiting for each next one, until `finished()`. It keeps handling them also
    // after the application has been asked to quit, since an operation may still need a call.
    void handleEventsUntil(const std::function<bool()>& finished) override;
};

}  // namespace vellorin::ui
