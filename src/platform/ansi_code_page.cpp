/*
 * Reads the code page number, stored as text in the registry, and accepts it only when the program
 * can convert that code page. Every failure to read it becomes 0, which isConvertibleCodePage
 * rejects, so all of them end in Windows-1252.
 */
#include "platform/ansi_code_page.h"

#include <array>
#include <charconv>
#include <string_view>

#include "platform/code_page.h"

namespace vellorin::platform {

namespace {

constexpr const char* kCodePageKey = "System\\CurrentControlSet\\Control\\Nls\\Codepage";

// The value's digits, or 0 when it cannot be read as a number.
int readCodePage(Registry& registry) {
    HKEY key{};
    if (registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, kCodePageKey, 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return 0;
    // One byte less than the zeroed array is offered to the query, so the text ends in a zero even
    // when the stored value has none.
    std::array<char, 16> data{};
    DWORD size = data.size() - 1;
    const LONG status = registry.RegQueryValueExA(key, "ACP", nullptr, nullptr,
                                                  reinterpret_cast<BYTE*>(data.data()), &size);
    registry.RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return 0;
    const std::string_view digits(data.data());
    int codePage = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), codePage);
    // The whole text must be a number: "1251" gives 1251, while "1251x" or an empty value gives 0.
    return error == std::errc() && end == digits.data() + digits.size() ? codePage : 0;
}

}  // namespace

int registryAnsiCodePage(Registry& registry) {
    const int named = readCodePage(registry);
    return isConvertibleCodePage(named) ? named : kWindows1252;
}

int useRegistryAnsiCodePage(Registry& registry) {
    const int codePage = registryAnsiCodePage(registry);
    setAnsiCodePage(codePage);
    return codePage;
}

}  // namespace vellorin::platform
