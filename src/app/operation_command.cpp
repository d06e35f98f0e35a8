#include "app/operation_command.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/prefix_environment.h"
#include "app/real_platform.h"
#include "cli/console_operation.h"
#include "cli/exit_status.h"
#include "platform/workers.h"

namespace vellorin::app {

namespace {

std::atomic<int> stopSignal{0};
pthread_t mainThread;

// The first SIGINT or SIGTERM asks the copy to end between two files, so no file is left
// half-written; a second one ends the program at once. The signal is taken on the main thread,
// which waits at the restore's question: a signal the kernel gave to a copying thread is passed
// on, so that the question's read is interrupted too.
extern "C" void requestStop(int signal) {
    if (pthread_equal(pthread_self(), mainThread) == 0) {
        pthread_kill(mainThread, signal);
        return;
    }
    int none = 0;
    if (!stopSignal.compare_exchange_strong(none, signal)) {
        ::signal(signal, SIG_DFL);
        ::raise(signal);
    }
}

void catchStopSignals() {
    mainThread = pthread_self();
    struct sigaction action {};
    action.sa_handler = requestStop;
    action.sa_flags = 0;  // no SA_RESTART: a read at the question ends with the signal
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

// The sanitizers check for leaks and races as the process exits normally.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kEndAtOnce = false;
#else
constexpr bool kEndAtOnce = true;
#endif

// Once the operation is over and said, nothing is left that must outlive the process: every
// copy is on the disk, the work of every thread is over, the locks go with the process.
// Freeing the parsed system.reg and the application's objects took about a millisecond of a
// small run, so the process ends here with its output flushed.
int endAfterOperation(int exitCode) {
    if (!kEndAtOnce)
        return exitCode;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace

int runOperationCommand(const cli::CommandLine& commandLine) {
    const std::optional<platform::Prefix> prefix = prefixFor(commandLine);
    if (!prefix)
        return cli::kRefused;
    RealPlatform real(*prefix);
    platform::prepareThreadsAhead();
    real.finishReadingRegistry();
    catchStopSignals();
    const cli::Terminal terminal{std::cin, std::cerr, ::isatty(STDIN_FILENO) == 1,
                                 ::isatty(STDERR_FILENO) == 1, std::cout};
    return endAfterOperation(cli::runOperation(commandLine, real.platform, terminal, stopSignal));
}

}  // namespace vellorin::app
