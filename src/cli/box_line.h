// A message box as one line of text, the way the command line prints every box the operation
// shows: its title, a colon and its text, the text's line breaks turned into single spaces.
//
// Nothing a name or a path brings along can end that line or steer the terminal: every other
// control character is printed escaped ("\n", "\t", "\x1b", "\u009b"), so each line the program
// prints is a line of its own and no file name can forge one.
#pragma once

#include <string>
#include <string_view>

#include "engine/user_dialogs.h"

namespace vellorin::cli {

// "ICQ not found!: The specified path for ICQ is not correct. You must specify the right path
// for ICQ."
std::string boxLine(const MessageBox& box);

// `text` (UTF-8) with its control characters escaped as boxLine escapes them, carriage returns
// included; for names and paths printed on a line of their own.
std::string escapedForLine(std::string_view text);

}  // namespace vellorin::cli
