// What the program does before it thinks of a window: it installs the translations of the
// user's language, reads the command line (no toolkit and no display needed) and answers every
// command that needs no window: the help, the version, a wrong command line, and the backup,
// restore, verify and list commands.
#pragma once

#include <functional>
#include <optional>

#include "cli/command_line.h"

namespace vellorin::cli {

struct ConsoleStart {
    std::optional<int> exitCode;  // set when the program is done
    CommandLine commandLine;      // the window's, when it is not
};

// Runs a backup, restore, verify or list command and returns its exit status.
using OperationCommand = std::function<int(const CommandLine&)>;

// The help and the version go to standard output; a wrong command line gives one line of
// error and the usage on standard error, and exit status 2; every other command runs through
// `runOperation`.
ConsoleStart startOnConsole(int argc, char** argv, const OperationCommand& runOperation);

}  // namespace vellorin::cli
