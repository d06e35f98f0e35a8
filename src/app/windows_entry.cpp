// The entry point of the windows' module (windows_module.h).
#include "app/startup.h"
#include "app/windows_module.h"

extern "C" __attribute__((visibility("default"))) int vellorin_run_window(
    int argc, char** argv, const vellorin::cli::CommandLine* commandLine) {
    return vellorin::app::runWindow(argc, argv, *commandLine);
}
