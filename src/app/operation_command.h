// The backup and restore commands on the real machine: the prefix the command line and the
// environment choose, the real platform on it, the terminal, and Ctrl+C (or a timer's stop)
// asking the copy to end between two files.
#pragma once

#include "cli/command_line.h"

namespace vellorin::app {

// Ends the process with the exit status (cli/exit_status.h) once the operation is over, its
// output flushed (a build with sanitizers returns it instead, for their checks at exit); a
// prefix that cannot be used is said in one line on standard error and refuses the operation
// (3), which returns.
int runOperationCommand(const cli::CommandLine& commandLine);

}  // namespace vellorin::app
