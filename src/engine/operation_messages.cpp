/*
 * Builds the message boxes for fixed complaints and turns a caught failure into text or a critical
 * box. Both conversions come in two forms: the exception_ptr one rethrows to recover the
 * exception, then hands it to the form that tells the types apart. Failures that are not a
 * std::exception end in the generic text of the error table.
 */
#include "engine/operation_messages.h"

#include <new>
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

// Leaves the title unset, unlike icqNotFoundBox, so the box keeps MessageBox's default.
MessageBox releaseMissingBox() {
    return {.text = platform::translate("OperationMessages",
                                        "You must select what version of ICQ you are using!"),
            .icon = MessageIcon::Exclamation};
}

namespace {

constexpr int kOutOfMemory = 7;
// Not a number the program raises, so the table gives its generic text.
constexpr int kApplicationDefinedError = 0;

std::string translatedDescription(int number) {
    const std::string description(platform::standardDescription(number));
    return platform::translate("RuntimeError", description.c_str());
}

}  // namespace

std::string failureDescription(const std::exception& failure) {
    if (const auto* error = dynamic_cast<const platform::RuntimeError*>(&failure)) {
        // An error whose cause is known says it (a read-only medium, a name it refuses).
        if (error->cause() != platform::ErrorCause::None)
            return error->boxText();
        // With no known cause only the number counts; details that boxText would add are left out
        // here.
        return translatedDescription(error->number());
    }
    // Tested before the general case, since what() of a bad_alloc is the library's own wording;
    // error 7 gives the table's translated text.
    if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr)
        return translatedDescription(kOutOfMemory);
    return failure.what();
}

std::string failureDescription(const std::exception_ptr& failure) {
    try {
        // `failure` must hold an exception: rethrowing a null pointer is undefined.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        // Caught by reference, the exception keeps its dynamic type, which the casts in the other
        // overload depend on.
        return failureDescription(error);
    } catch (...) {
        return translatedDescription(kApplicationDefinedError);
    }
}

MessageBox failureBox(const std::exception& failure) {
    // Any RuntimeError speaks through boxText here, whether or not its cause is known, so this
    // test must precede failureDescription.
    if (const auto* error = dynamic_cast<const platform::RuntimeError*>(&failure))
        return {.text = error->boxText(), .icon = MessageIcon::Critical};
    return {.text = failureDescription(failure), .icon = MessageIcon::Critical};
}

MessageBox failureBox(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return failureBox(error);
    } catch (...) {
        return {.text = translatedDescription(kApplicationDefinedError),
                .icon = MessageIcon::Critical};
    }
}

}  // namespace vellorin
