// Whether Windows programs still run on the machine the program works on.
//
// A messenger that still runs while its data folders are restored writes its old databases back
// over the restored ones when it ends; the restore asks this first.
#pragma once

#include <string>

namespace vellorin::platform {

class ProgramActivity {
public:
    virtual ~ProgramActivity() = default;

    // True when a Windows program (the messenger or any other) may still be running.
    virtual bool windowsProgramsRunning() const = 0;

    // The command that ends every Windows program there, as the user would type it.
    virtual std::string endAllCommand() const = 0;
};

}  // namespace vellorin::platform
