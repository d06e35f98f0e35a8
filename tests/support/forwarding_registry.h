// A Registry that hands every call to another one. Fakes derive from it and override only the
// calls they watch or make fail, calling the base for the real answer.
#pragma once

#include "platform/registry.h"

namespace vellorin::testing {

// Passes arguments and results through unchanged and keeps no state beyond the reference to its
// target. Key handles are therefore the target's own: one opened through this object means the
// same thing when used on the target directly, and it must be closed there, not in another
// registry. A derived fake that returns before calling the base leaves the target untouched.
class ForwardingRegistry : public platform::Registry {
public:
    // Nothing is copied or owned, so the target must outlive this object.
    explicit ForwardingRegistry(platform::Registry& target) : target_(target) {}

    platform::LONG RegOpenKeyExA(platform::HKEY hKey, const char* lpSubKey,
                                 platform::DWORD ulOptions, platform::REGSAM samDesired,
                                 platform::HKEY* phkResult) override {
        return target_.RegOpenKeyExA(hKey, lpSubKey, ulOptions, samDesired, phkResult);
    }
    platform::LONG RegCreateKeyA(platform::HKEY hKey, const char* lpSubKey,
                                 platform::HKEY* phkResult) override {
        return target_.RegCreateKeyA(hKey, lpSubKey, phkResult);
    }
    platform::LONG RegQueryValueExA(platform::HKEY hKey, const char* lpValueName,
                                    platform::DWORD* lpReserved, platform::DWORD* lpType,
                                    platform::BYTE* lpData, platform::DWORD* lpcbData) override {
        return target_.RegQueryValueExA(hKey, lpValueName, lpReserved, lpType, lpData, lpcbData);
    }
    platform::LONG RegSetValueExA(platform::HKEY hKey, const char* lpValueName,
                                  platform::DWORD Reserved, platform::DWORD dwType,
                                  const platform::BYTE* lpData, platform::DWORD cbData) override {
        return target_.RegSetValueExA(hKey, lpValueName, Reserved, dwType, lpData, cbData);
    }
    // The A and W calls are forwarded separately, so a fake that overrides only RegQueryValueExA
    // does not see reads made through this one.
    platform::LONG RegQueryValueExW(platform::HKEY hKey, const char16_t* lpValueName,
                                    platform::DWORD* lpReserved, platform::DWORD* lpType,
                                    platform::BYTE* lpData, platform::DWORD* lpcbData) override {
        return target_.RegQueryValueExW(hKey, lpValueName, lpReserved, lpType, lpData, lpcbData);
    }
    platform::LONG RegSetValueExW(platform::HKEY hKey, const char16_t* lpValueName,
                                  platform::DWORD Reserved, platform::DWORD dwType,
                                  const platform::BYTE* lpData, platform::DWORD cbData) override {
        return target_.RegSetValueExW(hKey, lpValueName, Reserved, dwType, lpData, cbData);
    }
    platform::LONG RegDeleteKeyA(platform::HKEY hKey, const char* lpSubKey) override {
        return target_.RegDeleteKeyA(hKey, lpSubKey);
    }
    platform::LONG RegDeleteValueA(platform::HKEY hKey, const char* lpValueName) override {
        return target_.RegDeleteValueA(hKey, lpValueName);
    }
    platform::LONG RegCloseKey(platform::HKEY hKey) override { return target_.RegCloseKey(hKey); }
    // Both ends of a change group reach the target, which does the grouping. An override of either
    // one still has to call the base, or the target sees a begin without its end.
    void beginChangeGroup() override { target_.beginChangeGroup(); }
    platform::LONG endChangeGroup() override { return target_.endChangeGroup(); }

private:
    // Calls the target makes on itself do not come back through this object, so overrides see only
    // the calls made from outside.
    platform::Registry& target_;
};

}  // namespace vellorin::testing
