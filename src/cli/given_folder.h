// A folder named on the command line (--to, --from, --in, --icq), as the folder list would show
// it: a Windows path on the prefix's drives, or a Linux path, which is named by the drive whose
// folder holds it.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/file_system.h"

namespace vellorin::cli {

// The folder list's form of `given`; nothing, after one line on `err`, when the window could not
// show it (not there, drive not ready, bad name, no drive leads to it). A Linux path's Windows
// form is told on `err`.
std::optional<std::string> givenFolder(const platform::FileSystem& files, const std::string& given,
                                       std::ostream& err);

}  // namespace vellorin::cli
