#include "app/operation_command.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <iostream>
#include <optional>

#include "app/prefix_environment.h"
#include "app/real_platform.h"
#include "cli/console_operation.h"
#include "cli/exit_status.h"

namespace vellorin::app {

namespace {

std::atomic<bool> stopRequested{false};

extern "C" void requestStop(int) {
    stopRequested.store(true);
}

// SIGINT and SIGTERM end the copy between two files, so no file is left half-written; a second
// signal ends the program at once (the defaults come back).
void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = requestStop;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

std::optional<platform::Prefix> prefixFor(const cli::CommandLine& commandLine) {
    try {
        return platform::Prefix::locate(prefixEnvironment(commandLine));
    } catch (const platform::PrefixError& error) {
        std::cerr << "vellorin: " << error.what() << std::endl;
        return std::nullopt;
    }
}

}  // namespace

int runOperationCommand(const cli::CommandLine& commandLine) {
    const std::optional<platform::Prefix> prefix = prefixFor(commandLine);
    if (!prefix)
        return cli::kRefused;
    RealPlatform real(*prefix);
    real.finishReadingRegistry();
    catchStopSignals();
    const cli::Terminal terminal{std::cin, std::cerr, ::isatty(STDIN_FILENO) == 1,
                                 ::isatty(STDERR_FILENO) == 1};
    return cli::runOperation(commandLine, real.platform, terminal, stopRequested);
}

}  // namespace vellorin::app
