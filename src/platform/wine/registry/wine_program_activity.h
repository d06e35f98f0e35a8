// ProgramActivity on a Wine prefix: a Windows program runs while a Wine server runs for the
// prefix (see wine_server_probe.h), and `wineserver -k` for the prefix ends them all.
#pragma once

#include "platform/program_activity.h"
#include "platform/wine/prefix.h"
#include "platform/wine/registry/wine_server_probe.h"

namespace vellorin::platform {

class WineProgramActivity : public ProgramActivity {
public:
    explicit WineProgramActivity(const Prefix& prefix);
    // Looks for Wine servers in `serverLocations` instead of the system's places.
    WineProgramActivity(const Prefix& prefix, WineServerLocations serverLocations);

    bool windowsProgramsRunning() const override;

    // "WINEPREFIX='<prefix folder>' wineserver -k", quoted for a POSIX shell.
    std::string endAllCommand() const override;

private:
    std::filesystem::path prefixRoot_;
    WineServerProbe probe_;
};

}  // namespace vellorin::platform
