// The closing boxes of an operation that did not copy everything: a warning that says the
// backup or the restore is incomplete and what was left out, in place of the success message.
#pragma once

#include <string>

#include "engine/operation_result.h"
#include "engine/user_dialogs.h"

namespace vellorin {

// How many files and folders each list of the box names before it says "and N more.".
inline constexpr std::size_t kNamedInBox = 5;

// "<summary> in <set folder> is incomplete." and what was left out; exclamation icon, title
// "Back up incomplete".
MessageBox backupIncompleteBox(const std::string& summary, const std::string& setFolder,
                               const OperationResult& result);

// "The restore into <ICQ folder> is incomplete." and what was left out; exclamation icon,
// title "Restore incomplete".
MessageBox restoreIncompleteBox(const std::string& icqFolder, const OperationResult& result);

// The lines that say what was left out, each ended by a carriage return.
std::string leftOutLines(const OperationResult& result);

}  // namespace vellorin
