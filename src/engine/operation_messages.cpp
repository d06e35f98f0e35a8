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

std::string failureDescription(const std::exception& failure) {
    if (const auto* error = dynamic_cast<const platform::RuntimeError*>(&failure))
        return std::string(error->description());
    return std::string(platform::standardDescription(-1));
}

MessageBox failureBox(const std::exception& failure) {
    MessageBox box;
    box.text = failureDescription(failure);
    box.icon = MessageIcon::Critical;
    return box;
}

}  // namespace vellorin
