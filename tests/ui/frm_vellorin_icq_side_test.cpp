// Finding the ICQ folder when the main window opens, and the ICQ side's status line and drive
// list afterwards.
#include "frm_vellorin_fixture.h"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;

using IcqSideTest = MainWindowTest;

// The registration must be written before open(), because the window looks for ICQ while it opens.
// The ICQ side keeps the registered spelling "C:\", while the backup side, which has no remembered
// location here, starts at "c:\".
TEST_F(IcqSideTest, OpensOnTheRegisteredFolderWhenIcqIsThere) {
    installIcq();
    open();
    EXPECT_TRUE(seam.boxes.empty());
    EXPECT_EQ(pathOf(kIcqFolders), "C:\\Program Files\\Icq");
    EXPECT_EQ(textOf(kIcqPathText), "C:\\Program Files\\Icq");
    EXPECT_EQ(textOf(kIcqStatusText), "ICQ successfully found");
    EXPECT_EQ(drive(kIcqDrives).drive(), "c:");
    EXPECT_EQ(pathOf(kBackupFolders), "c:\\");
    EXPECT_EQ(textOf(kBackupPathText), "c:\\");
}

// A restore cut short between two renames left its mark: the window says so when it opens,
// before anything else, and puts the earlier file back on Cancel, its default.
TEST_F(IcqSideTest, OpensByOfferingToFinishOrUndoARestoreThatWasCutShort) {
    installIcq();
    const fs::path db = prefix.driveC() / "Program Files" / "Icq" / "Db";
    // State of the first file: both renames are done, so the restored data already has the real
    // name and the earlier file sits under its set-aside name. Undoing must move it back.
    prefix.writeFile(db / "1234.dat", "restored contacts");
    prefix.writeFile(db / ".vellorin-old-aaaaaaaaaaaa", "the contacts before");
    // State of the second file: its new data still waits under the temporary name and 1234.idx was
    // never touched, so undoing must leave that file's content alone.
    prefix.writeFile(db / ".vellorin-tmp-bbbbbbbbbbbb", "restored index");
    prefix.writeFile(db / "1234.idx", "the index before");
    // After a heading, each line holds tab-separated fields: folder, temporary name, real name,
    // set-aside name and state. In the first line the temporary file no longer exists, as it has
    // become 1234.dat; in the second the set-aside name is empty, as nothing was moved away.
    prefix.writeFile(
        db.parent_path() / "Vellorin.pending",
        "heading\r\n"
        "Db\t.vellorin-tmp-cccccccccccc\t1234.dat\t.vellorin-old-aaaaaaaaaaaa\treplacing\r\n"
        "Db\t.vellorin-tmp-bbbbbbbbbbbb\t1234.idx\t\treplacing\r\n");
    open();
    // No answer is queued, so the first box gets its default, Cancel; the second box reports the
    // result.
    ASSERT_EQ(seam.boxes.size(), 2u);
    EXPECT_EQ(seam.boxes[0].title, "Restore not finished!");
    EXPECT_EQ(seam.boxes[0].defaultButton, MessageAnswer::Cancel);
    EXPECT_EQ(seam.boxes[1].text, "The files of Db are as they were before the restore.");
    EXPECT_EQ(prefix.readFile(db / "1234.dat"), "the contacts before");
    EXPECT_EQ(prefix.readFile(db / "1234.idx"), "the index before");
    EXPECT_FALSE(fs::exists(db.parent_path() / "Vellorin.pending"));
    EXPECT_EQ(textOf(kIcqStatusText), "ICQ successfully found");
}

// Each way the registration can fail: the warning once, both sides on "c:\", Text3 empty.
TEST_F(IcqSideTest, WarnsAndStartsOnDriveCWhenTheRegistrationFails) {
    struct Row {
        const char* condition;
        // The lambdas reach writeValue and prefix through a reference to the fixture, which works
        // because those members are public; protected ones would not be accessible that way from
        // the test's derived class.
        std::function<void(IcqSideTest&)> arrange;
    };
    const Row rows[] = {
        {"no App Paths key", [](IcqSideTest&) {}},
        {"no Path value",
         [](IcqSideTest& t) { t.writeValue(kIcqAppPathsKey, "C:\\Program Files\\Icq", "Other"); }},
        {"a value of 256 characters",
         [](IcqSideTest& t) { t.writeValue(kIcqAppPathsKey, "C:\\" + std::string(253, 'x')); }},
        {"a folder that was deleted",
         [](IcqSideTest& t) { t.writeValue(kIcqAppPathsKey, "C:\\Program Files\\Gone"); }},
        // The reset moves the ICQ side back from drive D, so its handlers find C:\Icq.exe; the
        // empty status comes after them.
        {"a folder on another drive that was deleted",
         [](IcqSideTest& t) {
             // Drive D has to exist with only the folder missing: a registered drive that is not
             // ready gives no warning at all.
             t.prefix.addDrive('d');
             t.writeValue(kIcqAppPathsKey, "D:\\Gone");
         }},
    };
    // The rows share one prefix and nothing is undone between them, so their order matters. The
    // first needs the key absent and the second needs "Path" not yet written; the later rows
    // overwrite "Path".
    for (const Row& row : rows) {
        SCOPED_TRACE(row.condition);
        TempPrefix& p = prefix;
        p.writeFile(p.driveC() / "Icq.exe", "MZ");  // even drive C's own Icq.exe does not count
        // The recorder outlives each window, so it is emptied for the count below to cover this
        // row alone.
        seam.boxes.clear();
        row.arrange(*this);
        open();
        ASSERT_EQ(seam.boxes.size(), 1u);
        EXPECT_EQ(seam.boxes[0].text, kIcqWarning);
        EXPECT_EQ(seam.boxes[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(seam.boxes[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(seam.boxes[0].title, "Couldn't find ICQ");
        EXPECT_EQ(pathOf(kIcqFolders), "c:\\");
        EXPECT_EQ(textOf(kIcqPathText), "c:\\");
        EXPECT_EQ(pathOf(kBackupFolders), "c:\\");
        EXPECT_EQ(textOf(kBackupPathText), "c:\\");
        EXPECT_EQ(textOf(kIcqStatusText), "");
    }
}

TEST_F(IcqSideTest, AValueOf255CharactersStillFitsTheBuffer) {
    // 3 characters of "C:\" and 252 more make 255, or 256 with the closing zero. One character
    // more is the failing row of the test above.
    const std::string folder = "C:\\" + std::string(252, 'i');
    ASSERT_EQ(folder.size(), 255u);
    prefix.writeFile(prefix.driveC() / std::string(252, 'i') / "Icq.exe", "MZ");
    writeValue(kIcqAppPathsKey, folder);
    open();
    EXPECT_TRUE(seam.boxes.empty());
    EXPECT_EQ(pathOf(kIcqFolders), folder);
    EXPECT_EQ(textOf(kIcqStatusText), "ICQ successfully found");
}

TEST_F(IcqSideTest, AFolderWithoutIcqExeIsTakenWithAnEmptyStatus) {
    // The file is there to make the folder exist. An existing folder is enough to avoid the
    // warning; Icq.exe decides only the status line.
    prefix.writeFile(prefix.driveC() / "Icq" / "readme.txt");
    writeValue(kIcqAppPathsKey, "C:\\Icq");
    open();
    EXPECT_TRUE(seam.boxes.empty());
    EXPECT_EQ(pathOf(kIcqFolders), "C:\\Icq");
    EXPECT_EQ(textOf(kIcqStatusText), "");
}

TEST_F(IcqSideTest, ARegisteredDriveRootWithoutIcqExeShowsNoSuccess) {
    writeValue(kIcqAppPathsKey, "c:\\");
    open();
    // The path is the same "c:\" that a failed search falls back to, so the absence of a box is
    // what shows the registration was accepted.
    EXPECT_TRUE(seam.boxes.empty());
    EXPECT_EQ(pathOf(kIcqFolders), "c:\\");
    EXPECT_EQ(textOf(kIcqStatusText), "");
}

TEST_F(IcqSideTest, ARegisteredDriveThatIsNotReadyEndsTheSearchSilently) {
    prefix.addEmptyDrive('a');
    writeValue(kIcqAppPathsKey, "A:\\Icq");
    prefix.writeFile(prefix.driveC() / "Icq.exe", "MZ");  // where the ICQ side stays
    open();
    EXPECT_TRUE(seam.boxes.empty());
    // Nothing was reached: the sides stay where they were, and the fields and the status line
    // say so rather than keep their first texts ("Text1", "ICQ successfully found").
    EXPECT_EQ(textOf(kIcqPathText), pathOf(kIcqFolders).c_str());
    EXPECT_EQ(textOf(kBackupPathText), pathOf(kBackupFolders).c_str());
    // The expected status is derived from where the side stands: at "c:\" the Icq.exe written
    // above is found, anywhere else it is not.
    EXPECT_EQ(textOf(kIcqStatusText),
              pathOf(kIcqFolders) == "c:\\" ? "ICQ successfully found" : "");
    // With that file gone, a new window must show an empty status wherever it starts.
    std::filesystem::remove(prefix.driveC() / "Icq.exe");
    open();
    EXPECT_EQ(textOf(kIcqStatusText), "");
}

TEST_F(IcqSideTest, AKeyThatCannotBeClosedIsReported) {
    installIcq();
    // The registry still closes the key for real and only the returned status is replaced. The
    // folder already read must be used despite the message.
    registry.failClose = true;
    open();
    ASSERT_EQ(seam.boxes.size(), 1u);
    EXPECT_EQ(seam.boxes[0].text, "Error closing key.");
    EXPECT_EQ(seam.boxes[0].icon, MessageIcon::None);
    EXPECT_EQ(seam.boxes[0].title, kApplicationTitle);
    EXPECT_EQ(pathOf(kIcqFolders), "C:\\Program Files\\Icq");
    EXPECT_EQ(textOf(kIcqStatusText), "ICQ successfully found");
}

TEST_F(IcqSideTest, FloppyDrivesAreRefusedWithOrWithoutADisk) {
    installIcq();
    prefix.addEmptyDrive('a');
    prefix.addDrive('b');
    for (char floppy : {'a', 'b'}) {
        SCOPED_TRACE(floppy);
        // Each letter gets a new window, since a refusal leaves the ICQ side at "c:\" rather than
        // at the registered folder.
        open();
        enterBackupPage();
        seam.boxes.clear();
        pickDrive(kIcqDrives, floppy);
        ASSERT_EQ(seam.boxes.size(), 1u);
        EXPECT_EQ(seam.boxes[0].text, "ICQ is not installed on a floppy disk!");
        EXPECT_EQ(seam.boxes[0].icon, MessageIcon::Critical);
        EXPECT_EQ(seam.boxes[0].title, "WRONG!");
        EXPECT_EQ(drive(kIcqDrives).drive(), "c:");
        EXPECT_EQ(pathOf(kIcqFolders), "c:\\");
        EXPECT_EQ(textOf(kIcqPathText), "c:\\");
    }
}

TEST_F(IcqSideTest, StatusFollowsEveryFolderChange) {
    installIcq();
    open();
    enterBackupPage();
    // The list also offers the parent of the current folder, which holds no Icq.exe, so the status
    // must clear and then return on the way back.
    doubleClickFolder(kIcqFolders, "C:\\Program Files");
    EXPECT_EQ(textOf(kIcqStatusText), "");
    EXPECT_EQ(textOf(kIcqPathText), "C:\\Program Files");
    doubleClickFolder(kIcqFolders, "C:\\Program Files\\Icq");
    EXPECT_EQ(textOf(kIcqStatusText), "ICQ successfully found");
    EXPECT_EQ(textOf(kIcqPathText), "C:\\Program Files\\Icq");
}

TEST_F(IcqSideTest, DriveRootsFindIcqExeInsideAndBeyondTheirLetterRange) {
    installIcq();
    prefix.writeFile(prefix.addDrive('d') / "Icq.exe", "MZ");
    prefix.writeFile(prefix.addDrive('p') / "Icq.exe", "MZ");  // P:\\Icq.exe reads as P:\Icq.exe
    prefix.addDrive('e');
    open();
    enterBackupPage();
    // Drive e, without Icq.exe, comes between two drives that have it, so a status left over from
    // the previous drive would fail the check.
    for (auto [letter, status] : {std::pair{'d', "ICQ successfully found"}, std::pair{'e', ""},
                                  std::pair{'p', "ICQ successfully found"}}) {
        SCOPED_TRACE(letter);
        pickDrive(kIcqDrives, letter);
        EXPECT_EQ(pathOf(kIcqFolders), std::string(1, letter) + ":\\");
        EXPECT_EQ(textOf(kIcqStatusText), status);
    }
}

}  // namespace
}  // namespace vellorin::testing
