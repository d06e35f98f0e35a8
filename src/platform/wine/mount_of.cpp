/*
 * Finds a device's mount by scanning /proc/self/mountinfo for its major:minor pair; the first
 * usable matching line wins.
 */
#include "platform/wine/mount_of.h"

#include <sys/sysmacros.h>

#include <fstream>
#include <sstream>

namespace vellorin::platform {

Mount mountOf(dev_t device) {
    const std::string wanted = std::to_string(major(device)) + ":" + std::to_string(minor(device));
    std::ifstream mounts("/proc/self/mountinfo");
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string id, parent, numbers;
        fields >> id >> parent >> numbers;
        // A varying number of optional fields stands before " - ", so type and source are read
        // from after it.
        const std::size_t separator = line.find(" - ");
        if (numbers != wanted || separator == std::string::npos)
            continue;
        std::istringstream rest(line.substr(separator + 3));
        Mount mount;
        rest >> mount.type >> mount.source;
        return mount;
    }
    return {};
}

}  // namespace vellorin::platform
