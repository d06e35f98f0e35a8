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

    std::string buffer(kValueBufferSize, '\0');
    DWORD size = kValueBufferSize;
    DWORD type = 0;
    const platform::LONG rc =
        registry.RegQueryValueExA(key.get(), SubKeyRef.c_str(), nullptr, &type,
                                  reinterpret_cast<platform::BYTE*>(buffer.data()), &size);
    // A value of no bytes has no last character to test: it counts as unreadable.
    if (rc != platform::ERROR_SUCCESS || size == 0 || size > kValueBufferSize) {
        KeyVal.clear();
        return false;
    }

    // A string value's size counts its terminating zero; keep what comes before it.
    buffer.resize(buffer[size - 1] == '\0' ? size - 1 : size);

    if (type == platform::REG_SZ) {
        KeyVal = platform::fromAnsi(buffer);
    } else if (type == platform::REG_DWORD) {
        KeyVal = dwordText(buffer);
    }
    return true;
}

}  // namespace vellorin
