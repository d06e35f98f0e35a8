// The restore through Operations on a real temporary prefix: every combination of the three
// items and the release, the refusals (ICQ or the set not found, nothing selected, no release,
// Cancel on the confirmation), the box that says the set's path is wrong for a drive that is not
// ready, and the durability rule.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/captions.h"
#include "engine/checksum_file.h"
#include "engine/pending_restore.h"
#include "engine_fixture.h"
#include "platform/sha256.h"
#include "platform/wine/safe_copy.h"
#include "small_file_system.h"

namespace vellorin::testing {
namespace {

// Drives the restore from click to closing box: a test lays out an ICQ folder and a back up set in
// a temporary prefix, sets the window's folders and selection, and clicks the restore caption. The
// click returns when the operation has ended, so answers to boxes must be queued and faults set up
// before it. What is then compared is the recorded boxes, the captions, the order of both, and the
// files on disk. The recordings grow from one restore to the next within a test, so a test that
// runs several clears them or looks at the last entry.
constexpr const char* kIcq = "C:\\Program Files\\Icq";
constexpr const char* kSet = "D:\\Backup\\Vellorin";
constexpr const char* kRestoreNow = "&Restore now";
constexpr const char* kRestoring = "Your ICQ is now being restored ...";

// The default button is left as MessageBox sets it. A box that expects another one must set it
// afterwards, as kUnfinished does.
MessageBox box(std::string text, MessageIcon icon, std::string title = kApplicationTitle,
               MessageButtons buttons = MessageButtons::Ok) {
    MessageBox result;
    result.text = std::move(text);
    result.icon = icon;
    result.title = std::move(title);
    result.buttons = buttons;
    return result;
}

const MessageBox kIcqNotFoundBox =
    box("The specified path for ICQ is not correct.\rYou must specify the right path for ICQ.",
        MessageIcon::Critical, "ICQ not found!");
const MessageBox kSetNotFoundBox =
    box("The specified path for ICQ back up is not correct.\rYou must specify the right path for "
        "your ICQ back up.",
        MessageIcon::Critical, "ICQ back up not found!");
const MessageBox kNothingSelectedBox =
    box("You haven't selected anything to restore!", MessageIcon::Exclamation);
const MessageBox kNoReleaseBox =
    box("You must select what version of ICQ you are using!", MessageIcon::Exclamation);
const MessageBox kConfirmationBox =
    box("Before restoring make sure that ICQ and NetDetect Agent are closed.\r\rTo close NetDetect "
        "Agent hit CTRL+ALT+DELETE only once.\rHighlight Ndetect and click ''End task''.\r\rClick "
        "''OK'' to continue or click ''Cancel'' to abort restoring.",
        MessageIcon::Exclamation, "IMPORTANT!", MessageButtons::OkCancel);
const MessageBox kSetPathWrongBox =
    box("The specified ICQ back up path is not correct.\rYou must include the folder \"Vellorin\" "
        "in the specified path.",
        MessageIcon::Critical, "ICQ back up not found!");

const char* const kNumbers[] = {"1", "2", "3", "4", "5"};

class RestoreTest : public EngineTest {
protected:
    // The data folders have to be made here because the restore creates none: with a folder
    // absent, each file meant for it would fail with "Path not found". The ICQ folder is set once
    // for all tests, while the set folder and the selection come with each call of restore().
    RestoreTest() {
        prefix.addDrive('d');
        // An installed ICQ with empty data folders, and a set holding all five numbered folders.
        prefix.writeFile(host(kIcq) / "Icq.exe", "MZ");
        for (const std::string& name : kIcqDataFolders)
            fs::create_directories(host(kIcq) / name);
        makeSet(kSet);
        window.icq = kIcq;
    }

    // Each numbered folder gets one file with a name of its own and one whose name is the same in
    // all five. The content of the shared name tells the folders apart: common.idx in "4" is 300
    // times the digit 4, so a copy from the wrong folder shows even where the names agree.
    // Vellorin.txt is the file the restore probes for to accept the folder as a set.
    void makeSet(const std::string& setFolder) {
        const fs::path set = host(setFolder);
        prefix.writeFile(set / "Vellorin.txt", "note");
        for (const char* number : kNumbers) {
            prefix.writeFile(set / number / (std::string("saved-") + number + ".dat"),
                             std::string("contents of ") + number);
            prefix.writeFile(set / number / "common.idx", std::string(300, number[0]));
        }
    }

    std::map<std::string, std::string> restored(const char* icqFolder) {
        return filesIn(host(kIcq) / icqFolder);
    }

    // Reads the set as it is at the time of the call, so files a test has added or replaced there
    // are part of what it expects.
    std::map<std::string, std::string> saved(const char* number) {
        return filesIn(host(kSet) / number);
    }

    void restore(std::string setFolder, Selection selection) {
        window.backup = std::move(setFolder);
        window.chosen = selection;
        operations.actionClicked(OperationKind::Restore);
    }

    // The contact lists of kSet restored, confirmed, with the kernel's writing steps of `writes`.
    void restoreContactListsThrough(std::shared_ptr<platform::FileWrites> writes) {
        RecordingFileSystem cut(prefix.prefix(), std::move(writes));
        platform::Platform cutting{cut, registry, user, shell, &programs};
        Operations restoring(cutting, dialogs, window, interfaceThread);
        window.backup = kSet;
        window.chosen = {true, false, false, IcqRelease::Icq98a};
        dialogs.answer(MessageAnswer::Ok);  // the confirmation
        restoring.actionClicked(OperationKind::Restore);
    }
};

// ---- Every combination of the three items and the release ------------------------------------

struct RestoreRow {
    bool contactLists, bookmarks, uins;
    const char* message98a;
    const char* messageLater;  // ICQ99a and ICQ99b
};

// The seven ways to tick at least one of three items; ticking none is a refusal and is tested
// there. The two wordings differ in two rows: contact lists with bookmarks ("and" against a comma)
// and UINs alone ("are" against "is").
const RestoreRow kRows[] = {
    {true, true, true, "Your ICQ Contact List(s), Bookmarks and UIN(s) are now restored.",
     "Your ICQ Contact List(s), Bookmarks and UIN(s) are now restored."},
    {true, true, false, "Your ICQ Contact List(s) and Bookmarks are now restored.",
     "Your ICQ Contact List(s), Bookmarks are now restored."},
    {true, false, true, "Your ICQ Contact List(s) and UIN(s) are now restored.",
     "Your ICQ Contact List(s) and UIN(s) are now restored."},
    {true, false, false, "Your ICQ Contact List(s) is now restored.",
     "Your ICQ Contact List(s) is now restored."},
    {false, true, true, "Your ICQ Bookmarks and UIN(s) are now restored.",
     "Your ICQ Bookmarks and UIN(s) are now restored."},
    {false, true, false, "Your ICQ Bookmarks are now restored.",
     "Your ICQ Bookmarks are now restored."},
    {false, false, true, "Your ICQ UIN(s) are now restored.", "Your ICQ UIN(s) is now restored."},
};

// The release decides only where the contact lists come from and go to. Bookmarks are always
// folder "2" and UINs folder "3", whichever release is chosen.
const struct {
    IcqRelease release;
    const char* number;
    const char* icqFolder;
} kReleases[] = {
    {IcqRelease::Icq98a, "1", "Db"},
    {IcqRelease::Icq99a, "4", "NewDB"},
    {IcqRelease::Icq99b, "5", "Db99b"},
};

class RestoreCase : public RestoreTest,
                    public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(RestoreCase, CopiesTheChosenNumberedFoldersBackAndReportsThem) {
    const RestoreRow& row = kRows[std::get<0>(GetParam())];
    const auto& release = kReleases[std::get<1>(GetParam())];

    restore(kSet, {row.contactLists, row.bookmarks, row.uins, release.release});

    std::map<std::string, std::map<std::string, std::string>> wanted;  // ICQ folder -> files
    for (const std::string& name : kIcqDataFolders)
        wanted[name] = {};
    if (row.contactLists)
        wanted[release.icqFolder] = saved(release.number);
    if (row.bookmarks)
        wanted["Bookmark"] = saved("2");
    if (row.uins)
        wanted["Uin"] = saved("3");
    for (const auto& [folder, content] : wanted)
        EXPECT_EQ(restored(folder.c_str()), content) << folder;

    const std::string message =
        release.release == IcqRelease::Icq98a ? row.message98a : row.messageLater;
    EXPECT_EQ(dialogs.boxes,
              (std::vector<MessageBox>{kConfirmationBox, box(message, MessageIcon::Information)}));
    EXPECT_EQ(dialogs.events,
              (std::vector<std::string>{"box:IMPORTANT!", std::string("caption:") + kRestoring,
                                        std::string("caption:") + kRestoreNow,
                                        "box:Tarnwick Vellorin v3.5"}));
    // The mark of each folder's renames is made durable before them, then everything at the end.
    const std::size_t items =
        (row.contactLists ? 1 : 0) + (row.bookmarks ? 1 : 0) + (row.uins ? 1 : 0);
    EXPECT_EQ(files.flushed, std::vector<std::string>(items + 1, kIcq));
    EXPECT_EQ(registryPath(kBackupSetKey), "<none>");  // the restore writes no registry value
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Completed);
    EXPECT_FALSE(operations.lastResult().somethingLeftOut());
}

// Range leaves out its end, so these are rows 0 to 6 and releases 0 to 2. A line added to either
// table is not run until its range is raised.
INSTANTIATE_TEST_SUITE_P(ItemsTimesReleases, RestoreCase,
                         ::testing::Combine(::testing::Range(0, 7), ::testing::Range(0, 3)));

// ---- Refusals ---------------------------------------------------------------------------------

TEST_F(RestoreTest, RefusalsCopyNothingAndLeaveTheCaption) {
    const Selection all98a{true, true, true, IcqRelease::Icq98a};
    const struct {
        const char* name;
        const char* icq;
        const char* set;
        Selection selection;
        MessageAnswer confirmation;
        std::vector<MessageBox> expected;
    } cases[] = {
        {"no Icq.exe, nothing ticked",
         "C:\\Program Files",
         kSet,
         {},
         MessageAnswer::Ok,
         {kIcqNotFoundBox}},
        {"the folder that holds the set",
         kIcq,
         "D:\\Backup",
         all98a,
         MessageAnswer::Ok,
         {kSetNotFoundBox}},
        {"nothing ticked, no release", kIcq, kSet, {}, MessageAnswer::Ok, {kNothingSelectedBox}},
        {"no release",
         kIcq,
         kSet,
         {true, false, false, std::nullopt},
         MessageAnswer::Ok,
         {kNoReleaseBox}},
        {"Cancel on the confirmation",
         kIcq,
         kSet,
         all98a,
         MessageAnswer::Cancel,
         {kConfirmationBox}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.boxes.clear();
        dialogs.answer(c.confirmation);
        window.icq = c.icq;
        restore(c.set, c.selection);
        dialogs.script.clear();
        EXPECT_EQ(dialogs.boxes, c.expected);
        EXPECT_TRUE(window.captions.empty());
        for (const std::string& name : kIcqDataFolders)
            EXPECT_TRUE(restored(name.c_str()).empty()) << name;
    }
}

TEST_F(RestoreTest, SetAtADriveRootAndIcqAtADriveRootUseTheirOwnJoins) {
    // The checks join by the root test over C to N: "D:\" passes it, "A:\" does not and gets a
    // doubled backslash. Sources and targets are plain concatenations: "C:\" + "\Db\".
    prefix.addDrive('a');
    makeSet("D:\\");
    makeSet("A:\\");
    prefix.writeFile(host("C:\\Icq.exe"), "MZ");
    window.icq = "C:\\";
    // With the escapes read, the set "A:\" is probed as A:, two backslashes, Vellorin.txt, while
    // "D:\" keeps a single one. The source has two backslashes for both drives, since "\1\" is
    // appended to the root as it stands.
    const struct {
        const char* set;
        const char* probe;
        const char* source;
    } cases[] = {
        {"D:\\", "D:\\Vellorin.txt", "D:\\\\1\\"},
        {"A:\\", "A:\\\\Vellorin.txt", "A:\\\\1\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        // Both sets hold the same names and contents, so files left by the first pass would let
        // the second succeed without copying anything.
        fs::remove_all(host("C:\\Db"));
        fs::create_directories(host("C:\\Db"));
        files.probed.clear();
        files.listed.clear();
        files.copyTargets.clear();
        restore(c.set, {true, false, false, IcqRelease::Icq98a});
        EXPECT_EQ(files.probed, (std::vector<std::string>{"C:\\Icq.exe", c.probe}));
        EXPECT_EQ(files.listed, std::vector<std::string>{c.source});
        // The copy follows the folder listing, whose order the file system decides, so the targets
        // are sorted before they are compared.
        std::sort(files.copyTargets.begin(), files.copyTargets.end());
        EXPECT_EQ(files.copyTargets,
                  (std::vector<std::string>{"C:\\\\Db\\common.idx", "C:\\\\Db\\saved-1.dat"}));
        EXPECT_EQ(filesIn(host("C:\\Db")), filesIn(host(std::string(c.set) + "1")));
        EXPECT_EQ(dialogs.boxes.back().text, "Your ICQ Contact List(s) is now restored.");
    }
}

// ---- Failures ---------------------------------------------------------------------------------

TEST_F(RestoreTest, MissingNumberedFolderOrIcqFolderEndsIncompleteNamingThem) {
    fs::remove_all(host(kSet) / "5");
    fs::remove_all(host(kIcq) / "Uin");
    // Four boxes follow: the confirmation, one for each of the two files of folder "3", and the
    // closing report. Folder "5" raises no box of its own and appears only in that report.
    restore(kSet, {true, false, true, IcqRelease::Icq99b});
    // Folder "5" copies nothing; each file for the missing "Uin" fails in its own box.
    ASSERT_EQ(dialogs.boxes.size(), 4u);
    EXPECT_EQ(dialogs.boxes[1].text, "Path not found");
    EXPECT_EQ(dialogs.boxes[2].text, "Path not found");
    // The files not copied are named in the order of the set folder's listing.
    const std::vector<std::string> uin = files.listPlainFiles(std::string(kSet) + "\\3");
    ASSERT_EQ(uin.size(), 2u);
    EXPECT_EQ(
        dialogs.boxes[3],
        box("The restore into C:\\Program Files\\Icq is incomplete.\r"
            "2 files were not copied:\rUin\\" +
                uin[0] + "\rUin\\" + uin[1] +
                "\r"
                "The folder D:\\Backup\\Vellorin\\5 was not found, so nothing was copied "
                "from it.\r"
                "The files not copied are as they were before; mend the cause and restore again.",
            MessageIcon::Exclamation, "Restore incomplete"));
    EXPECT_EQ(dialogs.events.back(), "box:Restore incomplete");
    EXPECT_EQ(window.captions.back(), kRestoreNow);
    EXPECT_FALSE(fs::exists(host(kIcq) / "Uin"));  // the restore creates no folders
    const OperationResult& result = operations.lastResult();
    EXPECT_EQ(result.outcome, OperationOutcome::Incomplete);
    // Files are named relative to the ICQ folder, by where they should have gone; a missing folder
    // is named by its full path in the set.
    EXPECT_EQ(result.filesNotCopied,
              (std::vector<std::string>{"Uin\\" + uin[0], "Uin\\" + uin[1]}));
    EXPECT_EQ(result.missingFolders, std::vector<std::string>{"D:\\Backup\\Vellorin\\5"});
}

TEST_F(RestoreTest, ManyFilesNotCopiedNameTheFirstFiveAndCountTheRest) {
    for (int i = 0; i < 6; ++i)
        prefix.writeFile(host(kSet) / "2" / ("page" + std::to_string(i) + ".htm"), "page");
    fs::remove_all(host(kIcq) / "Bookmark");
    restore(kSet, {false, true, false, IcqRelease::Icq98a});
    const std::vector<std::string> tried = files.listPlainFiles(std::string(kSet) + "\\2");
    // The six pages join saved-2.dat and common.idx, which makes 8 files. The report names the
    // first 5 and counts the other 3.
    ASSERT_EQ(tried.size(), 8u);
    std::string named;
    for (int i = 0; i < 5; ++i)
        named += "Bookmark\\" + tried[i] + "\r";
    EXPECT_EQ(dialogs.boxes.back().text,
              "The restore into C:\\Program Files\\Icq is incomplete.\r8 files were not copied:\r" +
                  named +
                  "and 3 more.\rThe files not copied are as they were before; mend the cause and "
                  "restore again.");
}

TEST_F(RestoreTest, NumberedFoldersAreRestoredWithEverythingBelowThem) {
    const fs::path saved3 = host(kSet) / "3";
    prefix.writeFile(saved3 / "12345678" / "history.dat", "saved history");
    prefix.writeFile(saved3 / "12345678" / "Archive" / "2001" / "old.dat", "saved old");
    fs::create_directories(saved3 / "87654321" / "Empty");
    // What the ICQ folder holds below Uin already: replaced where the set has the file, kept
    // where it does not, and matched without regard to case.
    const fs::path uin = host(kIcq) / "Uin";
    prefix.writeFile(uin / "12345678" / "ARCHIVE" / "2001" / "old.dat", "current old");
    prefix.writeFile(uin / "12345678" / "newer.dat", "kept");

    restore(kSet, {false, false, true, IcqRelease::Icq98a});

    EXPECT_EQ(dialogs.boxes.back(),
              box("Your ICQ UIN(s) are now restored.", MessageIcon::Information));
    EXPECT_EQ(prefix.readFile(uin / "12345678" / "history.dat"), "saved history");
    EXPECT_EQ(prefix.readFile(uin / "12345678" / "ARCHIVE" / "2001" / "old.dat"), "saved old");
    EXPECT_FALSE(fs::exists(uin / "12345678" / "Archive"));
    EXPECT_EQ(prefix.readFile(uin / "12345678" / "newer.dat"), "kept");
    EXPECT_TRUE(fs::is_directory(uin / "87654321" / "Empty"));
}

// ---- Before the confirmation --------------------------------------------------------------------

const char* const kProgramsRunningText =
    "ICQ or another Windows program is still running in this Wine prefix. When it ends, it would "
    "write its old data over the restored files.\r\rClose ICQ and the other Windows programs of "
    "this prefix, or end them all with this command:\r";

TEST_F(RestoreTest, WhileAWindowsProgramRunsInThePrefixTheRestoreIsRefused) {
    const Selection all{true, true, true, IcqRelease::Icq99a};
    {
        FakeWineServer running(serverFolder());
        restore(kSet, all);
        EXPECT_EQ(dialogs.boxes,
                  std::vector<MessageBox>{box(std::string(kProgramsRunningText) + "WINEPREFIX='" +
                                                  prefix.root().string() +
                                                  "' wineserver -k\r\rThen click \"Restore now\" "
                                                  "again.",
                                              MessageIcon::Exclamation, "Close ICQ first!")});
        EXPECT_TRUE(window.captions.empty());
        for (const std::string& name : kIcqDataFolders)
            EXPECT_TRUE(restored(name.c_str()).empty()) << name;
        EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Refused);
        // The checks before it still come first.
        dialogs.boxes.clear();
        restore(kSet, {});
        EXPECT_EQ(dialogs.boxes, std::vector<MessageBox>{kNothingSelectedBox});
    }
    // Once it ended, the same restore runs as usual.
    dialogs.boxes.clear();
    restore(kSet, all);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0], kConfirmationBox);
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Completed);
}

const MessageBox kUnfinished = [] {
    MessageBox result =
        box("The last back up into D:\\Backup\\Vellorin did not finish, so this back up may be "
            "incomplete: some of its files may come from an earlier back up and some from the "
            "unfinished one.\r\rClick ''OK'' to restore from it anyway or click ''Cancel'' to "
            "abort restoring.",
            MessageIcon::Exclamation, "Back up not finished!", MessageButtons::OkCancel);
    // Cancel is the default here, unlike in kM5, so confirming without reading does not restore
    // from a doubtful set.
    result.defaultButton = MessageAnswer::Cancel;
    return result;
}();

TEST_F(RestoreTest, SetOfABackupThatDidNotFinishWarnsBeforeCopyingAnything) {
    prefix.writeFile(host(kSet) / "Vellorin.unfinished", "mark");
    const Selection contacts{true, false, false, IcqRelease::Icq98a};

    restore(kSet, contacts);  // answered with its default button, Cancel
    EXPECT_EQ(dialogs.boxes, std::vector<MessageBox>{kUnfinished});
    EXPECT_TRUE(restored("Db").empty());
    EXPECT_TRUE(window.captions.empty());
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Refused);

    dialogs.boxes.clear();
    dialogs.answer(MessageAnswer::Ok);  // restore anyway
    dialogs.answer(MessageAnswer::Ok);  // the confirmation
    restore(kSet, contacts);
    EXPECT_EQ(dialogs.boxes,
              (std::vector<MessageBox>{
                  kUnfinished, kConfirmationBox,
                  box("Your ICQ Contact List(s) is now restored.", MessageIcon::Information)}));
    EXPECT_EQ(restored("Db"), saved("1"));
}

TEST_F(RestoreTest, FilesTheLastBackupCouldNotRefreshAreNamedBeforeCopyingAnything) {
    prefix.writeFile(host(kSet) / "Vellorin.incomplete",
                     "heading\r\n2027-01-02 17:20 UTC\t1\\saved-1.dat\r\n"
                     "2027-01-01 09:00 UTC\t3\r\n");
    const Selection contactsAndUins{true, false, true, IcqRelease::Icq98a};

    restore(kSet, contactsAndUins);  // answered with its default button, Cancel
    MessageBox older =
        box("The last back up into D:\\Backup\\Vellorin could not refresh every "
            "file. These files of the back up are older than the others:\r"
            "1\\saved-1.dat, older since 2027-01-02 17:20 UTC\r"
            "every file in 3, older since 2027-01-01 09:00 UTC\r"
            "\rClick ''OK'' to restore them anyway or click ''Cancel'' to abort "
            "restoring.",
            MessageIcon::Exclamation, "Back up partly older!", MessageButtons::OkCancel);
    older.defaultButton = MessageAnswer::Cancel;
    EXPECT_EQ(dialogs.boxes, std::vector<MessageBox>{older});
    EXPECT_TRUE(restored("Db").empty());
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Refused);

    // OK restores; a restore of folders the mark does not name asks nothing.
    dialogs.boxes.clear();
    dialogs.answer(MessageAnswer::Ok);
    dialogs.answer(MessageAnswer::Ok);
    restore(kSet, contactsAndUins);
    EXPECT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_EQ(restored("Db"), saved("1"));
    dialogs.boxes.clear();
    restore(kSet, {false, true, false, IcqRelease::Icq98a});
    EXPECT_EQ(dialogs.boxes.front(), kConfirmationBox);
}

TEST_F(RestoreTest, AByteFlippedInTheSetKeepsItsFolderAsItWasAndIsNamed) {
    std::vector<ChecksumEntry> entries;
    for (const char* number : kNumbers)
        for (const auto& [name, bytes] : saved(number))
            entries.push_back({std::string(number) + "/" + name, platform::sha256Of(bytes)});
    writeChecksumFile(files, kSet, entries);
    prefix.writeFile(host(kIcq) / "Db" / "common.idx", "the messenger's own index");
    std::string rotten = saved("1").at("common.idx");
    rotten[7] ^= 0x20;
    prefix.writeFile(host(kSet) / "1" / "common.idx", rotten);

    restore(kSet, {true, true, false, IcqRelease::Icq98a});
    ASSERT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_EQ(dialogs.boxes[1],
              box("The file is damaged in the back up: its contents are not those the back up "
                  "recorded. It was not copied, and the file it would have replaced stays as it "
                  "was.",
                  MessageIcon::Critical, "Error copying the file common.idx"));
    EXPECT_EQ(dialogs.boxes[2].title, "Restore incomplete");
    EXPECT_NE(dialogs.boxes[2].text.find("The folder Db kept its earlier files"),
              std::string::npos);
    // The contact lists are as they were; the bookmarks, whole in the set, are restored.
    EXPECT_EQ(restored("Db"),
              (std::map<std::string, std::string>{{"common.idx", "the messenger's own index"}}));
    EXPECT_EQ(restored("Bookmark"), saved("2"));
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Incomplete);
    EXPECT_FALSE(operations.lastResult().setNotVerified);
}

// The kernel's writing steps; the rename of the second file into place fails, as a restore
// killed between the two would leave it.
class SecondRenameFails : public platform::FileWrites {
public:
    void rename(int dirFd, const std::string& from, const std::string& to) override {
        if (++renames_ == 2)
            platform::throwFromErrno(EIO);
        FileWrites::rename(dirFd, from, to);
    }

private:
    std::atomic<int> renames_{0};
};

// A restore cut between the renames of a contact list's two files leaves the mark; the next
// start finishes it (OK) or puts the earlier files back (Cancel, the default).
TEST_F(RestoreTest, ARestoreCutBetweenTwoRenamesIsFinishedOrUndoneAtTheNextStart) {
    const fs::path db = host(kIcq) / "Db";
    const std::map<std::string, std::string> earlier = {{"common.idx", "the old index"},
                                                        {"saved-1.dat", "the old contacts"}};
    const MessageBox pending = [] {
        MessageBox result = box(
            "A restore into C:\\Program Files\\Icq stopped while it put the files of Db in place: "
            "some of them are restored, some are as they were.\r\rClick ''OK'' to finish the "
            "restore or click ''Cancel'' to put the earlier files back.",
            MessageIcon::Exclamation, "Restore not finished!", MessageButtons::OkCancel);
        result.defaultButton = MessageAnswer::Cancel;
        return result;
    }();
    for (const bool finish : {true, false}) {
        SCOPED_TRACE(finish ? "finished" : "undone");
        for (const auto& [name, bytes] : earlier)
            prefix.writeFile(db / name, bytes);
        restoreContactListsThrough(std::make_shared<SecondRenameFails>());
        // One file new, one old, and the mark that says so.
        ASSERT_TRUE(fs::exists(host(kIcq) / "Vellorin.pending"));
        std::size_t restoredNow = 0;
        for (const auto& [name, bytes] : saved("1"))
            restoredNow += restored("Db").at(name) == bytes ? 1 : 0;
        EXPECT_EQ(restoredNow, 1u);

        dialogs.boxes.clear();
        if (finish)
            dialogs.answer(MessageAnswer::Ok);
        resolvePendingRestore(files, dialogs, kIcq);
        ASSERT_GE(dialogs.boxes.size(), 2u);
        EXPECT_EQ(dialogs.boxes[0], pending);
        EXPECT_EQ(dialogs.boxes[1].text,
                  finish ? "The restore of Db is finished: its files are the restored ones."
                         : "The files of Db are as they were before the restore.");
        EXPECT_EQ(restored("Db"), finish ? saved("1") : earlier);
        // Nothing of the restore is left: no mark, no temporary or kept file.
        EXPECT_FALSE(fs::exists(host(kIcq) / "Vellorin.pending"));
        EXPECT_EQ(std::distance(fs::directory_iterator(db), fs::directory_iterator()), 2);
        dialogs.boxes.clear();
    }
}

// The kernel's writing steps, until the first removal of a file the restore kept: right after
// it the process is killed, as a machine that goes down then would leave it.
class KilledAfterTheFirstRemoval : public platform::FileWrites {
public:
    void remove(int dirFd, const std::string& name) override {
        FileWrites::remove(dirFd, name);
        if (++removals_ == 1)
            ::raise(SIGKILL);
    }

private:
    std::atomic<int> removals_{0};
};

// A restore killed after its last rename, while it removes the earlier files it kept, leaves
// the mark; the next start finishes it without a question (the earlier files are partly gone,
// so they cannot be put back), and nothing of the restore is left.
TEST_F(RestoreTest, ARestoreKilledWhileItRemovesTheKeptFilesIsFinishedAtTheNextStart) {
    const fs::path db = host(kIcq) / "Db";
    prefix.writeFile(db / "common.idx", "the old index");
    prefix.writeFile(db / "saved-1.dat", "the old contacts");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        restoreContactListsThrough(std::make_shared<KilledAfterTheFirstRemoval>());
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    ASSERT_TRUE(fs::exists(host(kIcq) / "Vellorin.pending"));

    resolvePendingRestore(files, dialogs, kIcq);
    EXPECT_EQ(dialogs.boxes, (std::vector<MessageBox>{box(
                                 "The restore of Db is finished: its files are the restored ones.",
                                 MessageIcon::Information)}));
    EXPECT_EQ(restored("Db"), saved("1"));  // no kept file left beside them
    EXPECT_FALSE(fs::exists(host(kIcq) / "Vellorin.pending"));
}

TEST_F(RestoreTest, SetOnADriveThatIsNotReadySaysTheSetPathIsWrong) {
    prefix.addEmptyDrive('a');
    restore("a:\\Vellorin", {true, true, false, IcqRelease::Icq98a});
    EXPECT_EQ(dialogs.boxes, (std::vector<MessageBox>{kConfirmationBox, kSetPathWrongBox}));
    EXPECT_EQ(window.captions, (std::vector<std::string>{kRestoring, kRestoreNow}));
    EXPECT_EQ(dialogs.events[2],
              "box:ICQ back up not found!");  // the set's path is wrong, then the caption
}

TEST_F(RestoreTest, DriveLostAfterTheFirstItemKeepsItAndSaysTheSetPathIsWrong) {
    prefix.addEmptyDrive('e');
    prefix.insertDisk('e');
    makeSet("E:\\Vellorin");
    // Pulled out while the contact lists are copied.
    dialogs.onPendingEvents = [&] { prefix.ejectDisk('e'); };
    restore("E:\\Vellorin", {true, true, true, IcqRelease::Icq99a});
    // The listing of "2" ends it; the contact lists copied before stay.
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0], kConfirmationBox);
    EXPECT_EQ(dialogs.boxes[1], kSetPathWrongBox);
    EXPECT_EQ(restored("NewDB").size(), 2u);
    EXPECT_TRUE(restored("Bookmark").empty());
    EXPECT_EQ(window.captions.back(), kRestoreNow);
}

TEST_F(RestoreTest, FailedFlushIsReportedAndNeverAsSuccess) {
    files.failFlush = true;
    restore(kSet, {false, true, false, IcqRelease::Icq98a});
    // The mark of the renames cannot be made durable, so no file replaces its earlier one.
    ASSERT_EQ(dialogs.boxes.size(), 4u);
    EXPECT_EQ(dialogs.boxes[1].text, "Device I/O error");
    EXPECT_EQ(dialogs.boxes[2].text, "Device I/O error");
    EXPECT_EQ(dialogs.boxes.back(), box("Device I/O error", MessageIcon::Critical));
    EXPECT_TRUE(restored("Bookmark").empty());
    EXPECT_EQ(window.captions, (std::vector<std::string>{kRestoring, kRestoreNow}));
}

// An ICQ contact-list folder on a small file system of its own, so that "disk full" is the
// kernel's own answer. Mounting needs rights that not every machine gives; the test skips there.
class FullIcqFolderTest : public RestoreTest {
protected:
    void SetUp() override {
        // Mounted here and not in a constructor because GTEST_SKIP works from SetUp, where it also
        // keeps the test body from running.
        small_.emplace(db_);
        if (!small_->mounted())
            GTEST_SKIP() << kCannotMount;
    }
    // Initialised after the RestoreTest constructor has run, so the folder already exists to be
    // mounted on.
    fs::path db_ = host(kIcq) / "Db";
    // As a member of the derived class it is destroyed before the prefix that holds its mount
    // point.
    std::optional<SmallFileSystem> small_;
};

TEST_F(FullIcqFolderTest, RestoreIntoAFullFolderEndsIncompleteAndKeepsTheOldContactList) {
    prefix.writeFile(db_ / "saved-1.dat", "the old contacts");
    prefix.writeFile(host(kSet) / "1" / "saved-1.dat", std::string(1024 * 1024, 'c'));
    restore(kSet, {true, false, false, IcqRelease::Icq98a});
    // The folder's files are copied side by side: the large file's partial copy may fill the
    // folder before the small one is written, and then the small one is named as well.
    ASSERT_GE(dialogs.boxes.size(), 3u) << ::testing::PrintToString(dialogs.boxes);
    ASSERT_LE(dialogs.boxes.size(), 4u) << ::testing::PrintToString(dialogs.boxes);
    const std::vector<MessageBox> fileBoxes(dialogs.boxes.begin() + 1, dialogs.boxes.end() - 1);
    const MessageBox largeFull =
        box("Disk full", MessageIcon::Critical, "Error copying the file saved-1.dat");
    const MessageBox smallFull =
        box("Disk full", MessageIcon::Critical, "Error copying the file common.idx");
    EXPECT_NE(std::find(fileBoxes.begin(), fileBoxes.end(), largeFull), fileBoxes.end());
    for (const MessageBox& fileBox : fileBoxes)
        EXPECT_TRUE(fileBox == largeFull || fileBox == smallFull) << fileBox.text;
    const std::string notCopied = fileBoxes.size() == 1
                                      ? "1 file was not copied:\rDb\\saved-1.dat\r"
                                      : "2 files were not copied:\r";
    EXPECT_EQ(dialogs.boxes.back().title, "Restore incomplete");
    EXPECT_EQ(dialogs.boxes.back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(dialogs.boxes.back().text.rfind("The restore into C:\\Program Files\\Icq is "
                                              "incomplete.\r" +
                                                  notCopied,
                                              0),
              0u)
        << dialogs.boxes.back().text;
    EXPECT_NE(dialogs.boxes.back().text.find(
                  "The folder Db kept its earlier files: its files are put in place together, and "
                  "not all of them could be copied.\r"
                  "The files not copied are as they were before; mend the cause and restore "
                  "again."),
              std::string::npos);
    // The old contact list whole, the other file of the folder not restored without it, and
    // nothing half-written beside them.
    EXPECT_EQ(restored("Db"),
              (std::map<std::string, std::string>{{"saved-1.dat", "the old contacts"}}));
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Incomplete);
}

// Sets or clears the file's immutable attribute (chattr +i); false where the file system or the
// user's rights do not allow it.
bool setImmutable(const fs::path& file, bool immutable) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    // The present flags are read first so that only the immutable bit changes. If reading fails,
    // the write is skipped, since it would otherwise clear the file's other attributes.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

TEST_F(RestoreTest, ReadOnlyOrImmutableFilesInTheIcqFolderEndIncompleteAndStayAsTheyWere) {
    const fs::path locked = host(kIcq) / "Bookmark" / "saved-2.dat";
    const struct {
        const char* how;
        std::function<bool(bool)> lock;  // locks the file, or unlocks it
    } cases[] = {
        {"read-only", [&](bool on) { return ::chmod(locked.c_str(), on ? 0444 : 0644) == 0; }},
        {"immutable", [&](bool on) { return setImmutable(locked, on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        dialogs.boxes.clear();
        prefix.writeFile(locked, "the old bookmarks");
        if (!c.lock(true)) {
            std::cout << "[  SKIPPED ] the file cannot be made " << c.how << " here\n";
            continue;
        }
        restore(kSet, {false, true, false, IcqRelease::Icq98a});
        EXPECT_EQ(dialogs.boxes,
                  (std::vector<MessageBox>{
                      kConfirmationBox,
                      box("Permission denied", MessageIcon::Critical,
                          "Error copying the file saved-2.dat"),
                      box("The restore into C:\\Program Files\\Icq is incomplete.\r"
                          "1 file was not copied:\rBookmark\\saved-2.dat\r"
                          "The folder Bookmark kept its earlier files: its files are put in place "
                          "together, and not all of them could be copied.\r"
                          "The files not copied are as they were before; mend the cause and "
                          "restore again.",
                          MessageIcon::Exclamation, "Restore incomplete")}));
        EXPECT_EQ(prefix.readFile(locked), "the old bookmarks");
        EXPECT_EQ(restored("Bookmark"),
                  (std::map<std::string, std::string>{{"saved-2.dat", "the old bookmarks"}}));
        c.lock(false);
    }
}

TEST_F(RestoreTest, ClickDuringTheCopyStartsNoBackupAndTheSameRestoreCanRunAgain) {
    dialogs.onPendingEvents = [&] {
        // The progress caption reads as a backup request; it must start nothing.
        operations.actionClicked(operationForCaption(kRestoring));
        window.backup = "D:\\";
    };
    restore(kSet, {true, true, true, IcqRelease::Icq98a});
    EXPECT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(registryPath(kBackupSetKey), "<none>");
    EXPECT_EQ(restored("Db"), saved("1"));
    dialogs.onPendingEvents = {};
    restore(kSet, {true, true, true, IcqRelease::Icq98a});
    EXPECT_EQ(dialogs.boxes.size(), 4u);
}

}  // namespace
}  // namespace vellorin::testing
