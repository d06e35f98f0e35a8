#include "engine/operation_messages.h"

#include <string>

#include "platform/runtime_error.h"
#include "platform/translation.h"

namespace vellorin {

MessageBox icqNotFoundBox() {
    return {.text = platform::translate("OperationMessages",
                                        "The specified path for ICQ is not correct.\r"
                                        "You must specify the right path for ICQ."),
            .icon = MessageIcon::Critical,
            .title = platform::translate("OperationMessages", "ICQ not found!")};
}

MessageBox releaseMissingBox() {
    return {.text = platform::translate("OperationMessages",
                                        "You must select what version of ICQ you are using!"),
            .icon = MessageIcon::Exclamation};
}

std::string failureDescription(const std::exception& failure) {
    const auto* error = dynamic_cast<const platform::RuntimeError*>(&failure);
    const std::string description(platform::standardDescription(error ? error->number() : -1));
    return platform::translate("RuntimeError", description.c_str());
}

MessageBox failureBox(const std::exception& failure) {
    if (const auto* error = dynamic_cast<const platform::RuntimeError*>(&failure))
        return {.text = error->boxText(), .icon = MessageIcon::Critical};
    return {.text = failureDescription(failure), .icon = MessageIcon::Critical};
}

}  // namespace vellorin
