// The mount a file system comes from, as /proc/self/mountinfo tells it: its type and what it
// mounts. FUSE file systems all have one kernel type; the mount's type names the daemon
// ("fuse.fusefat", or "fuseblk" for one on a block device) and its source the device or image.
#pragma once

#include <sys/types.h>

#include <string>

namespace vellorin::platform {

// The f_type statfs gives every FUSE file system.
inline constexpr long kFuseMagic = 0x65735546;

struct Mount {
    std::string type;    // "fuse.fusefat", "fuseblk", ...; empty when no mount names the device
    std::string source;  // the device or image, as the mount names it
};

// The mount of the file system `device`.
Mount mountOf(dev_t device);

}  // namespace vellorin::platform
