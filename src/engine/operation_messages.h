// The message boxes the backup and the restore share, and the box for a failure that no fixed
// text describes.
#pragma once

#include <exception>
#include <string>

#include "engine/user_dialogs.h"

namespace vellorin {

// "ICQ not found!": the ICQ folder holds no "Icq.exe" (also the backup's code-52 box).
MessageBox icqNotFoundBox();

// No release chosen; the backup and the restore show the same box.
MessageBox releaseMissingBox();

// The standard description of a failure, the text of the box of a file that could not be
// copied and the failure an operation's result records: a RuntimeError's standard description,
// or the words of its cause where it has one;
// memory that ran out as run-time error 7, "Out of memory"; any other exception by its message;
// anything else as an error the program does not know ("Application-defined or object-defined
// error").
std::string failureDescription(const std::exception& failure);
std::string failureDescription(const std::exception_ptr& failure);

// The critical box, with the application title, of every other box that reports a failure,
// wherever it was caught (a trap of the backup or the restore, the event guard): the text is
// failureDescription's, but a RuntimeError speaks through its boxText (a drive that is not
// available is named).
MessageBox failureBox(const std::exception& failure);
MessageBox failureBox(const std::exception_ptr& failure);

}  // namespace vellorin
