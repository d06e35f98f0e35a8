// What the program does before it thinks of a window: it reads the command line with a
// QCoreApplication (no display needed) and answers every command that needs no window: the
// help, the version, a wrong command line, and the backup, restore, verify and list commands.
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
// `runOperation` while the QCoreApplication lives.
ConsoleStart startOnConsole(int argc, char** argv, const OperationCommand& runOperation);

}  // namespace vellorin::cli
