/*
 * Reads the DOS attributes kept in an extended attribute of a host file and decides from them, the
 * name and the entry type whether a folder listing shows an entry. Reads relative to an open
 * folder try getxattrat first, then a path through /proc, then the full host path. Whatever way is
 * used, a missing or unreadable value counts as no attributes, so the entry is not hidden by it.
 */
#include "platform/wine/dos_attributes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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
        // Each digit shifts the earlier ones up four bits: "0x22" gives 2, then 2 * 16 + 2 = 34.
        value = (value << 4) | static_cast<unsigned>(digit);
    }
    return value;
}

constexpr const char* kDosAttribName = "user.DOSATTRIB";

// getxattrat, which kernels from 6.13 on offer under the same number on every architecture.
#ifndef SYS_getxattrat
#define SYS_getxattrat 464
#endif

// The argument block getxattrat reads: the buffer's address as a 64-bit number, its size, and
// flags. Field order and widths are the kernel's interface and must not change.
struct XattrArgs {
    std::uint64_t value;
    std::uint32_t size;
    std::uint32_t flags;
};

using Buffer = std::array<char, 64>;

unsigned attributesIn(const Buffer& buffer, ssize_t length) {
    // A failed read gives -1, also when the value is longer than the 64-byte buffer.
    if (length <= 0)
        return 0;
    return parseDosAttrib(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
}

// The attribute read by getxattrat; false when the kernel has no such call.
bool readAt(int dirFd, const std::string& name, Buffer& buffer, ssize_t& length) {
    // Shared by all threads and remembered for the life of the process, so a kernel without the
    // call is asked in vain only until the first refusal is stored.
    static std::atomic<bool> offered{true};
    if (!offered)
        return false;
    XattrArgs args{reinterpret_cast<std::uintptr_t>(buffer.data()),
                   static_cast<std::uint32_t>(buffer.size()), 0};
    length = ::syscall(SYS_getxattrat, dirFd, name.c_str(), 0, kDosAttribName, &args, sizeof args);
    // Any error but ENOSYS, such as a missing attribute, is a real answer: `length` stays negative
    // and no fallback is tried.
    if (length >= 0 || errno != ENOSYS)
        return true;
    offered = false;
    return false;
}

bool startsHidden(const std::filesystem::path& hostPath) {
    const std::string name = hostPath.filename().string();
    return !name.empty() && name.front() == '.';
}

// Whether the entry is of the listed type `listed`, or is a link or of no known type and leads
// to a file of the kind `kind` (S_IFREG, S_IFDIR).
bool isOfType(int dirFd, const std::string& name, unsigned char type, unsigned char listed,
              mode_t kind) {
    if (type == listed)
        return true;
    if (type != DT_LNK && type != DT_UNKNOWN)
        return false;
    struct stat st {};
    // Flags of 0 make fstatat follow links, so a link counts as what it leads to, and a dangling
    // one as neither file nor folder.
    return ::fstatat(dirFd, name.c_str(), &st, 0) == 0 && (st.st_mode & S_IFMT) == kind;
}

}  // namespace

unsigned storedDosAttributesAt(int dirFd, const std::string& name,
                               const std::filesystem::path& hostPath) {
    // Without an open folder there is nothing to be relative to, so the full host path is read.
    if (dirFd == AT_FDCWD)
        return storedDosAttributes(hostPath);
    Buffer buffer{};
    ssize_t length = 0;
    if (readAt(dirFd, name, buffer, length))
        return attributesIn(buffer, length);
    static const bool procOffered = ::access("/proc/self/fd", X_OK) == 0;
    if (!procOffered)
        return storedDosAttributes(hostPath);
    // With descriptor 7 and "a.txt" this is "/proc/self/fd/7/a.txt", which the kernel resolves
    // from the open folder.
    const std::string viaFolder = "/proc/self/fd/" + std::to_string(dirFd) + "/" + name;
    return attributesIn(buffer,
                        getxattr(viaFolder.c_str(), kDosAttribName, buffer.data(), buffer.size()));
}

unsigned storedDosAttributes(const std::filesystem::path& hostPath) {
    Buffer buffer{};
    return attributesIn(buffer,
                        getxattr(hostPath.c_str(), kDosAttribName, buffer.data(), buffer.size()));
}

bool isPlainFileAt(int dirFd, const std::string& name, unsigned char type,
                   const std::filesystem::path& hostPath) {
    // The name and type tests come first, as they can often settle the matter without a system
    // call.
    if (startsHidden(hostPath) || !isOfType(dirFd, name, type, DT_REG, S_IFREG))
        return false;
    return (storedDosAttributesAt(dirFd, name, hostPath) & (kDosHidden | kDosSystem)) == 0;
}

bool isVisibleFolderAt(int dirFd, const std::string& name, unsigned char type,
                       const std::filesystem::path& hostPath) {
    if (startsHidden(hostPath) || !isOfType(dirFd, name, type, DT_DIR, S_IFDIR))
        return false;
    // Unlike for files, the system attribute alone does not hide a folder.
    return (storedDosAttributesAt(dirFd, name, hostPath) & kDosHidden) == 0;
}

}  // namespace vellorin::platform
