#include "platform/wine/host_path_drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "temp_prefix.h"

namespace vellorin::platform {
namespace {

namespace fs = std::filesystem;

// Drives as a desktop prefix has them: z: the whole machine, e: a stick, f: a folder on the
// stick, a: a floppy drive without its disk.
class HostPathDriveTest : public ::testing::Test {
protected:
    testing::TempPrefix temp;
    fs::path stick = temp.root() / "media" / "STICK";
    void SetUp() override {
        fs::create_directories(stick / "Sets" / "inner");
        const fs::path drives = temp.root() / "dosdevices";
        fs::create_directory_symlink("/", drives / "z:");
        fs::create_directory_symlink(stick, drives / "e:");
        fs::create_directory_symlink(stick / "Sets" / "inner", drives / "f:");
        fs::create_directory_symlink(temp.root() / "no disk", drives / "a:");
        fs::create_directory_symlink(stick, drives / "e::");  // a device entry, no drive
    }
    std::optional<std::string> of(const fs::path& path) {
        return windowsPathOfHostPath(temp.prefix(), path);
    }
};

TEST_F(HostPathDriveTest, TheDriveWhoseFolderHoldsThePathLongestNamesIt) {
    EXPECT_EQ(of(stick), "E:\\");
    EXPECT_EQ(of(stick / "Sets"), "E:\\Sets");
    EXPECT_EQ(of(stick / "Sets" / ""), "E:\\Sets");
    EXPECT_EQ(of(stick / "Sets" / "inner" / "x"), "F:\\x");  // x need not exist yet
    EXPECT_EQ(of(stick / "Sets" / ".." / "Sets"), "E:\\Sets");
    EXPECT_EQ(of(temp.driveC() / "Program Files"), "C:\\Program Files");
    EXPECT_EQ(of("/usr/share"), "Z:\\usr\\share");
    EXPECT_EQ(of("/"), "Z:\\");
}

TEST_F(HostPathDriveTest, APathNoDriveHoldsHasNoWindowsForm) {
    fs::remove(temp.root() / "dosdevices" / "z:");
    EXPECT_EQ(of("/usr/share"), std::nullopt);
    EXPECT_EQ(of(temp.root() / "no disk" / "x"), std::nullopt);
}

}  // namespace
}  // namespace vellorin::platform
