#include "engine/key_value.h"

#include <algorithm>
#include <cstddef>

#include "platform/code_page.h"
#include "platform/scoped_key.h"

namespace vellorin {

namespace {

using platform::DWORD;

constexpr DWORD kValueBufferSize = 1024;

// The number in the first bytes of `data` (at most four, least significant first).
std::string dwordText(const std::string& data) {
    DWORD value = 0;
    const std::size_t count = std::min<std::size_t>(data.size(), sizeof(DWORD));
    for (std::size_t i = count; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(data[i]);
    return std::to_string(value);
}

}  // namespace

bool GetKeyValue(platform::Registry& registry, platform::HKEY KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    platform::ScopedKey key(registry);
    if (key.open(KeyRoot, KeyName.c_str(), 0, kSysInfoKeyAccess) != platform::ERROR_SUCCESS) {
        KeyVal.clear();
        return false;
    }

    std::string tmpVal(kValueBufferSize, '\0');
    DWORD KeyValSize = kValueBufferSize;
    DWORD KeyValType = 0;
    const platform::LONG rc =
        registry.RegQueryValueExA(key.get(), SubKeyRef.c_str(), nullptr, &KeyValType,
                                  reinterpret_cast<platform::BYTE*>(tmpVal.data()), &KeyValSize);
    // A value of no bytes has no last character to test: it counts as unreadable.
    if (rc != platform::ERROR_SUCCESS || KeyValSize == 0 || KeyValSize > kValueBufferSize) {
        KeyVal.clear();
        return false;
    }

    // A string value's size counts its terminating zero; keep what comes before it.
    tmpVal.resize(tmpVal[KeyValSize - 1] == '\0' ? KeyValSize - 1 : KeyValSize);

    if (KeyValType == platform::REG_SZ) {
        KeyVal = platform::fromAnsi(tmpVal);
    } else if (KeyValType == platform::REG_DWORD) {
        KeyVal = dwordText(tmpVal);
    }
    return true;
}

}  // namespace vellorin
