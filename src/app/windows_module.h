// The windows as a module of their own (vellorin-windows.so), loaded only when a window is to
// be shown: a run of the command line loads no widget, X11 or GL library, and starts that much
// sooner. The module holds the windows and their start; everything below them (the engine, the
// platform, the command line) it takes from the program, which exports it.
#pragma once

#include "cli/command_line.h"

namespace vellorin::app {

// The module's one entry point: runWindow (startup.h) with the same arguments.
inline constexpr const char* kWindowsEntry = "vellorin_run_window";

// Loads the module from lib/vellorin/modules beside the program's bin/ (in the build tree as
// installed) and shows the window through it. When the module cannot be loaded, says why on
// standard error and returns 1.
int runWindowFromModule(int argc, char** argv, const cli::CommandLine& commandLine);

}  // namespace vellorin::app
