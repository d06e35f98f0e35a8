/*
 * Prints each message box as a line of text and settles its answer without a window. An option
 * given beforehand comes first, then a question on the terminal, then the default button or
 * Cancel.
 */
#include "cli/terminal_dialogs.h"

#include <cctype>
#include <string>

#include "cli/box_line.h"
#include "platform/translation.h"

namespace vellorin::cli {

namespace {

// Works on its own copy, lowered in place, and compares the whole reply: "YES" passes, while " y"
// or an empty line does not. The cast to unsigned char matters because tolower is undefined for
// negative values.
bool isYes(std::string reply) {
    for (char& c : reply)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return reply == "y" || reply == "yes" || reply == "ok";
}

}  // namespace

TerminalDialogs::TerminalDialogs(std::ostream& err, std::istream& in, GivenAnswers answers,
                                 ProgressLine& progress)
    : err_(err), in_(in), answers_(answers), progress_(progress) {}

MessageAnswer TerminalDialogs::showMessage(const MessageBox& box) {
    // Kept before the answer is known, so a box that ends in Cancel is in boxes() too.
    boxes_.push_back(box);
    progress_.clear();
    err_ << boxLine(box) << std::endl;
    if (box.buttons != MessageButtons::OkCancel)
        return MessageAnswer::Ok;
    return answer(box);
}

MessageAnswer TerminalDialogs::answer(const MessageBox& box) {
    // The default button alone tells the two kinds apart. Each has its own option, so with only
    // --yes given a warning still goes on to the steps below.
    const bool warning = box.defaultButton == MessageAnswer::Cancel;
    if (warning ? answers_.incompleteSet : answers_.confirmation)
        return MessageAnswer::Ok;
    // Asking comes before takeDefault, which therefore has an effect only when no question can be
    // put.
    if (answers_.mayAsk)
        return ask();
    if (answers_.takeDefault) {
        err_ << platform::withArguments(
                    platform::translate("TerminalDialogs",
                                        "Answered with the default button, %1: standard "
                                        "input is not a terminal."),
                    {box.defaultButton == MessageAnswer::Ok
                         ? platform::translate("TerminalDialogs", "OK")
                         : platform::translate("TerminalDialogs", "Cancel")})
             << std::endl;
        return box.defaultButton;
    }
    if (warning)
        err_ << platform::translate("TerminalDialogs",
                                    "Not restored: this back up may be incomplete; give "
                                    "--accept-incomplete to restore from it anyway.")
             << std::endl;
    else
        err_ << platform::translate(
                    "TerminalDialogs",
                    "Not confirmed: standard input is not a terminal; give --yes to answer OK.")
             << std::endl;
    return MessageAnswer::Cancel;
}

MessageAnswer TerminalDialogs::ask() {
    err_ << platform::translate("TerminalDialogs", "OK or Cancel? [y/N] ") << std::flush;
    std::string reply;
    // Fails only when nothing could be read; a last "y" without a newline still counts as a reply.
    if (!std::getline(in_, reply)) {
        err_ << std::endl;  // the next line starts on a line of its own, after Ctrl+D or Ctrl+C
        return MessageAnswer::Cancel;
    }
    return isYes(reply) ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

}  // namespace vellorin::cli
