// The words a box gives a failure: the same for one failure wherever it was caught, whether the
// trap holds the exception itself (the backup, the restore, the copy of one file) or only a
// pointer to it (the event guard).
#include "engine/operation_messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/runtime_error.h"

namespace vellorin {
namespace {

std::exception_ptr thrownBy(const std::function<void()>& raise) {
    try {
        raise();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

TEST(failureDescription, NamesEachKindOfFailureAlikeWhereverItIsCaught) {
    const struct {
        const char* kind;
        std::function<void()> raise;
        std::string text;
    } cases[] = {
        {"run-time error", [] { throw platform::RuntimeError(platform::err::kPathNotFound); },
         "Path not found"},
        {"drive not ready", [] { throw platform::RuntimeError(68); }, "Device unavailable"},
        {"memory ran out", [] { throw std::bad_alloc(); }, "Out of memory"},
        {"exception written for the user",
         [] { throw std::runtime_error("The prefix cannot be read."); },
         "The prefix cannot be read."},
        {"file system error",
         [] {
             throw std::filesystem::filesystem_error(
                 "cannot copy", std::make_error_code(std::errc::no_space_on_device));
         },
         std::filesystem::filesystem_error("cannot copy",
                                           std::make_error_code(std::errc::no_space_on_device))
             .what()},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind);
        const std::exception_ptr failure = thrownBy(test.raise);
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failureDescription(failure), test.text);
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& caught) {
            EXPECT_EQ(failureDescription(caught), test.text);
            EXPECT_EQ(failureBox(caught).text, test.text);
            EXPECT_EQ(failureBox(caught).icon, MessageIcon::Critical);
        }
    }
}

TEST(failureDescription, SomethingThatIsNoExceptionIsAnErrorTheProgramDoesNotKnow) {
    EXPECT_EQ(failureDescription(thrownBy([] { throw 42; })),
              "Application-defined or object-defined error");
}

}  // namespace
}  // namespace vellorin
