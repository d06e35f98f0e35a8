// A whole backup and then a whole restore through the real main window, from "Next >>" to the
// closing message, checking the files on disk and the remembered locations in system.reg.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frm_vellorin_fixture.h"
#include "program_run.h"
#include "ui/program_translations.h"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;

class BackupRestoreFlowTest : public WholeOperationTest {};

TEST_F(BackupRestoreFlowTest, BacksUpAndRestoresThroughTheWindow) {
    // An account's data three levels below Uin.
    const std::string history(70000, 'h');
    prefix.writeFile(icq / "Uin" / "1234" / "Archive" / "2001" / "history.dat", history);
    prefix.writeFile(icq / "Uin" / "1234" / "owner.dat", "owner");

    // The backup: first run, so the backup side starts on "c:\" and the user goes to D:\Data.
    open();
    enterBackupPage();
    ASSERT_TRUE(seam.boxes.empty());
    pickDrive(kBackupDrives, 'd');
    doubleClickFolder(kBackupFolders, "d:\\Data");
    ASSERT_EQ(textOf(kBackupPathText), "d:\\Data");
    chooseEverything();
    click(kActionButton);

    ASSERT_EQ(seam.boxes.size(), 1u) << seam.texts().front();
    EXPECT_EQ(seam.boxes[0].icon, MessageIcon::Information);
    EXPECT_NE(seam.boxes[0].text.find("is now saved in d:\\Data\\Vellorin."), std::string::npos)
        << seam.boxes[0].text;
    EXPECT_EQ(button(kActionButton).text(), "&Back up now");
    const fs::path set = dataDrive / "Data" / "Vellorin";
    EXPECT_TRUE(fs::exists(set / "Vellorin.txt"));
    EXPECT_EQ(prefix.readFile(set / "1" / "1234.dat"), "contacts");
    EXPECT_EQ(prefix.readFile(set / "1" / "1234.idx"), "index");
    EXPECT_EQ(prefix.readFile(set / "2" / "links.htm"), "bookmarks");
    EXPECT_EQ(prefix.readFile(set / "3" / "1234.uin"), "account");
    EXPECT_EQ(prefix.readFile(set / "3" / "1234" / "Archive" / "2001" / "history.dat"), history);
    EXPECT_EQ(prefix.readFile(set / "3" / "1234" / "owner.dat"), "owner");
    const std::string systemReg = prefix.readFile(prefix.root() / "system.reg");
    EXPECT_NE(systemReg.find("Tarnwick Software\\\\Vellorin\\\\Back up] "), std::string::npos);
    EXPECT_NE(systemReg.find("Tarnwick Software\\\\Vellorin\\\\Restore] "), std::string::npos);
    EXPECT_NE(systemReg.find("\"Path\"=\"d:\\\\Data\\\\Vellorin\""), std::string::npos);
    EXPECT_NE(systemReg.find("\"Path\"=\"d:\\\\Data\""), std::string::npos);

    click(kExitButton);
    EXPECT_EQ(seam.texts().back(), kFarewell);

    // The contact lists are lost or damaged; the next run's restore page starts on the set.
    fs::remove(icq / "Db" / "1234.dat");
    prefix.writeFile(icq / "Db" / "1234.idx", "damaged");
    fs::remove_all(icq / "Uin" / "1234" / "Archive");
    seam.boxes.clear();
    open();
    enterRestorePage();
    ASSERT_TRUE(seam.boxes.empty()) << seam.texts().front();
    EXPECT_EQ(pathOf(kBackupFolders), "d:\\Data\\Vellorin");
    EXPECT_EQ(textOf(kBackupStatusText), "ICQ back up successfully found");
    chooseEverything();
    seam.answer(MessageAnswer::Ok);  // "IMPORTANT!": ICQ is closed, go on
    click(kActionButton);

    ASSERT_EQ(seam.boxes.size(), 2u);
    EXPECT_EQ(seam.boxes[0].title, "IMPORTANT!");
    EXPECT_EQ(seam.boxes[1].icon, MessageIcon::Information);
    EXPECT_EQ(button(kActionButton).text(), "&Restore now");
    EXPECT_EQ(prefix.readFile(icq / "Db" / "1234.dat"), "contacts");
    EXPECT_EQ(prefix.readFile(icq / "Db" / "1234.idx"), "index");
    EXPECT_EQ(prefix.readFile(icq / "Bookmark" / "links.htm"), "bookmarks");
    EXPECT_EQ(prefix.readFile(icq / "Uin" / "1234.uin"), "account");
    EXPECT_EQ(prefix.readFile(icq / "Uin" / "1234" / "Archive" / "2001" / "history.dat"), history);

    // A restore writes nothing to the registry; leaving the restore page shows no farewell.
    EXPECT_EQ(prefix.readFile(prefix.root() / "system.reg"), systemReg);
    seam.boxes.clear();
    click(kExitButton);
    EXPECT_TRUE(seam.boxes.empty());
}

// One byte of the backup rots on the stick: the restore through the window names the damaged
// file, keeps the contact lists the messenger has, and restores the rest.
TEST_F(BackupRestoreFlowTest, ARestoreThroughTheWindowNamesAFileDamagedInTheBackup) {
    open();
    enterBackupPage();
    pickDrive(kBackupDrives, 'd');
    doubleClickFolder(kBackupFolders, "d:\\Data");
    chooseEverything();
    click(kActionButton);
    ASSERT_EQ(seam.boxes.size(), 1u) << seam.texts().front();
    const fs::path set = dataDrive / "Data" / "Vellorin";
    std::string rotten = prefix.readFile(set / "1" / "1234.idx");
    rotten[0] ^= 0x01;
    prefix.writeFile(set / "1" / "1234.idx", rotten);
    prefix.writeFile(icq / "Db" / "1234.dat", "the messenger's contacts");
    prefix.writeFile(icq / "Bookmark" / "links.htm", "changed bookmarks");

    seam.boxes.clear();
    open();
    enterRestorePage();
    chooseEverything();
    seam.answer(MessageAnswer::Ok);  // "IMPORTANT!"
    click(kActionButton);

    ASSERT_EQ(seam.boxes.size(), 3u) << seam.texts().back();
    EXPECT_EQ(seam.boxes[1].title, "Error copying the file 1234.idx");
    EXPECT_EQ(seam.boxes[1].text,
              "The file is damaged in the back up: its contents are not those the back up "
              "recorded. It was not copied, and the file it would have replaced stays as it was.");
    EXPECT_EQ(seam.boxes[2].title, "Restore incomplete");
    EXPECT_NE(seam.boxes[2].text.find("The folder Db kept its earlier files"), std::string::npos)
        << seam.boxes[2].text;
    EXPECT_EQ(prefix.readFile(icq / "Db" / "1234.dat"), "the messenger's contacts");
    EXPECT_EQ(prefix.readFile(icq / "Bookmark" / "links.htm"), "bookmarks");
    EXPECT_EQ(button(kActionButton).text(), "&Restore now");
}

// In another language the action button's caption, which is the mode, is translated, and each
// page still runs its own operation.
TEST_F(BackupRestoreFlowTest, EachPageRunsItsOperationInAnotherLanguage) {
    const ui::ProgramTranslations russian(QLocale(QLocale::Russian),
                                          QStringLiteral(VELLORIN_CATALOGUE_FOLDER));
    open();
    enterBackupPage();
    pickDrive(kBackupDrives, 'd');
    chooseEverything();
    click(kActionButton);
    ASSERT_EQ(seam.boxes.size(), 1u) << seam.texts().front();
    EXPECT_EQ(seam.boxes[0].text.substr(seam.boxes[0].text.find('\r')),
              "\rтеперь сохранена в d:\\Vellorin.");
    EXPECT_EQ(prefix.readFile(dataDrive / "Vellorin" / "1" / "1234.dat"), "contacts");

    prefix.writeFile(icq / "Db" / "1234.dat", "damaged");
    seam.boxes.clear();
    menu("mnuRestore");
    EXPECT_EQ(button(kActionButton).text().toStdString(), "&Восстановить");
    chooseEverything();
    seam.answer(MessageAnswer::Ok);
    click(kActionButton);
    ASSERT_EQ(seam.boxes.size(), 2u) << seam.texts().front();
    EXPECT_EQ(seam.boxes[0].title, "ВАЖНО!");
    EXPECT_EQ(prefix.readFile(icq / "Db" / "1234.dat"), "contacts");
}

TEST_F(BackupRestoreFlowTest, ClosingDuringABackupEndsItBetweenTwoFiles) {
    open();
    enterBackupPage();
    pickDrive(kBackupDrives, 'd');
    doubleClickFolder(kBackupFolders, "d:\\Data");
    chooseEverything();
    // The user closes the window while the first file has just been copied.
    bool closed = false;
    seam.onPendingEvents = [&] {
        if (!closed) {
            closed = true;
            window->close();
        }
    };
    click(kActionButton);
    EXPECT_TRUE(window->closeRequested());
    EXPECT_FALSE(window->isVisible());
    // No farewell (the caption showed progress) and no closing message.
    EXPECT_TRUE(seam.boxes.empty()) << seam.texts().front();
    const fs::path set = dataDrive / "Data" / "Vellorin";
    EXPECT_FALSE(fs::exists(set / "2" / "links.htm"));
    EXPECT_FALSE(fs::exists(set / "3" / "1234.uin"));
}

// Nightly generations made by the command line: the window's restore page opens on the newest
// set, its backup page on the folder that holds them, and the newest set restores.
TEST_F(BackupRestoreFlowTest, TheRestorePageOpensOnTheNewestGeneration) {
    const QStringList nightly{"--prefix", QString::fromStdString(prefix.root()),
                              "backup",   "--to",
                              "D:\\Data", "--items",
                              "all",      "--release",
                              "98a",      "--keep",
                              "2"};
    for (const char* night : {"monday", "tuesday", "wednesday"}) {
        prefix.writeFile(icq / "Db" / "1234.dat", night);
        const ProgramRun run = runProgram(nightly);
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    std::vector<std::string> generations;
    for (const auto& entry : fs::directory_iterator(dataDrive / "Data"))
        generations.push_back(entry.path().filename().string());
    std::sort(generations.begin(), generations.end());
    ASSERT_EQ(generations.size(), 2u);

    prefix.writeFile(icq / "Db" / "1234.dat", "lost");
    open();
    enterRestorePage();
    ASSERT_TRUE(seam.boxes.empty()) << seam.texts().front();
    EXPECT_EQ(pathOf(kBackupFolders), "D:\\Data\\" + generations.back() + "\\Vellorin");
    EXPECT_EQ(textOf(kBackupStatusText), "ICQ back up successfully found");
    chooseEverything();
    seam.answer(MessageAnswer::Ok);
    click(kActionButton);
    EXPECT_EQ(prefix.readFile(icq / "Db" / "1234.dat"), "wednesday");
    menu(kBackupMenuEntry);
    EXPECT_EQ(pathOf(kBackupFolders), "D:\\Data");
}

}  // namespace
}  // namespace vellorin::testing
