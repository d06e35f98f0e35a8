// The user-dialog seam on a terminal: every box the operation shows is printed as one line on
// standard error (title and text) and kept for the outcome.
//
// Two kinds of question come up, told apart by their default button. The restore's
// confirmation (OK by default) is answered by --yes. A warning that the set may not hold a whole
// back up ("Back up not finished!", Cancel by default) is answered only by --accept-incomplete,
// never by --yes, so a script that confirms every restore still never restores a half-written
// set unawares. A question without its option is asked on the terminal, or, when standard input
// is not a terminal, answered Cancel with a line that names the option (or, where the caller
// says so, by its default button, with a line that says so).
#pragma once

#include <istream>
#include <ostream>
#include <vector>

#include "cli/progress_line.h"
#include "engine/user_dialogs.h"

namespace vellorin::cli {

// The answers the command line gives before any question is asked.
struct GivenAnswers {
    bool confirmation = false;   // --yes
    bool incompleteSet = false;  // --accept-incomplete
    bool mayAsk = false;         // standard input is a terminal
    // A question that no option answers takes its default button when it cannot be asked (the
    // start's question about a restore cut short: Cancel, the earlier files back).
    bool takeDefault = false;
};

class TerminalDialogs : public UserDialogs {
public:
    TerminalDialogs(std::ostream& err, std::istream& in, GivenAnswers answers,
                    ProgressLine& progress);

    MessageAnswer showMessage(const MessageBox& box) override;
    void beep() override {}
    // Nothing waits: the operation's calls are handled as they come
    // (engine/queued_interface_thread.h).
    void processPendingEvents() override {}

    // Every box shown so far, in order.
    const std::vector<MessageBox>& boxes() const { return boxes_; }

private:
    MessageAnswer answer(const MessageBox& box);
    MessageAnswer ask();

    std::ostream& err_;
    std::istream& in_;
    GivenAnswers answers_;
    ProgressLine& progress_;
    std::vector<MessageBox> boxes_;
};

}  // namespace vellorin::cli
