#include "platform/wine/medium_times.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/wine/file_descriptor.h"
#include "platform/wine/mount_of.h"

namespace vellorin::platform {

namespace {

constexpr std::int64_t kNanosecond = 1;
constexpr std::int64_t kNtfsStep = 100;
constexpr std::int64_t kExFatStep = 10'000'000;
constexpr std::int64_t kSecond = 1'000'000'000;
constexpr std::int64_t kFatStep = 2 * kSecond;

constexpr long kMsdosMagic = 0x4d44;
constexpr long kExFatMagic = 0x2011BAB0;
constexpr long kNtfsMagic = 0x5346544e;   // the old ntfs driver
constexpr long kNtfs3Magic = 0x7366746e;  // ntfs3
// The step of the FAT, exFAT or NTFS volume whose boot sector lies at the start of `source`;
// 0 when it cannot be read or is none of them.
std::int64_t stepFromBootSector(const std::string& source) {
    if (source.empty() || source.front() != '/')
        return 0;
    const FileDescriptor fd(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    std::array<char, 512> sector{};
    if (!fd.valid() ||
        ::pread(fd.get(), sector.data(), sector.size(), 0) != static_cast<ssize_t>(sector.size()))
        return 0;
    const std::string_view bytes(sector.data(), sector.size());
    if (bytes.substr(3, 8) == "NTFS    ")
        return kNtfsStep;
    if (bytes.substr(3, 8) == "EXFAT   ")
        return kSecond;  // exfat-fuse keeps no fraction of a second
    if (bytes.substr(82, 5) == "FAT32" || bytes.substr(54, 3) == "FAT")
        return kFatStep;
    return 0;
}

std::int64_t fuseStep(dev_t device) {
    const Mount mount = mountOf(device);
    if (mount.type == "fuse.fusefat")
        return kFatStep;
    if (const std::int64_t step = stepFromBootSector(mount.source))
        return step;
    // A block device that cannot be read, served by exfat-fuse or ntfs-3g: the coarser of the two.
    return mount.type == "fuseblk" ? kSecond : kNanosecond;
}

}  // namespace

std::int64_t modificationTimeStep(int dirFd) {
    struct statfs info {};
    struct stat st {};
    if (::fstatfs(dirFd, &info) != 0 || ::fstat(dirFd, &st) != 0)
        return kNanosecond;
    switch (static_cast<long>(info.f_type)) {
        case kMsdosMagic:
            return kFatStep;
        case kExFatMagic:
            return kExFatStep;
        case kNtfsMagic:
        case kNtfs3Magic:
            return kNtfsStep;
        case kFuseMagic:
            return fuseStep(st.st_dev);
        default:
            return kNanosecond;
    }
}

}  // namespace vellorin::platform
