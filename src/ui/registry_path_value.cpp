/*
 * Reads one text value of a registry key under HKEY_LOCAL_MACHINE. open() puts the handle in key_,
 * queryPath() reads through it, and open_ tells the destructor whether a handle is still to be
 * closed.
 */
#include "ui/registry_path_value.h"

#include <array>

#include "engine/registry_keys.h"
#include "platform/code_page.h"

namespace vellorin::ui {

namespace {

constexpr platform::DWORD kBufferSize = 256;

}  // namespace

RegistryPathValue::~RegistryPathValue() {
    if (open_)
        registry_.RegCloseKey(key_);
}

bool RegistryPathValue::open(const char* subKey) {
    const platform::LONG status = registry_.RegOpenKeyExA(platform::HKEY_LOCAL_MACHINE, subKey, 0,
                                                          platform::KEY_ALL_ACCESS, &key_);
    open_ = status == platform::ERROR_SUCCESS;
    return open_;
}

std::optional<std::string> RegistryPathValue::queryPath() {
    std::array<platform::BYTE, kBufferSize> buffer;
    buffer.fill(' ');
    platform::DWORD type = 0;
    // On entry the buffer's capacity, on return the bytes stored; a value over 256 bytes fails and
    // gives nullopt.
    platform::DWORD size = kBufferSize;
    const platform::LONG status =
        registry_.RegQueryValueExA(key_, kPathValue, nullptr, &type, buffer.data(), &size);
    if (status != platform::ERROR_SUCCESS)
        return std::nullopt;
    // The text without its terminating zero; an empty value without one gives no text.
    const platform::DWORD length = size > 0 ? size - 1 : 0;
    // C:\ICQ stored with its zero has size 7, so 6 characters are converted.
    return platform::fromAnsi(std::string(reinterpret_cast<const char*>(buffer.data()), length));
}

bool RegistryPathValue::close() {
    // Cleared whatever RegCloseKey answers, so the destructor does not close the handle again.
    open_ = false;
    return registry_.RegCloseKey(key_) == platform::ERROR_SUCCESS;
}

}  // namespace vellorin::ui
