// What the program does before it thinks of a window: it reads the command line with a
// QCoreApplication (no display needed) and answers every command that needs no window: the
// help, the version and a wrong command line, each on the terminal.
#pragma once

#include <optional>

#include "cli/command_line.h"

namespace vellorin::cli {

struct ConsoleStart {
    std::optional<int> exitCode;  // set when the program is done
    CommandLine commandLine;      // the window's, when it is not
};

// The help and the version go to standard output; a wrong command line gives one line of
// error and the usage on standard error, and exit status 2.
ConsoleStart startOnConsole(int argc, char** argv);

}  // namespace vellorin::cli
