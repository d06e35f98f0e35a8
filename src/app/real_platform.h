// The outside world the program works with on one Wine prefix: its files, its registry, the
// logged-on user and the desktop's shell, for the windows and for the command line alike.
#pragma once

#include "platform/platform.h"
#include "platform/prefix.h"
#include "platform/shell.h"
#include "platform/user_account.h"
#include "platform/wine_file_system.h"
#include "platform/wine_registry.h"

namespace vellorin::app {

struct RealPlatform {
    explicit RealPlatform(const platform::Prefix& prefix)
        : files(prefix), registry(prefix), shell(prefix) {}

    platform::WineFileSystem files;
    platform::WineRegistry registry;
    platform::SystemUserAccount user;
    platform::DesktopShell shell;
    platform::Platform platform{files, registry, user, shell};
};

}  // namespace vellorin::app
