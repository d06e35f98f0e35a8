// The user-dialog seam on a terminal: every box the operation shows is printed as one line on
// standard error (title and text) and kept for the outcome; the one question, the restore's
// confirmation, is answered by --yes, else asked on the terminal, else (standard input is not a
// terminal) answered Cancel with a line that says how to confirm.
#pragma once

#include <istream>
#include <ostream>
#include <vector>

#include "cli/progress_line.h"
#include "engine/user_dialogs.h"

namespace vellorin::cli {

// How the question of an OK/Cancel box is answered.
enum class Confirmation { Given, AskOnTerminal, Refused };

class TerminalDialogs : public UserDialogs {
public:
    TerminalDialogs(std::ostream& err, std::istream& in, Confirmation confirmation,
                    ProgressLine& progress);

    MessageAnswer showMessage(const MessageBox& box) override;
    void beep() override {}
    // Nothing waits: the operation's calls are handled as they come
    // (engine/queued_interface_thread.h).
    void processPendingEvents() override {}

    // Every box shown so far, in order.
    const std::vector<MessageBox>& boxes() const { return boxes_; }

private:
    MessageAnswer answer();

    std::ostream& err_;
    std::istream& in_;
    Confirmation confirmation_;
    ProgressLine& progress_;
    std::vector<MessageBox> boxes_;
};

}  // namespace vellorin::cli
