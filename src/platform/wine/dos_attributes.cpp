#include "platform/wine/dos_attributes.h"

#include <sys/xattr.h>

#include <array>

#include "platform/hex_digits.h"

namespace vellorin::platform {

namespace {

// "0x22", optionally followed by a terminating zero; anything else carries no attributes.
unsigned parseDosAttrib(std::string_view text) {
    if (!text.empty() && text.back() == '\0')
        text.remove_suffix(1);
    if (text.size() <= 2 || text[0] != '0' || text[1] != 'x')
        return 0;
    unsigned value = 0;
    for (char c : text.substr(2)) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return 0;
        value = (value << 4) | static_cast<unsigned>(digit);
    }
    return value;
}

}  // namespace

unsigned storedDosAttributes(const std::filesystem::path& hostPath) {
    std::array<char, 64> buffer{};
    const ssize_t length =
        getxattr(hostPath.c_str(), "user.DOSATTRIB", buffer.data(), buffer.size());
    if (length <= 0)
        return 0;
    return parseDosAttrib(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
}

bool isHiddenEntry(const std::filesystem::path& hostPath, std::string_view name) {
    if (!name.empty() && name.front() == '.')
        return true;
    return (storedDosAttributes(hostPath) & kDosHidden) != 0;
}

bool isHiddenOrSystemEntry(const std::filesystem::path& hostPath, std::string_view name) {
    if (!name.empty() && name.front() == '.')
        return true;
    return (storedDosAttributes(hostPath) & (kDosHidden | kDosSystem)) != 0;
}

}  // namespace vellorin::platform
