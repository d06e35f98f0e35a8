// A folder made a small file system of its own (a tmpfs of 256 KiB), so that "disk full" is the
// kernel's own answer; unmounted again when the object goes. Mounting needs rights that not every
// machine gives: a test skips where mounted() says it was refused.
#pragma once

#include <sys/mount.h>

#include <filesystem>
#include <utility>

namespace vellorin::testing {

class SmallFileSystem {
public:
    explicit SmallFileSystem(std::filesystem::path folder)
        : folder_(std::move(folder)),
          mounted_(::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=256k") == 0) {}
    ~SmallFileSystem() {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }

private:
    std::filesystem::path folder_;
    bool mounted_;
};

inline constexpr const char* kCannotMount = "cannot mount a small file system here";

}  // namespace vellorin::testing
