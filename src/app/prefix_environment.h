// Which Wine prefix a run works on, as the command line and the environment choose it: the
// window's start and the command line's operations take it from here.
#pragma once

#include "cli/command_line.h"
#include "platform/wine/prefix.h"

namespace vellorin::app {

// The prefix environment of this process, with --prefix in place of $WINEPREFIX.
platform::PrefixEnvironment prefixEnvironment(const cli::CommandLine& commandLine);

}  // namespace vellorin::app
