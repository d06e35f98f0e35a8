// A Wine prefix in a fresh temporary folder, removed again when the test ends.
//
// Starts with drive c: (dosdevices/c: -> ../drive_c) and no system.reg. Tests add drives, files
// and folders through host paths and read back what the program did.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/wine/prefix.h"

namespace vellorin::testing {

class TempPrefix {
public:
    TempPrefix();
    ~TempPrefix();
    TempPrefix(const TempPrefix&) = delete;
    TempPrefix& operator=(const TempPrefix&) = delete;

    const std::filesystem::path& root() const { return root_; }
    platform::Prefix prefix() const { return platform::Prefix(root_); }
    std::filesystem::path driveC() const { return root_ / "drive_c"; }

    // Adds drive `letter` whose root is a new folder drive_<letter> (ready), optionally with a
    // volume label. Returns the drive's root.
    std::filesystem::path addDrive(char letter, std::string_view label = {});

    // Adds drive `letter` as a dangling link: a floppy drive without a disk. insertDisk creates
    // its target, so the drive becomes ready; ejectDisk removes it again.
    std::filesystem::path addEmptyDrive(char letter);
    void insertDisk(char letter);
    void ejectDisk(char letter);

    // Writes a host file (parent folders created) and returns its path.
    std::filesystem::path writeFile(const std::filesystem::path& hostPath,
                                    std::string_view content = "data");
    std::string readFile(const std::filesystem::path& hostPath) const;

    // Lets other users into the prefix (its temporary root is private at first), for tests that
    // run code as an ordinary user in a child process.
    void openToOtherUsers();

private:
    std::filesystem::path root_;
};

}  // namespace vellorin::testing
