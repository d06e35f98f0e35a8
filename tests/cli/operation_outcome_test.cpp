// How the command line reads an operation's end from its boxes, and a box as one line.
#include "cli/operation_outcome.h"

#include <gtest/gtest.h>

#include "cli/box_line.h"

namespace vellorin::cli {
namespace {

// Hand-made traces and boxes go straight into outcomeOf, exitStatusFor and boxLine, so no backup
// or restore has to run. The boxes built here share one text, so a case can differ only in its
// icons, its titles, how many boxes came, or the two flags. Both tests walk a table.
MessageBox box(MessageIcon icon, std::string title = kApplicationTitle) {
    return {.text = "text", .icon = icon, .title = std::move(title)};
}

TEST(outcomeOf, OnlyAClosingBoxWithoutAnyFailureIsCompleted) {
    const MessageBox closing = box(MessageIcon::Information);
    const MessageBox fileFailed = box(MessageIcon::Critical, "Error copying the file a.dat");
    const MessageBox incomplete = box(MessageIcon::Exclamation);
    // The first flag of a trace is false just for the operation that never started, the second
    // true just for the interrupted one. An interruption outweighs a good closing box: {true,
    // true, {closing}} gives Abandoned.
    const struct {
        const char* name;
        OperationTrace trace;
        OperationOutcome outcome;
        int exitStatus;
    } cases[] = {
        {"closing box", {true, false, {closing}}, OperationOutcome::Completed, 0},
        {"closing box, then a note",
         {true, false, {closing, closing}},
         OperationOutcome::Completed,
         0},
        {"a file failed", {true, false, {fileFailed, closing}}, OperationOutcome::Incomplete, 1},
        {"incomplete closing box", {true, false, {incomplete}}, OperationOutcome::Incomplete, 1},
        {"a failure ended it",
         {true, false, {box(MessageIcon::Critical)}},
         OperationOutcome::Incomplete,
         1},
        {"ended without a box", {true, false, {}}, OperationOutcome::Incomplete, 1},
        {"never started", {false, false, {}}, OperationOutcome::Refused, 3},
        {"interrupted", {true, true, {closing}}, OperationOutcome::Abandoned, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(outcomeOf(test.trace), test.outcome);
        // Incomplete and Abandoned share status 1, so the status alone could not tell them apart.
        EXPECT_EQ(exitStatusFor(outcomeOf(test.trace)), test.exitStatus);
    }
}

TEST(boxLine, TitleColonAndTheTextOnOneLine) {
    // A run of line breaks becomes one space and a break at the end vanishes: "one\r\rtwo\r" gives
    // "one two".
    const struct {
        const char* title;
        const char* text;
        const char* line;
    } cases[] = {
        {"T", "one", "T: one"},
        {"T", "one\rtwo", "T: one two"},
        {"T", "one\r\rtwo\r", "T: one two"},
        {"T", "one\r\ntwo", "T: one two"},
        {"Error copying the file a b.dat", "Disk full",
         "Error copying the file a b.dat: Disk full"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(boxLine({.text = test.text, .title = test.title}), test.line);
}

}  // namespace
}  // namespace vellorin::cli
