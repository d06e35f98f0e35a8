/*
 * Lays the command line's prefix over the process's environment, for callers to hand to
 * Prefix::locate.
 */
#include "app/prefix_environment.h"

namespace vellorin::app {

platform::PrefixEnvironment prefixEnvironment(const cli::CommandLine& commandLine) {
    platform::PrefixEnvironment environment = platform::PrefixEnvironment::fromProcess();
    // Without one, the value read from the process stays.
    if (commandLine.prefix)
        environment.winePrefix = commandLine.prefix;
    return environment;
}

}  // namespace vellorin::app
