// The real Shell on a Wine prefix: addresses go to the desktop's handler, Windows programs to
// Wine.
#pragma once

#include <string_view>

#include "platform/shell.h"
#include "platform/wine/prefix.h"

namespace vellorin::platform {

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
