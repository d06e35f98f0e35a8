#include "engine/registry_path_value.h"

#include <array>

#include "engine/registry_keys.h"
#include "platform/translation.h"
#include "platform/utf16.h"

namespace vellorin {

namespace {

constexpr platform::DWORD kBufferSize = 256;

}  // namespace

MessageBox closingKeyErrorBox() {
    return {.text = platform::translate("IcqSide", "Error closing key.")};
}

bool RegistryPathValue::open(const char* subKey) {
    return key_.open(platform::HKEY_LOCAL_MACHINE, subKey, 0, platform::KEY_ALL_ACCESS) ==
           platform::ERROR_SUCCESS;
}

std::optional<std::string> RegistryPathValue::queryPath() {
    // Read as the Unicode text it is (the "W" call), so a folder name keeps every character the
    // ANSI code page lacks; the buffer holds 256 characters, as the ANSI one held 256 bytes.
    std::array<platform::BYTE, std::size_t{kBufferSize} * 2> buffer;
    buffer.fill(0);
    platform::DWORD type = 0;
    platform::DWORD size = buffer.size();
    const std::u16string name = platform::toUtf16(kPathValue);
    const platform::LONG status =
        registry_.RegQueryValueExW(key_.get(), name.c_str(), nullptr, &type, buffer.data(), &size);
    if (status != platform::ERROR_SUCCESS)
        return std::nullopt;
    // The text without its terminating zero; an empty value without one gives no text.
    const platform::DWORD length = size >= 2 ? size - 2 : 0;
    return platform::fromUtf16Bytes(
        std::string_view(reinterpret_cast<const char*>(buffer.data()), length));
}

bool RegistryPathValue::close() {
    return key_.close() == platform::ERROR_SUCCESS;
}

}  // namespace vellorin
