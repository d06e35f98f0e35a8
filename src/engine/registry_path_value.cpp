#include "engine/registry_path_value.h"

#include <array>

#include "engine/registry_keys.h"
#include "platform/code_page.h"

namespace vellorin {

namespace {

constexpr platform::DWORD kBufferSize = 256;

}  // namespace

bool RegistryPathValue::open(const char* subKey) {
    return key_.open(platform::HKEY_LOCAL_MACHINE, subKey, 0, platform::KEY_ALL_ACCESS) ==
           platform::ERROR_SUCCESS;
}

std::optional<std::string> RegistryPathValue::queryPath() {
    std::array<platform::BYTE, kBufferSize> buffer;
    buffer.fill(' ');
    platform::DWORD type = 0;
    platform::DWORD size = kBufferSize;
    const platform::LONG status =
        registry_.RegQueryValueExA(key_.get(), kPathValue, nullptr, &type, buffer.data(), &size);
    if (status != platform::ERROR_SUCCESS)
        return std::nullopt;
    // The text without its terminating zero; an empty value without one gives no text.
    const platform::DWORD length = size > 0 ? size - 1 : 0;
    return platform::fromAnsi(std::string(reinterpret_cast<const char*>(buffer.data()), length));
}

bool RegistryPathValue::close() {
    return key_.close() == platform::ERROR_SUCCESS;
}

}  // namespace vellorin
