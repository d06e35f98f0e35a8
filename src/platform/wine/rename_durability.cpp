#include "platform/wine/rename_durability.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/wine/file_reading.h"

namespace vellorin::platform {

namespace {

// ext2, ext3 and ext4 share this magic; all three are run by the ext4 driver when it is loaded.
constexpr decltype(statfs::f_type) kExt4Magic = 0xEF53;

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    return text;
}

// Compares whole options, split at newlines and commas, so "auto_da_alloc" would not match inside
// "noauto_da_alloc". The text "rw,data=ordered" is tested as "rw" and then "data=ordered".
bool hasOption(std::string_view options, std::string_view wanted) {
    while (!options.empty()) {
        const std::size_t end = options.find_first_of("\n,");
        if (trimmed(options.substr(0, end)) == wanted)
            return true;
        if (end == std::string_view::npos)
            break;
        options.remove_prefix(end + 1);
    }
    return false;
}

// The kernel's name of the block device behind `device` ("vda", "sda1", "loop0"): the folder
// that /sys/dev/block/<major>:<minor> leads to.
std::optional<std::string> blockDeviceName(dev_t device) {
    std::error_code error;
    const std::filesystem::path link =
        std::filesystem::path("/sys/dev/block") /
        (std::to_string(major(device)) + ":" + std::to_string(minor(device)));
    const std::filesystem::path target = std::filesystem::read_symlink(link, error);
    // Only the last part of the link's text counts: a target ending in "block/sda/sda1" gives
    // "sda1", the partition and not its disk.
    if (error || target.filename().empty())
        return std::nullopt;
    return target.filename().string();
}

}  // namespace

bool ext4OrdersReplacingRenames(std::string_view journalTask, std::string_view options) {
    const std::string_view task = trimmed(journalTask);
    if (task.empty() || task == "<none>")
        return false;
    const bool ordered = hasOption(options, "data=ordered") || hasOption(options, "data=journal");
    return ordered && !hasOption(options, "noauto_da_alloc");
}

bool ordersReplacingRenames(int fd) {
    struct statfs info {};
    if (::fstatfs(fd, &info) != 0 || info.f_type != kExt4Magic)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    const std::optional<std::string> device = blockDeviceName(st.st_dev);
    if (!device)
        return false;
    const std::optional<std::string> task =
        readWholeFile("/sys/fs/ext4/" + *device + "/journal_task");
    const std::optional<std::string> options =
        readWholeFile("/proc/fs/ext4/" + *device + "/options");
    return task && options && ext4OrdersReplacingRenames(*task, *options);
}

}  // namespace vellorin::platform
