// Writing and reading one registry value below HKEY_LOCAL_MACHINE in a single call, the way
// tests set up a registry and look at what the program left in it. Each call opens the key and
// closes it again.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "platform/registry.h"
#include "platform/utf16.h"

namespace vellorin::testing {

// Creates `key` as needed and sets `name` to `size` bytes of `data` of `type`. The status of the
// first call that failed, or 0.
inline platform::LONG writeRegistryValue(platform::Registry& registry, const char* key,
                                         const char* name, platform::DWORD type, const void* data,
                                         platform::DWORD size) {
    platform::HKEY handle{};
    const platform::LONG created =
        registry.RegCreateKeyA(platform::HKEY_LOCAL_MACHINE, key, &handle);
    if (created != platform::ERROR_SUCCESS)
        return created;
    const platform::LONG set = registry.RegSetValueExA(
        handle, name, 0, type, static_cast<const platform::BYTE*>(data), size);
    registry.RegCloseKey(handle);
    return set;
}

// A REG_SZ value; `withZero` false leaves the terminating zero out of its size.
inline platform::LONG writeRegistryString(platform::Registry& registry, const char* key,
                                          const char* name, const std::string& text,
                                          bool withZero = true) {
    return writeRegistryValue(registry, key, name, platform::REG_SZ, text.c_str(),
                              static_cast<platform::DWORD>(text.size() + (withZero ? 1 : 0)));
}

// A REG_DWORD value, little-endian as Windows stores it.
inline platform::LONG writeRegistryDword(platform::Registry& registry, const char* key,
                                         const char* name, platform::DWORD value) {
    const platform::BYTE bytes[4] = {
        static_cast<platform::BYTE>(value), static_cast<platform::BYTE>(value >> 8),
        static_cast<platform::BYTE>(value >> 16), static_cast<platform::BYTE>(value >> 24)};
    return writeRegistryValue(registry, key, name, platform::REG_DWORD, bytes, 4);
}

// A value as the Win32 calls give it: its type and its bytes (at most 1,024), or nullopt when
// the key or the value is not there.
inline std::optional<std::pair<platform::DWORD, std::string>> readRegistryValue(
    platform::Registry& registry, const char* key, const char* name) {
    platform::HKEY handle{};
    if (registry.RegOpenKeyExA(platform::HKEY_LOCAL_MACHINE, key, 0, platform::KEY_READ, &handle) !=
        platform::ERROR_SUCCESS)
        return std::nullopt;
    platform::BYTE data[1024] = {};
    platform::DWORD size = sizeof data;
    platform::DWORD type = platform::REG_NONE;
    const platform::LONG status =
        registry.RegQueryValueExA(handle, name, nullptr, &type, data, &size);
    registry.RegCloseKey(handle);
    if (status != platform::ERROR_SUCCESS)
        return std::nullopt;
    return std::pair{type, std::string(reinterpret_cast<const char*>(data), size)};
}

// A string value's text up to its terminating zero, or nullopt when it is not there.
inline std::optional<std::string> readRegistryString(platform::Registry& registry, const char* key,
                                                     const char* name) {
    const auto value = readRegistryValue(registry, key, name);
    if (!value)
        return std::nullopt;
    return std::string(value->second.c_str());
}

// A string value's text as the "W" call gives it (every character kept, whatever the ANSI code
// page), or nullopt when it is not there.
inline std::optional<std::string> readRegistryText(platform::Registry& registry, const char* key,
                                                   const char* name) {
    platform::HKEY handle{};
    if (registry.RegOpenKeyExA(platform::HKEY_LOCAL_MACHINE, key, 0, platform::KEY_READ, &handle) !=
        platform::ERROR_SUCCESS)
        return std::nullopt;
    platform::BYTE data[2048] = {};
    platform::DWORD size = sizeof data;
    const platform::LONG status = registry.RegQueryValueExW(handle, platform::toUtf16(name).c_str(),
                                                            nullptr, nullptr, data, &size);
    registry.RegCloseKey(handle);
    if (status != platform::ERROR_SUCCESS)
        return std::nullopt;
    return platform::fromUtf16Bytes(std::string_view(reinterpret_cast<const char*>(data), size));
}

}  // namespace vellorin::testing
