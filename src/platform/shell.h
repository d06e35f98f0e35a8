// Handing things to the desktop: opening an address, starting a Windows program. The interface the
// windows and the engine use; DesktopShell (platform/wine/desktop_shell.h) is the real one.
#pragma once

#include <string>
#include <string_view>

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

}  // namespace vellorin::platform
