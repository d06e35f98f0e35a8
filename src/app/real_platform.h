// The outside world the program works with on one Wine prefix: its files, its registry, the
// logged-on user and the desktop's shell, for the windows and for the command line alike.
#pragma once

#include <initializer_list>
#include <thread>

#include "engine/registry_keys.h"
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
        : files(prefix), registry(prefix), shell(prefix), programs(prefix) {}
    ~RealPlatform() {
        if (registryReader.joinable())
            registryReader.join();
    }
    RealPlatform(const RealPlatform&) = delete;
    RealPlatform& operator=(const RealPlatform&) = delete;

    // Reads system.reg on a thread of its own (a real one is megabytes), then takes the prefix's
    // ANSI code page from it and walks to the keys the main window opens with, so that their
    // keys are made before it asks; the first registry call waits for the read when it comes
    // sooner.
    void startReadingRegistry() {
        registryReader = std::thread([this] {
            readRegistry();
            reachKeys({kIcqAppPathsKey, kBackupSetKey, kSaveFolderKey});
        });
    }

    // Returns once the registry is read and the code page chosen, reading it here when no
    // thread was started. Text in byte formats (the "A" registry calls, the information file)
    // is in the prefix's ANSI code page from then on, as Wine's own programs see it.
    void finishReadingRegistry() {
        if (registryReader.joinable())
            registryReader.join();
        else if (!registryRead_)
            readRegistry();
    }

    platform::WineFileSystem files;
    platform::WineRegistry registry;
    platform::SystemUserAccount user;
    platform::DesktopShell shell;
    platform::WineProgramActivity programs;
    platform::Platform platform{files, registry, user, shell, &programs};
    std::thread registryReader;

private:
    void readRegistry() {
        registry.preload();
        platform::useRegistryAnsiCodePage(registry);
        registryRead_ = true;
    }
    // Opens and closes each key (a key that is missing is left so).
    void reachKeys(std::initializer_list<const char*> keys) {
        for (const char* path : keys) {
            platform::HKEY key{};
            if (registry.RegOpenKeyExA(platform::HKEY_LOCAL_MACHINE, path, 0, platform::KEY_READ,
                                       &key) == platform::ERROR_SUCCESS)
                registry.RegCloseKey(key);
        }
    }
    bool registryRead_ = false;
};

}  // namespace vellorin::app
