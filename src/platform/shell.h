// Handing things to the desktop: opening an address, starting a Windows program.
#pragma once

#include <string>
#include <string_view>

#include "platform/prefix.h"

namespace vellorin::platform {

inline constexpr int SW_SHOWNORMAL = 1;

class Shell {
public:
    virtual ~Shell() = default;

    // Opens `file` (a web address or a "mailto:" address) with the desktop's handler, as
    // ShellExecuteA does with the verb `operation`. `window` is the active window's native
    // handle (0 when there is none). The result is not examined by the program's callers;
    // it is a value above 32 when the handler was started.
    virtual long ShellExecuteA(unsigned long long window, std::string_view operation,
                               std::string_view file, const char* parameters,
                               std::string_view directory, int showCommand) = 0;

    // Starts a Windows command line in a normal window without waiting for it. False when the
    // program cannot be started.
    virtual bool startProgram(std::string_view commandLine) = 0;
};

// The desktop's shell: xdg-open for addresses; `wine` found on PATH, with WINEPREFIX set to the
// prefix, for Windows programs. Both are started detached, never through a shell.
class DesktopShell : public Shell {
public:
    explicit DesktopShell(Prefix prefix);
    long ShellExecuteA(unsigned long long window, std::string_view operation, std::string_view file,
                       const char* parameters, std::string_view directory,
                       int showCommand) override;
    bool startProgram(std::string_view commandLine) override;

private:
    Prefix prefix_;
};

}  // namespace vellorin::platform
