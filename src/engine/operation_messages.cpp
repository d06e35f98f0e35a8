#include "engine/operation_messages.h"

#include <string>

#include "platform/runtime_error.h"

namespace vellorin {

MessageBox icqNotFoundBox() {
    MessageBox box;
    box.text =
        "The specified path for ICQ is not correct.\r"
        "You must specify the right path for ICQ.";
    box.icon = MessageIcon::Critical;
    box.title = "ICQ not found!";
    return box;
}

MessageBox releaseMissingBox() {
    MessageBox box;
    box.text = "You must select what version of ICQ you are using!";
    box.icon = MessageIcon::Exclamation;
    return box;
}

MessageBox failureBox(const std::exception& failure) {
    MessageBox box;
    if (const auto* error = dynamic_cast<const platform::RuntimeError*>(&failure))
        box.text = std::string(error->description());
    else
        box.text = std::string(platform::standardDescription(-1));
    box.icon = MessageIcon::Critical;
    return box;
}

}  // namespace vellorin
