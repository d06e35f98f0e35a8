// Registry on a Wine prefix's system.reg.
//
// The file is read on first use and read again whenever it changed on disk. Every change is
// written before the call returns, or, inside a change group, at the group's end: the new text goes
// to a temporary file beside system.reg, is flushed and renamed over it, under a lock file, so two
// running copies never lose each other's changes. Only the lines a change touches are rewritten. A
// file that is not a Wine registry file reads as empty and is never written (changes fail with
// 1009); while a Wine server runs for the prefix, changes fail with 33 and reads still work, as
// they do when another writer holds the lock for more than a few seconds.
//
// Handles name keys by their path, so they stay valid when the file is read again; a handle
// whose key was deleted meanwhile gives 1018. The view is the 64-bit one, without Wow6432Node
// redirection; link keys are followed, or opened themselves with REG_OPTION_OPEN_LINK. Write
// rights (on open, and MAXIMUM_ALLOWED as RegCreateKeyA asks for them) are granted only when the
// user may change system.reg (see registry_store.h for the rule, which holds for root too).
#pragma once

#include <memory>
#include <string>

#include "platform/registry.h"
#include "platform/wine/prefix.h"
#include "platform/wine/registry/wine_server_probe.h"

namespace vellorin::platform {

class WineRegistry : public Registry {
public:
    explicit WineRegistry(const Prefix& prefix);
    // Looks for Wine servers in `serverLocations` instead of the system's places.
    WineRegistry(const Prefix& prefix, WineServerLocations serverLocations);
    ~WineRegistry() override;

    // Reads system.reg now, so that the first call finds it read; a program starts it on a
    // thread of its own while its windows come up. Safe beside calls from other threads (they
    // wait for it); never throws.
    void preload() noexcept;

    LONG RegOpenKeyExA(HKEY hKey, const char* lpSubKey, DWORD ulOptions, REGSAM samDesired,
                       HKEY* phkResult) override;
    LONG RegCreateKeyA(HKEY hKey, const char* lpSubKey, HKEY* phkResult) override;
    LONG RegQueryValueExA(HKEY hKey, const char* lpValueName, DWORD* lpReserved, DWORD* lpType,
                          BYTE* lpData, DWORD* lpcbData) override;
    LONG RegSetValueExA(HKEY hKey, const char* lpValueName, DWORD Reserved, DWORD dwType,
                        const BYTE* lpData, DWORD cbData) override;
    LONG RegQueryValueExW(HKEY hKey, const char16_t* lpValueName, DWORD* lpReserved, DWORD* lpType,
                          BYTE* lpData, DWORD* lpcbData) override;
    LONG RegSetValueExW(HKEY hKey, const char16_t* lpValueName, DWORD Reserved, DWORD dwType,
                        const BYTE* lpData, DWORD cbData) override;
    LONG RegDeleteKeyA(HKEY hKey, const char* lpSubKey) override;
    LONG RegDeleteValueA(HKEY hKey, const char* lpValueName) override;
    LONG RegCloseKey(HKEY hKey) override;

    // Changes inside a group are written once, at its end (see RegistryStore).
    void beginChangeGroup() override;
    LONG endChangeGroup() override;

private:
    struct State;
    enum class TextForm;
    LONG queryValue(HKEY hKey, const std::u16string& name, DWORD* lpReserved, DWORD* lpType,
                    BYTE* lpData, DWORD* lpcbData, TextForm form);
    LONG setValue(HKEY hKey, const std::u16string& name, DWORD dwType, const BYTE* lpData,
                  DWORD cbData, TextForm form);
    std::unique_ptr<State> state_;
};

}  // namespace vellorin::platform
