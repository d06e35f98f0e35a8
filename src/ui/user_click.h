// A button's click as the user makes it. While a modal window (a message box, a dialog shown
// with exec) is open, Qt keeps the mouse and the keys from every other window, but a screen
// reader's Press still clicks a button there: the window's handler would run again under its own
// box, and show the box again, as often as the reader presses. A click connected here does what a
// mouse click on a blocked window does: nothing.
#pragma once

#include <functional>

class QAbstractButton;
class QObject;
class QWidget;

namespace vellorin::ui {

// True while a modal window is open that is neither `control`'s own window nor one of the
// windows it was opened from.
bool blockedByModalWindow(const QWidget& control);

// Runs `handler` on every click of `button` that comes while its window takes input; the
// connection lives as long as `receiver`.
void onUserClick(QAbstractButton* button, QObject* receiver, std::function<void()> handler);

}  // namespace vellorin::ui
