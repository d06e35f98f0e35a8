// Where the program's windows open: centred on the screen that shows their owner (or on their own
// screen, or the primary one, when they have none), the window's frame included.
#pragma once

class QWidget;

namespace vellorin::ui {

// Moves `window` so that its frame is centred on the available area of its screen. Does nothing
// where there is no screen.
void centreOnScreen(QWidget& window);

}  // namespace vellorin::ui
