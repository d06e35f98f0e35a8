// The backup and restore commands on the real machine: the prefix the command line and the
// environment choose, the real platform on it, the terminal, and Ctrl+C (or a timer's stop)
// asking the copy to end between two files.
#pragma once

#include <memory>

#include "app/real_platform.h"
#include "cli/command_line.h"
#include "platform/wine/prefix.h"

namespace vellorin::app {

// The real platform on a prefix, made before the command line is read (platformAhead).
struct PlatformAhead {
    explicit PlatformAhead(platform::Prefix chosen) : prefix(std::move(chosen)), real(prefix) {}

    platform::Prefix prefix;
    RealPlatform real;
};

// The real platform on the prefix the environment names, its system.reg being read on a thread
// of its own, so that the read goes on while Qt starts and the command line is read: made when
// the arguments name an operation (backup, restore, verify, list) and no --prefix, and that
// prefix exists already (nothing is created); null otherwise.
std::unique_ptr<PlatformAhead> platformAhead(int argc, char** argv);

// Ends the process with the exit status (cli/exit_status.h) once the operation is over, its
// output flushed (a build with sanitizers returns it instead, for their checks at exit); a
// prefix that cannot be used is said in one line on standard error and refuses the operation
// (3), which returns.
// `ahead`, when given and on the prefix the command line chooses, is the platform it runs on.
int runOperationCommand(const cli::CommandLine& commandLine,
                        std::unique_ptr<PlatformAhead> ahead = {});

}  // namespace vellorin::app
