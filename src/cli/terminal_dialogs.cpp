/*
 * Prints each box as a line and turns the reply to an OK/Cancel box into an answer. The progress
 * line is erased before the text is written, because both go to the same terminal. A box with
 * other buttons returns Ok at once, without touching the input.
 */
#include "cli/terminal_dialogs.h"

#include <QCoreApplication>
#include <cctype>
#include <string>

#include "cli/box_line.h"

namespace vellorin::cli {

namespace {

bool isYes(std::string reply) {
    // The cast matters where char is signed: std::tolower is undefined for negative values other
    // than EOF, which non-ASCII bytes would give.
    for (char& c : reply)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The match is on the whole line, so an empty reply or "yes" followed by a space means Cancel.
    return reply == "y" || reply == "yes" || reply == "ok";
}

}  // namespace

TerminalDialogs::TerminalDialogs(std::ostream& err, std::istream& in, Confirmation confirmation,
                                 ProgressLine& progress)
    : err_(err), in_(in), confirmation_(confirmation), progress_(progress) {}

MessageAnswer TerminalDialogs::showMessage(const MessageBox& box) {
    boxes_.push_back(box);
    progress_.clear();
    err_ << boxLine(box) << std::endl;
    if (box.buttons != MessageButtons::OkCancel)
        return MessageAnswer::Ok;
    return answer();
}

MessageAnswer TerminalDialogs::answer() {
    switch (confirmation_) {
        case Confirmation::Given:
            return MessageAnswer::Ok;
        case Confirmation::Refused:
            err_ << QCoreApplication::translate(
                        "TerminalDialogs",
                        "Not confirmed: standard input is not a terminal; give --yes to answer OK.")
                        .toStdString()
                 << std::endl;
            return MessageAnswer::Cancel;
        case Confirmation::AskOnTerminal:
            break;
    }
    err_ << QCoreApplication::translate("TerminalDialogs", "OK or Cancel? [y/N] ").toStdString()
         << std::flush;
    std::string reply;
    // End of input counts as Cancel, so a closed stream cannot confirm.
    if (!std::getline(in_, reply))
        return MessageAnswer::Cancel;
    return isYes(reply) ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

}  // namespace vellorin::cli
