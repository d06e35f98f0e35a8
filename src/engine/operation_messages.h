// The message boxes the backup and the restore share, and the box for a failure that no fixed
// text describes.
#pragma once

#include <exception>

#include "engine/user_dialogs.h"

namespace vellorin {

// "ICQ not found!": the ICQ folder holds no "Icq.exe" (also the backup's code-52 box).
MessageBox icqNotFoundBox();

// No release chosen; the backup and the restore show the same box.
MessageBox releaseMissingBox();

// A critical box with the standard description of `failure` and the application title.
MessageBox failureBox(const std::exception& failure);

}  // namespace vellorin
