// The outside world the program works with on one Wine prefix: its files, its registry, the
// logged-on user and the desktop's shell, for the windows and for the command line alike.
#pragma once

#include "platform/ansi_code_page.h"
#include "platform/platform.h"
#include "platform/wine/desktop_shell.h"
#include "platform/wine/prefix.h"
#include "platform/wine/registry/wine_program_activity.h"
#include "platform/wine/registry/wine_registry.h"
#include "platform/wine/system_user_account.h"
#include "platform/wine/wine_file_system.h"

namespace vellorin::app {

struct RealPlatform {
    explicit RealPlatform(const platform::Prefix& prefix)
        : files(prefix), registry(prefix), shell(prefix), programs(prefix) {
        // Text in byte formats (the "A" registry calls, the information file) is in the
        // prefix's ANSI code page, as Wine's own programs see it.
        platform::useRegistryAnsiCodePage(registry);
    }

    platform::WineFileSystem files;
    platform::WineRegistry registry;
    platform::SystemUserAccount user;
    platform::DesktopShell shell;
    platform::WineProgramActivity programs;
    platform::Platform platform{files, registry, user, shell, &programs};
};

}  // namespace vellorin::app
