#include "engine/operation_messages.h"

#include <string>

#include "platform/runtime_error.h"

namespace vellorin {

MessageBox icqNotFoundBox() {
    return {.text =
                "The specified path for ICQ is not correct.\r"
                "You must specify the right path for ICQ.",
            .icon = MessageIcon::Critical,
            .title = "ICQ not found!"};
}

MessageBox releaseMissingBox() {
    return {.text = "You must select what version of ICQ you are using!",
            .icon = MessageIcon::Exclamation};
}

std::string failureDescription(const std::exception& failure) {
    if (const auto* error = dynamic_cast<const platform::RuntimeError*>(&failure))
        return std::string(error->description());
    return std::string(platform::standardDescription(-1));
}

MessageBox failureBox(const std::exception& failure) {
    if (const auto* error = dynamic_cast<const platform::RuntimeError*>(&failure))
        return {.text = error->boxText(), .icon = MessageIcon::Critical};
    return {.text = failureDescription(failure), .icon = MessageIcon::Critical};
}

}  // namespace vellorin
