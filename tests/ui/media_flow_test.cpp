// A backup onto, and a restore from, each medium people carry sets on, through the real main
// window as a user goes: the stick (FAT32, exFAT) or disk (NTFS), a real file system mounted
// through FUSE, is the drive d:. Each ends with its success box, and the files come back byte
// for byte, an account's sub-folder with them.
#include <filesystem>
#include <string>

#include "frm_vellorin_fixture.h"
#include "fuse_medium.h"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;

class MediaFlowTest : public MainWindowTest, public ::testing::WithParamInterface<MediumKind> {
protected:
    void SetUp() override {
        installIcq();
        prefix.writeFile(icq / "Db" / "1234.dat", std::string(3 << 20, 'c'));
        prefix.writeFile(icq / "Db" / "1234.idx", "index");
        prefix.writeFile(icq / "Bookmark" / "links.htm", "bookmarks");
        prefix.writeFile(icq / "Uin" / "1234.uin", "account");
        prefix.writeFile(icq / "Uin" / "1234" / "history.dat", std::string(70000, 'h'));
    }

    fs::path icq = prefix.driveC() / "Program Files" / "Icq";
    fs::path stick = prefix.addDrive('d');
    FuseMedium medium{GetParam(), stick, prefix.root()};
};

TEST_P(MediaFlowTest, EveryItemGoesThereAndComesBackThroughTheWindow) {
    REQUIRE_MEDIUM(medium);
    open();
    enterBackupPage();
    pickDrive(kBackupDrives, 'd');
    click(kAllAboveCheck);
    click(kIcq98aOption);
    click(kActionButton);
    ASSERT_EQ(seam.boxes.size(), 1u) << seam.texts().back();
    EXPECT_EQ(seam.boxes[0].icon, MessageIcon::Information);
    EXPECT_NE(seam.boxes[0].text.find("is now saved in d:\\Vellorin."), std::string::npos)
        << seam.boxes[0].text;
    EXPECT_EQ(prefix.readFile(stick / "Vellorin" / "3" / "1234" / "history.dat"),
              prefix.readFile(icq / "Uin" / "1234" / "history.dat"));
    click(kExitButton);

    const std::string contacts = prefix.readFile(icq / "Db" / "1234.dat");
    prefix.writeFile(icq / "Db" / "1234.dat", "damaged");
    fs::remove_all(icq / "Uin" / "1234");
    seam.boxes.clear();
    open();
    enterRestorePage();
    ASSERT_TRUE(seam.boxes.empty()) << seam.texts().front();
    EXPECT_EQ(pathOf(kBackupFolders), "d:\\Vellorin");
    click(kAllAboveCheck);
    click(kIcq98aOption);
    seam.answer(MessageAnswer::Ok);  // "IMPORTANT!": ICQ is closed, go on
    click(kActionButton);
    ASSERT_EQ(seam.boxes.size(), 2u) << seam.texts().back();
    EXPECT_EQ(seam.boxes[1].icon, MessageIcon::Information);
    EXPECT_NE(seam.boxes[1].text.find("are now restored"), std::string::npos) << seam.boxes[1].text;
    EXPECT_EQ(prefix.readFile(icq / "Db" / "1234.dat"), contacts);
    EXPECT_EQ(prefix.readFile(icq / "Uin" / "1234" / "history.dat"), std::string(70000, 'h'));
}

std::string mediumTestName(const ::testing::TestParamInfo<MediumKind>& info) {
    std::string name = mediumName(info.param);
    std::erase_if(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; });
    return name;
}

INSTANTIATE_TEST_SUITE_P(Media, MediaFlowTest,
                         ::testing::Values(MediumKind::Fat, MediumKind::ExFat, MediumKind::Ntfs),
                         mediumTestName);

}  // namespace
}  // namespace vellorin::testing
