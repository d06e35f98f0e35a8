#include "app/program.h"

#include "app/operation_command.h"
#include "cli/console_start.h"
#include "platform/wine/open_file_limit.h"

namespace vellorin::app {

int run(int argc, char** argv, const WindowRun& runWindow) {
    // A copy holds the folders of a data folder's tree open while it runs.
    platform::raiseOpenFileLimit();
    // Without arguments there is no command line to read (reading one costs an application
    // object of its own).
    if (argc <= 1)
        return runWindow(argc, argv, cli::CommandLine{});
    const cli::ConsoleStart console = cli::startOnConsole(argc, argv, runOperationCommand);
    if (console.exitCode)
        return *console.exitCode;
    return runWindow(argc, argv, console.commandLine);
}

}  // namespace vellorin::app
