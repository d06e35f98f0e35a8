/*
 * Centres a window by moving its whole frame rectangle over the middle of the chosen screen.
 */
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vellorin::ui {

void centreOnScreen(QWidget& window) {
    const QWidget& anchor = window.parentWidget() != nullptr ? *window.parentWidget() : window;
    const QScreen* screen = anchor.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    // For a window, move() takes the frame's corner, so no title bar offset is added.
    window.move(frame.topLeft());
}

}  // namespace vellorin::ui
