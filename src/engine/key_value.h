// Reading one registry value as text, the way the About window looks up the system information
// tool. No Qt, so it is tested without a window.
#pragma once

#include <string>

#include "platform/registry.h"

namespace vellorin {

// The rights the lookup asks for when it opens a key: READ_CONTROL and the six key rights
// (query, set, create sub-key, enumerate, notify, create link).
inline constexpr platform::REGSAM kSysInfoKeyAccess = 0x2003F;

// Reads the value `SubKeyRef` of the key `KeyName` below `KeyRoot` into `KeyVal`: a string as it
// is (from the ANSI code page), a 32-bit number as its decimal text; any other type leaves
// `KeyVal` as it was. False, with `KeyVal` empty, when the key cannot be opened with
// kSysInfoKeyAccess or the value cannot be read into 1024 bytes or has none. The key is closed
// on every path.
bool GetKeyValue(platform::Registry& registry, platform::HKEY KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

}  // namespace vellorin
