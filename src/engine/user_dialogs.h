// How the program talks to the user: modal message boxes, the default beep, and letting the
// window process its pending events.
//
// The engine, the location procedures and the windows never show a box themselves; they call
// this interface. The real one shows QMessageBox; tests record every box and answer from a
// script.
#pragma once

#include <string>

#include "platform/translation.h"

namespace vellorin {

enum class MessageIcon { None, Critical, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

// The application title, the title of every box that names none of its own.
inline constexpr const char* kApplicationTitle =
    VELLORIN_TRANSLATE_NOOP("UserDialogs", "Tarnwick Vellorin v3.5");

// The application title in the program's language.
inline std::string applicationTitle() {
    return platform::translate("UserDialogs", kApplicationTitle);
}

struct MessageBox {
    std::string text;  // line breaks are single carriage returns ('\r')
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    std::string title = applicationTitle();
    MessageAnswer defaultButton = MessageAnswer::Ok;

    bool operator==(const MessageBox&) const = default;
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // Shows a modal box and returns the button the user chose (Cancel also for the close box).
    virtual MessageAnswer showMessage(const MessageBox& box) = 0;

    // The system's default beep.
    virtual void beep() = 0;

    // Lets the event loop process every pending event (repaints, clicks) and returns.
    virtual void processPendingEvents() = 0;
};

}  // namespace vellorin
