/*
 * Tests how the Wine prefix folder is chosen: an explicit prefix first, then .wine in the home
 * folder, then a vellorin folder below the data folder, created on demand. A home .wine counts
 * when it holds dosdevices. The three inputs are passed in as values, so the tests build the
 * candidates in a scratch folder and need not change the environment.
 */
#include "platform/wine/prefix.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/wine/wine_file_system.h"
#include "temp_prefix.h"

namespace vellorin::platform {
namespace {

namespace fs = std::filesystem;

class PrefixTest : public ::testing::Test {
protected:
    testing::TempPrefix temp;  // a scratch folder standing in for HOME and friends
    fs::path home = temp.root() / "home";

    void SetUp() override { fs::create_directories(home); }
    void makeWinePrefix(const fs::path& root) { fs::create_directories(root / "dosdevices"); }
};

TEST_F(PrefixTest, WinePrefixComesFirstWithoutTrailingSlash) {
    makeWinePrefix(temp.root() / "chosen");
    makeWinePrefix(home / ".wine");
    // Both candidates are usable, so the result shows which one wins.
    const Prefix prefix =
        Prefix::locate({(temp.root() / "chosen").string() + "//", home.string(), {}});
    EXPECT_EQ(prefix.root(), temp.root() / "chosen");
    EXPECT_EQ(prefix.systemReg(), temp.root() / "chosen" / "system.reg");
}

// A bad explicit prefix does not fall through to the home or data folder; it throws.
TEST_F(PrefixTest, AWinePrefixThatIsNotUsableIsReportedNotCreated) {
    EXPECT_THROW(Prefix::locate({"relative/prefix", home.string(), {}}), PrefixError);
    EXPECT_THROW(Prefix::locate({(temp.root() / "absent").string(), home.string(), {}}),
                 PrefixError);
    EXPECT_FALSE(fs::exists(temp.root() / "absent"));
}

TEST_F(PrefixTest, HomeWineWhenItHoldsDrives) {
    makeWinePrefix(home / ".wine");
    EXPECT_EQ(Prefix::locate({{}, home.string(), (temp.root() / "data").string()}).root(),
              home / ".wine");
}

TEST_F(PrefixTest, OwnPrefixIsCreatedTheWayWineLaysItOut) {
    fs::create_directories(home / ".wine");  // no dosdevices: not a prefix
    const fs::path data = temp.root() / "data";
    const Prefix prefix = Prefix::locate({{}, home.string(), data.string()});
    ASSERT_EQ(prefix.root(), data / "vellorin");
    EXPECT_TRUE(fs::is_directory(data / "vellorin" / "drive_c"));
    // The relative link keeps pointing at drive_c if the whole prefix is moved.
    EXPECT_EQ(fs::read_symlink(prefix.dosdevices() / "c:"), "../drive_c");
    EXPECT_EQ(fs::read_symlink(prefix.dosdevices() / "z:"), "/");

    // Reading the new prefix back as two ready drives shows that the links resolve.
    const std::vector<DriveInfo> drives = WineFileSystem(prefix).drives();
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_TRUE(drives[0].letter == 'c' && drives[0].ready);
    EXPECT_TRUE(drives[1].letter == 'z' && drives[1].ready);

    // A second start finds it and changes nothing.
    fs::create_directories(data / "vellorin" / "drive_c" / "kept");
    EXPECT_EQ(Prefix::locate({{}, home.string(), data.string()}).root(), data / "vellorin");
    EXPECT_TRUE(fs::is_directory(data / "vellorin" / "drive_c" / "kept"));
}

TEST_F(PrefixTest, OwnPrefixDefaultsToLocalShareAndIgnoresARelativeDataHome) {
    EXPECT_EQ(Prefix::locate({{}, home.string(), {}}).root(),
              home / ".local" / "share" / "vellorin");
    // A relative data folder is treated like an empty one.
    EXPECT_EQ(Prefix::locate({{}, home.string(), "relative"}).root(),
              home / ".local" / "share" / "vellorin");
}

TEST_F(PrefixTest, NoPlaceForAPrefixIsAPrefixError) {
    EXPECT_THROW(Prefix::locate({{}, {}, {}}), PrefixError);
    // A plain file as the parent makes creation fail for any user, whereas permission bits would
    // not stop root.
    temp.writeFile(temp.root() / "file", "not a folder");
    try {
        Prefix::createIfMissing(temp.root() / "file" / "vellorin");
        ADD_FAILURE() << "created a prefix below a file";
    } catch (const PrefixError& e) {
        EXPECT_NE(std::string(e.what()).find("could not be created"), std::string::npos);
    }
}

}  // namespace
}  // namespace vellorin::platform
