/*
 * Wraps a button's handler in a check, made at each click rather than on connecting, that drops
 * the click while a modal window shuts the button's window out.
 */
#include "ui/user_click.h"

#include <QAbstractButton>
#include <QApplication>
#include <utility>

namespace vellorin::ui {

bool blockedByModalWindow(const QWidget& control) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return false;
    // A window opened from the modal one (its own box) takes input as well.
    for (const QWidget* window = control.window(); window != nullptr;
         window = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr) {
        // For a box opened from the modal dialog, the first pass compares the box, the second the
        // dialog, and the click is let through.
        if (window == modal)
            return false;
    }
    return true;
}

void onUserClick(QAbstractButton* button, QObject* receiver, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, receiver,
                     [button, handler = std::move(handler)] {
                         if (!blockedByModalWindow(*button))
                             handler();
                     });
}

}  // namespace vellorin::ui
