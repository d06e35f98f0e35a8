// The program from main() on: the command line first, whose commands answer without a window,
// then the window. Started without arguments, as from the desktop's menu, it is the window at
// once.
#pragma once

#include <functional>

#include "cli/command_line.h"

namespace vellorin::app {

// Shows the window on the prefix `commandLine` chooses and returns the exit code (runWindow of
// startup.h, here or in the windows' module).
using WindowRun = std::function<int(int argc, char** argv, const cli::CommandLine& commandLine)>;

// Runs the program and returns its exit code.
int run(int argc, char** argv, const WindowRun& runWindow);

}  // namespace vellorin::app
