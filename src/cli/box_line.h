// A message box as one line of text, the way the command line prints every box the operation
// shows: its title, a colon and its text, the text's line breaks turned into single spaces.
#pragma once

#include <string>

#include "engine/user_dialogs.h"

namespace vellorin::cli {

// "ICQ not found!: The specified path for ICQ is not correct. You must specify the right path
// for ICQ."
std::string boxLine(const MessageBox& box);

}  // namespace vellorin::cli
