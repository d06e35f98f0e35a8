// A box on one line: its line breaks become spaces, and no control character of a name reaches
// the terminal as it is.
#include "cli/box_line.h"

#include <gtest/gtest.h>

namespace vellorin::cli {
namespace {

TEST(boxLine, BreaksBecomeSpacesAndControlsAreEscaped) {
    const struct {
        std::string title, text, line;
    } cases[] = {
        {"T", "one\rtwo\r\rthree\r", "T: one two three"},
        {"T", "\r\rlead", "T: lead"},
        {"Error", "the file a\nb: forged", "Error: the file a\\nb: forged"},
        {"Error", "tab\there, bell\a, escape\x1b[2J, delete\x7f",
         "Error: tab\\there, "
         "bell\\x07, escape\\x1b[2J, "
         "delete\\x7f"},
        {"C1",
         "csi \xc2\x9b"
         "31m, not C1: \xc2\xa0\xc3\xa9",
         "C1: csi \\u009b31m, not C1: "
         "\xc2\xa0\xc3\xa9"},
        {"a\nb", "x", "a\\nb: x"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.line);
        EXPECT_EQ(boxLine({.text = test.text, .title = test.title}), test.line);
    }
    EXPECT_EQ(escapedForLine("D:\\a\rb\nc"), "D:\\a\\rb\\nc");
}

}  // namespace
}  // namespace vellorin::cli
