// An ext4 file system of 16 MiB in an image file, mounted through a loop device (tests run as
// root where they mount; mounted() says whether it worked). The image is at hand, so a test can
// change what the disk holds behind the kernel's back.
#pragma once

#include <sys/mount.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vellorin::testing {

class Ext4Mount {
public:
    // Makes the image in `work` and mounts it on `folder` (work/mnt when empty), with the options
    // of mkfs.ext4 and of the mount given.
    Ext4Mount(const std::filesystem::path& work, const std::string& mkfsOptions,
              const std::string& mountOptions, std::filesystem::path folder = {})
        : image_(work / "ext4.img"), folder_(folder.empty() ? work / "mnt" : std::move(folder)) {
        std::filesystem::create_directories(work);
        std::filesystem::create_directories(folder_);
        const std::string mkfs = "truncate -s 16M '" + image_.string() + "' && mkfs.ext4 -q -F " +
                                 mkfsOptions + " '" + image_.string() + "' >/dev/null 2>&1";
        if (std::system(mkfs.c_str()) != 0)
            return;
        const std::string mount = "mount -o loop" +
                                  (mountOptions.empty() ? "" : "," + mountOptions) + " '" +
                                  image_.string() + "' '" + folder_.string() + "' 2>/dev/null";
        mounted_ = std::system(mount.c_str()) == 0;
    }
    ~Ext4Mount() {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    Ext4Mount(const Ext4Mount&) = delete;
    Ext4Mount& operator=(const Ext4Mount&) = delete;

    bool mounted() const { return mounted_; }
    const std::filesystem::path& folder() const { return folder_; }
    const std::filesystem::path& image() const { return image_; }

private:
    std::filesystem::path image_;
    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace vellorin::testing
