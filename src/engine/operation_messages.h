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

// The standard description of a failure: a RuntimeError's own, else that of an error the
// program does not know ("Application-defined or object-defined error").
std::string failureDescription(const std::exception& failure);

// A critical box that reports `failure` (RuntimeError::boxText: a drive that is not available is
// named) with the application title.
MessageBox failureBox(const std::exception& failure);

}  // namespace vellorin
