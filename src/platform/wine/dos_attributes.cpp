#include "platform/wine/dos_attributes.h"

#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>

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

constexpr const char* kDosAttribName = "user.DOSATTRIB";

// getxattrat, which kernels from 6.13 on offer under the same number on every architecture.
#ifndef SYS_getxattrat
#define SYS_getxattrat 464
#endif

struct XattrArgs {
    std::uint64_t value;
    std::uint32_t size;
    std::uint32_t flags;
};

using Buffer = std::array<char, 64>;

unsigned attributesIn(const Buffer& buffer, ssize_t length) {
    if (length <= 0)
        return 0;
    return parseDosAttrib(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
}

// The attribute read by getxattrat; false when the kernel has no such call.
bool readAt(int dirFd, const std::string& name, Buffer& buffer, ssize_t& length) {
    static std::atomic<bool> offered{true};
    if (!offered)
        return false;
    XattrArgs args{reinterpret_cast<std::uintptr_t>(buffer.data()),
                   static_cast<std::uint32_t>(buffer.size()), 0};
    length = ::syscall(SYS_getxattrat, dirFd, name.c_str(), 0, kDosAttribName, &args, sizeof args);
    if (length >= 0 || errno != ENOSYS)
        return true;
    offered = false;
    return false;
}

}  // namespace

unsigned storedDosAttributesAt(int dirFd, const std::string& name,
                               const std::filesystem::path& hostPath) {
    Buffer buffer{};
    ssize_t length = 0;
    if (readAt(dirFd, name, buffer, length))
        return attributesIn(buffer, length);
    static const bool procOffered = ::access("/proc/self/fd", X_OK) == 0;
    if (!procOffered)
        return storedDosAttributes(hostPath);
    const std::string viaFolder = "/proc/self/fd/" + std::to_string(dirFd) + "/" + name;
    return attributesIn(buffer,
                        getxattr(viaFolder.c_str(), kDosAttribName, buffer.data(), buffer.size()));
}

unsigned storedDosAttributes(const std::filesystem::path& hostPath) {
    Buffer buffer{};
    return attributesIn(buffer,
                        getxattr(hostPath.c_str(), kDosAttribName, buffer.data(), buffer.size()));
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
