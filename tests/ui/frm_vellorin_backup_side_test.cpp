// The backup side: the remembered locations on entering each page, the backup-set status line,
// and the floppy prompts.
#include <chrono>

#include "frm_vellorin_fixture.h"
#include "fuse_medium.h"
#include "stalled_mount.h"

namespace vellorin::testing {
namespace {

class BackupSideTest : public MainWindowTest {
public:
    void SetUp() override {
        installIcq();
        dataDrive = prefix.addDrive('d');
    }
    void writeBackupSet(const std::filesystem::path& folder) {
        prefix.writeFile(folder / "Vellorin.txt", "Vellorin back up\r\n");
    }
    void enter(const char* mode) {
        open();
        seam.boxes.clear();
        click(mode);
        click(kNextButton);
    }
    std::vector<std::string> titles() {
        std::vector<std::string> result;
        for (const MessageBox& box : seam.boxes)
            result.push_back(box.title);
        return result;
    }
    void expectOnDriveC() {
        EXPECT_EQ(pathOf(kBackupFolders), "c:\\");
        EXPECT_EQ(textOf(kBackupPathText), "c:\\");
        EXPECT_EQ(drive(kBackupDrives).drive(), "c:");
    }
    std::filesystem::path dataDrive;
};

TEST_F(BackupSideTest, FirstRunStartsOnDriveCWarningOnlyOnTheRestorePage) {
    enter(kChooseBackupOption);
    EXPECT_TRUE(seam.boxes.empty());
    expectOnDriveC();

    enter(kChooseRestoreOption);
    ASSERT_EQ(seam.boxes.size(), 1u);
    EXPECT_EQ(seam.boxes[0].text, kBackupSetWarning);
    EXPECT_EQ(seam.boxes[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(seam.boxes[0].title, "Couldn't find ICQ back up");
    expectOnDriveC();
}

TEST_F(BackupSideTest, AfterABackupBothPagesStartWhereItWasMade) {
    writeBackupSet(dataDrive / "Data" / "Vellorin");
    rememberBackup("D:\\Data", "D:\\Data\\Vellorin");

    enter(kChooseBackupOption);
    EXPECT_TRUE(seam.boxes.empty());
    EXPECT_EQ(pathOf(kBackupFolders), "D:\\Data");
    EXPECT_EQ(textOf(kBackupPathText), "D:\\Data");
    EXPECT_FALSE(shown(kBackupStatusText));
    EXPECT_TRUE(button(kNewFolderButton).isEnabled());

    enter(kChooseRestoreOption);
    EXPECT_TRUE(seam.boxes.empty());
    EXPECT_EQ(pathOf(kBackupFolders), "D:\\Data\\Vellorin");
    EXPECT_EQ(textOf(kBackupPathText), "D:\\Data\\Vellorin");
    EXPECT_TRUE(shown(kBackupStatusText));
    EXPECT_EQ(textOf(kBackupStatusText), "ICQ back up successfully found");
    EXPECT_EQ(textOf(kIcqPathText), "C:\\Program Files\\Icq");
    // The drive handler enabled the captionless button again for drive D.
    EXPECT_TRUE(button(kNewFolderButton).isEnabled());
    EXPECT_EQ(button(kNewFolderButton).text(), "");
}

// Remembered locations that cannot be used: silent on the backup page, the warning on the
// restore page; both end on "c:\" with an empty status.
TEST_F(BackupSideTest, UnusableRememberedLocationsFallBackToDriveC) {
    struct Row {
        const char* condition;
        std::function<void(BackupSideTest&)> arrange;
    };
    const Row rows[] = {
        {"no value",
         [](BackupSideTest& t) {
             t.writeValue(kSaveFolderKey, "D:\\Data", "Other");
             t.writeValue(kBackupSetKey, "D:\\Data\\Vellorin", "Other");
         }},
        {"a value of 256 characters",
         [](BackupSideTest& t) {
             t.rememberBackup("D:\\" + std::string(253, 'x'), "D:\\" + std::string(253, 'y'));
         }},
        {"a folder that was deleted",
         [](BackupSideTest& t) {
             t.writeBackupSet(t.dataDrive / "Old" / "Vellorin");
             t.rememberBackup("D:\\Old", "D:\\Old\\Vellorin");
             std::filesystem::remove_all(t.dataDrive / "Old");
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.condition);
        row.arrange(*this);
        enter(kChooseBackupOption);
        EXPECT_TRUE(seam.boxes.empty());
        expectOnDriveC();
        enter(kChooseRestoreOption);
        ASSERT_EQ(seam.texts(), std::vector<std::string>{kBackupSetWarning});
        expectOnDriveC();
        EXPECT_EQ(textOf(kBackupStatusText), "");
    }
}

// A drive that stops answering (a network mount whose server is gone) holds up neither the
// window's start nor its pages: it is a drive that is not ready. A backup remembered on it asks
// for its disk as for any such drive, asks again at once after OK, and Cancel falls back to
// drive C.
TEST_F(BackupSideTest, ADriveThatDoesNotAnswerHoldsUpNeitherTheStartNorThePages) {
    StalledMount mount(prefix.root() / "network-share", prefix.root() / "mounted");
    REQUIRE_MEDIUM(mount);
    writeBackupSet(prefix.root() / "network-share" / "Backups" / "Vellorin");
    std::filesystem::create_directory_symlink(prefix.root() / "mounted",
                                              prefix.root() / "dosdevices" / "h:");
    rememberBackup("H:\\Backups", "H:\\Backups\\Vellorin");
    mount.stall();

    const auto start = std::chrono::steady_clock::now();
    open();
    seam.answer(MessageAnswer::Ok);
    seam.answer(MessageAnswer::Cancel);
    enterRestorePage();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(seam.texts(), (std::vector<std::string>{kRestoreFloppyPrompt, kRestoreFloppyPrompt}));
    expectOnDriveC();
    ui::DriveList& drives = drive(kBackupDrives);
    EXPECT_NE(drives.findText(QStringLiteral("h:")), -1);
    EXPECT_THROW(drives.setDrive(QStringLiteral("h:")), platform::RuntimeError);
}

// Under a dark desktop theme the window keeps the classic colours it was designed in: the option
// buttons' rims stand out from the grey face, and the status line is red on the menu grey.
TEST_F(BackupSideTest, ColoursKeepTheirDesignedContrastUnderADarkDesktopTheme) {
    startUnderADarkDesktopTheme();
    writeBackupSet(dataDrive / "Backups" / "Vellorin");
    rememberBackup("D:\\Backups", "D:\\Backups\\Vellorin");
    open();
    savePictureIfAsked(*window, QStringLiteral("Start page under a dark theme"));
    QImage picture = window->grab().toImage();
    for (const char* name : {kChooseBackupOption, kChooseRestoreOption}) {
        SCOPED_TRACE(name);
        QWidget& choice = find<QWidget>(name);
        const QRect indicator(choice.mapTo(window.get(), QPoint(0, 0)), QSize(14, choice.height()));
        EXPECT_EQ(backgroundIn(picture, indicator), QColor(212, 208, 200));
        EXPECT_GT(highestContrastIn(picture, indicator), 4.0);
    }
    enterRestorePage();
    ASSERT_EQ(textOf(kBackupStatusText), "ICQ back up successfully found");
    savePictureIfAsked(*window, QStringLiteral("Restore page under a dark theme"));
    picture = window->grab().toImage();
    QWidget& status = find<QWidget>(kBackupStatusText);
    const QRect line(status.mapTo(window.get(), QPoint(0, 0)), status.size());
    EXPECT_EQ(backgroundIn(picture, line), QColor(212, 208, 200));
    // Red on that grey, as designed: 2.6 to 1.
    EXPECT_GT(highestContrastIn(picture, line), 2.5);
}

TEST_F(BackupSideTest, AKeyThatCannotBeClosed) {
    rememberBackup("D:\\Data", "D:\\Data\\Vellorin");
    writeBackupSet(dataDrive / "Data" / "Vellorin");
    open();
    registry.failClose = true;
    seam.boxes.clear();
    enterBackupPage();
    EXPECT_TRUE(seam.boxes.empty());
    expectOnDriveC();

    open();
    registry.failClose = true;
    seam.boxes.clear();
    enterRestorePage();
    ASSERT_EQ(seam.texts(), std::vector<std::string>{"Error closing key."});
    EXPECT_EQ(seam.boxes[0].icon, MessageIcon::None);
    EXPECT_EQ(seam.boxes[0].title, kApplicationTitle);
    EXPECT_EQ(pathOf(kBackupFolders), "D:\\Data\\Vellorin");
}

// A remembered name that cannot be a folder ends the lookup where it got to; that shows where the
// File menu's switch left the backup side before the lookup: on "C:\" for the backup page, where
// it stood for the restore page.
TEST_F(BackupSideTest, ABadRememberedNameLeavesTheSideWhereTheSwitchPutIt) {
    writeBackupSet(dataDrive / "Data" / "Vellorin");
    rememberBackup("D:\\Da|ta", "D:\\Data\\Vellorin");
    enter(kChooseRestoreOption);
    ASSERT_EQ(pathOf(kBackupFolders), "D:\\Data\\Vellorin");
    menu(kBackupMenuEntry);
    EXPECT_TRUE(seam.boxes.empty()) << seam.texts().front();
    // Moved to "C:\", then to drive D by the lookup, which stopped at the bad name.
    EXPECT_EQ(pathOf(kBackupFolders), "d:\\");
    EXPECT_EQ(textOf(kBackupPathText), "d:\\");

    rememberBackup("D:\\Data", "D:\\Da|ta");
    enter(kChooseBackupOption);
    ASSERT_EQ(pathOf(kBackupFolders), "D:\\Data");
    menu(kRestoreMenuEntry);
    EXPECT_TRUE(seam.boxes.empty()) << seam.texts().front();
    EXPECT_EQ(pathOf(kBackupFolders), "D:\\Data");
    EXPECT_EQ(textOf(kBackupPathText), "D:\\Data");
    // The switch disabled the button; the lookup's failure rule enables it again off a floppy.
    EXPECT_TRUE(button(kNewFolderButton).isEnabled());
}

// The switch to the restore page tests the backup side where it stands, even when the lookup
// then finds it already in place and moves nothing.
TEST_F(BackupSideTest, RestoreMenuTestsTheBackupSideWhereItStands) {
    writeBackupSet(dataDrive / "Data" / "Vellorin");
    rememberBackup("D:\\Data", "D:\\Data\\Vellorin");
    enter(kChooseBackupOption);
    doubleClickFolder(kBackupFolders, "D:\\Data\\Vellorin");
    ASSERT_EQ(textOf(kBackupStatusText), "");
    menu(kRestoreMenuEntry);
    EXPECT_TRUE(seam.boxes.empty()) << seam.texts().front();
    EXPECT_TRUE(shown(kBackupStatusText));
    EXPECT_EQ(textOf(kBackupStatusText), "ICQ back up successfully found");
}

// ---- A remembered floppy disk --------------------------------------------------------------

class FloppyBackupTest : public BackupSideTest {
public:
    void SetUp() override {
        BackupSideTest::SetUp();
        floppy = prefix.addEmptyDrive('a');
        rememberBackup("A:\\", "A:\\Vellorin");
    }
    void insertDiskWithBackup() {
        prefix.insertDisk('a');
        writeBackupSet(floppy / "Vellorin");
    }
    std::filesystem::path floppy;
};

TEST_F(FloppyBackupTest, BackupPageStartsSilentlyOnDriveC) {
    enter(kChooseBackupOption);
    EXPECT_TRUE(seam.boxes.empty());
    expectOnDriveC();
}

TEST_F(FloppyBackupTest, RestorePageAsksUntilTheDiskIsInserted) {
    open();
    seam.answer(MessageAnswer::Ok);  // still no disk: asked again
    seam.answer(MessageAnswer::Ok, [this] { insertDiskWithBackup(); });
    enterRestorePage();
    ASSERT_EQ(seam.texts(), (std::vector<std::string>{kRestoreFloppyPrompt, kRestoreFloppyPrompt}));
    EXPECT_EQ(seam.boxes[0].icon, MessageIcon::Critical);
    EXPECT_EQ(seam.boxes[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(seam.boxes[0].title, "OOPS! Floppy disk not found!");
    EXPECT_EQ(pathOf(kBackupFolders), "A:\\Vellorin");
    EXPECT_EQ(textOf(kBackupPathText), "A:\\Vellorin");
    EXPECT_EQ(textOf(kBackupStatusText), "ICQ back up successfully found");
    EXPECT_FALSE(button(kNewFolderButton).isEnabled());
}

TEST_F(FloppyBackupTest, CancellingThePromptFallsBackToDriveC) {
    open();
    seam.answer(MessageAnswer::Cancel);
    enterRestorePage();
    ASSERT_EQ(seam.texts(), std::vector<std::string>{kRestoreFloppyPrompt});
    expectOnDriveC();
}

// ---- Choosing a drive in Drive2 ------------------------------------------------------------

TEST_F(BackupSideTest, ChoosingAnEmptyFloppyDriveAsksForADiskOnEitherPage) {
    prefix.addEmptyDrive('a');
    for (const char* mode : {kChooseBackupOption, kChooseRestoreOption}) {
        SCOPED_TRACE(mode);
        prefix.ejectDisk('a');
        enter(mode);
        seam.boxes.clear();
        seam.answer(MessageAnswer::Ok);
        seam.answer(MessageAnswer::Ok, [this] { prefix.insertDisk('a'); });
        pickDrive(kBackupDrives, 'a');
        ASSERT_EQ(seam.texts(), (std::vector<std::string>{kEmptyFloppyPrompt, kEmptyFloppyPrompt}));
        EXPECT_EQ(seam.boxes[0].icon, MessageIcon::Critical);
        EXPECT_EQ(seam.boxes[0].buttons, MessageButtons::OkCancel);
        EXPECT_EQ(seam.boxes[0].title, "OOPS! Floppy disk not found!");
        EXPECT_EQ(pathOf(kBackupFolders), "a:\\");
        EXPECT_EQ(textOf(kBackupPathText), "a:\\");
        EXPECT_FALSE(button(kNewFolderButton).isEnabled());

        prefix.ejectDisk('a');
        pickDrive(kBackupDrives, 'd');
        seam.boxes.clear();
        seam.answer(MessageAnswer::Cancel);
        pickDrive(kBackupDrives, 'a');
        ASSERT_EQ(seam.texts(), std::vector<std::string>{kEmptyFloppyPrompt});
        expectOnDriveC();
        EXPECT_TRUE(button(kNewFolderButton).isEnabled());
    }
}

// ---- The status line of the restore page ---------------------------------------------------

TEST_F(BackupSideTest, RestoreStatusFollowsTheFolderAndStaysVisible) {
    writeBackupSet(dataDrive / "Data" / "Vellorin");
    rememberBackup("D:\\Data", "D:\\Data\\Vellorin");
    enter(kChooseRestoreOption);
    doubleClickFolder(kBackupFolders, "D:\\Data");
    EXPECT_TRUE(shown(kBackupStatusText));
    EXPECT_EQ(textOf(kBackupStatusText), "");
    EXPECT_EQ(textOf(kBackupPathText), "D:\\Data");
    doubleClickFolder(kBackupFolders, "D:\\Data\\Vellorin");
    EXPECT_EQ(textOf(kBackupStatusText), "ICQ back up successfully found");
    EXPECT_EQ(textOf(kBackupPathText), "D:\\Data\\Vellorin");
}

TEST_F(BackupSideTest, BackupPageKeepsTheStatusHidden) {
    writeBackupSet(dataDrive / "Data" / "Vellorin");
    rememberBackup("D:\\Data", "D:\\Data\\Vellorin");
    enter(kChooseBackupOption);
    // Whatever showed the status line before, a move on the backup page hides it.
    text(kBackupStatusText).show();
    doubleClickFolder(kBackupFolders, "D:\\Data\\Vellorin");
    EXPECT_FALSE(shown(kBackupStatusText));
    EXPECT_EQ(textOf(kBackupPathText), "D:\\Data\\Vellorin");
}

TEST_F(BackupSideTest, RestoreMenuShowsTheStatusLineEvenWhenEmpty) {
    enter(kChooseBackupOption);
    seam.boxes.clear();
    menu(kRestoreMenuEntry);
    EXPECT_TRUE(shown(kBackupStatusText));
    EXPECT_EQ(textOf(kBackupStatusText), "");
    EXPECT_EQ(seam.texts(), std::vector<std::string>{kBackupSetWarning});
}

// A drive removed while the backup side shows it: every action on it says which drive is gone.
TEST_F(BackupSideTest, ADriveRemovedWhileShownIsNamedInEachBox) {
    const MessageBox gone{.text =
                              "Drive e: is not available.\rInsert its disk or connect it "
                              "again, then try once more.",
                          .icon = MessageIcon::Critical};
    prefix.addEmptyDrive('e');
    prefix.insertDisk('e');
    std::filesystem::create_directories(prefix.root() / "drive_e" / "Data");
    enter(kChooseBackupOption);
    pickDrive(kBackupDrives, 'e');
    ASSERT_EQ(pathOf(kBackupFolders), "e:\\");
    prefix.ejectDisk('e');

    doubleClickFolder(kBackupFolders, "e:\\Data");
    EXPECT_EQ(seam.boxes, std::vector<MessageBox>{gone});

    seam.boxes.clear();
    seam.onModal([](QDialog& dialog) {
        auto& name = findWidget<QLineEdit>(dialog, "Text2");
        name.setText("Backups");
        clickButton(findWidget<QPushButton>(dialog, "Command1"));
        dialog.reject();  // the dialog stays open for another name; the user gives up
    });
    click(kNewFolderButton);
    EXPECT_EQ(seam.boxes, std::vector<MessageBox>{gone});

    seam.boxes.clear();
    click(kBookmarksCheck);
    click(kIcq98aOption);
    click(kActionButton);
    EXPECT_EQ(seam.boxes, std::vector<MessageBox>{gone});
    EXPECT_EQ(button(kActionButton).text(), "&Back up now");
}

}  // namespace
}  // namespace vellorin::testing
