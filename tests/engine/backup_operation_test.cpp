// The backup through Operations on a real temporary prefix: every combination of the three items
// and the release, the information file, a second backup into the same set, the refusals and the
// failures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/captions.h"
#include "engine/checksum_file.h"
#include "engine/incomplete_set_mark.h"
#include "engine/set_verification.h"
#include "engine_fixture.h"
#include "file_write_counter.h"
#include "forwarding_registry.h"
#include "midway_writes.h"
#include "platform/code_page.h"
#include "small_file_system.h"

namespace vellorin::testing {
namespace {

// The tests put an ICQ folder in a temporary prefix, set the window's fields, click the button
// through Operations and then compare the set, the boxes, the captions and the remembered
// locations. Hooks on the window, the dialogs and the file system look at the state, or change it,
// in the middle of a run. Window, dialogs, files and registry last for a whole test, so a loop
// clears what its last turn left wherever that would blur the next check.
constexpr const char* kIcq = "C:\\Program Files\\Icq";

// The box carries the application title unless the caller gives another. Line breaks in box texts
// are a bare \r, unlike the \r\n of the information file.
MessageBox box(std::string text, MessageIcon icon, std::string title = kApplicationTitle) {
    MessageBox result;
    result.text = std::move(text);
    result.icon = icon;
    result.title = std::move(title);
    return result;
}

const MessageBox kIcqNotFound =
    box("The specified path for ICQ is not correct.\rYou must specify the right path for ICQ.",
        MessageIcon::Critical, "ICQ not found!");

class BackupTest : public EngineTest {
protected:
    BackupTest() {
        makeIcqFolder(kIcq);
        prefix.addDrive('d');
        window.icq = kIcq;
    }

    void backUp(std::string saveFolder, Selection selection) {
        window.backup = std::move(saveFolder);
        window.chosen = selection;
        operations.actionClicked(OperationKind::Backup);
    }
};

// ---- Every combination of the three items and the release ------------------------------------

struct ItemRow {
    bool contactLists, bookmarks, uins;
    const char* firstLine;
};

// The seven ways to tick at least one of three items. The wording is not built by a plain rule:
// "ICQ" stands before the first item, but falls away when UIN(s) is the sole one.
const ItemRow kItemRows[] = {
    {true, true, true, "A back up of your ICQ Contact List(s), Bookmarks and UIN(s)"},
    {true, true, false, "A back up of your ICQ Contact List(s) and Bookmarks"},
    {true, false, false, "A back up of your ICQ Contact List(s)"},
    {true, false, true, "A back up of your ICQ Contact List(s) and UIN(s)"},
    {false, true, false, "A back up of your ICQ Bookmarks"},
    {false, true, true, "A back up of your ICQ Bookmarks and UIN(s)"},
    {false, false, true, "A back up of your UIN(s)"},
};

// The release decides just where the contact lists come from and which numbered folder takes them;
// bookmarks and UINs have the same folders for every release.
struct ReleaseRow {
    IcqRelease release;
    const char* icqFolder;
    const char* number;
};

// The numbers skip 2 and 3 because those folders hold the bookmarks and the UINs.
const ReleaseRow kReleases[] = {
    {IcqRelease::Icq98a, "Db", "1"},
    {IcqRelease::Icq99a, "NewDB", "4"},
    {IcqRelease::Icq99b, "Db99b", "5"},
};

// Save folders the cases rotate through, with the set folder each one gives.
const std::pair<const char*, const char*> kSaveFolders[] = {
    {"D:\\", "D:\\Vellorin"},
    {"C:\\Data\\Old", "C:\\Data\\Old\\Vellorin"},
    {"a:\\", "a:\\Vellorin"},
    {"B:\\", "B:\\Vellorin"},
};

// The parameter is a pair of indexes: first into kItemRows, then into kReleases.
class BackupCase : public BackupTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(BackupCase, CopiesTheRowsFoldersAndReportsWhereTheSetIs) {
    const ItemRow& row = kItemRows[std::get<0>(GetParam())];
    const ReleaseRow& release = kReleases[std::get<1>(GetParam())];
    const auto& [saveFolder, setFolder] =
        kSaveFolders[(std::get<0>(GetParam()) * 3 + std::get<1>(GetParam())) % 4];
    prefix.addDrive('a');
    prefix.addDrive('b');
    fs::create_directories(host("C:\\Data\\Old"));

    backUp(saveFolder, {row.contactLists, row.bookmarks, row.uins, release.release});

    // Folders and copies.
    std::vector<std::pair<std::string, std::string>> copies;  // ICQ folder -> numbered folder
    if (row.contactLists)
        copies.emplace_back(release.icqFolder, release.number);
    if (row.bookmarks)
        copies.emplace_back("Bookmark", "2");
    if (row.uins)
        copies.emplace_back("Uin", "3");
    const fs::path set = host(setFolder);
    std::map<std::string, std::string> wanted;
    wanted["Vellorin.txt"] = prefix.readFile(set / "Vellorin.txt");
    wanted["Vellorin.sha256"] = prefix.readFile(set / "Vellorin.sha256");
    for (const auto& [from, number] : copies) {
        wanted[number] = "<dir>";
        for (const auto& [name, content] : filesIn(host(std::string(kIcq) + "\\" + from)))
            if (!name.starts_with("."))
                wanted[number + "/" + name] = content;
    }
    EXPECT_EQ(tree(set), wanted);
    EXPECT_EQ(tree(set).size(), 2 + copies.size() * 3);  // two files in each, nothing more
    EXPECT_TRUE(wanted["Vellorin.txt"].starts_with("Tarnwick Vellorin v3.5.\r\n"));
    // The checksum file lists every copied file, as sha256sum checks it by hand.
    EXPECT_EQ(parseChecksumFile(wanted["Vellorin.sha256"]).entries.size(), copies.size() * 2);
    const std::string check = "cd '" + set.string() + "' && sha256sum --quiet --strict -c " +
                              "Vellorin.sha256 >/dev/null 2>&1";
    EXPECT_EQ(std::system(check.c_str()), 0);

    // Captions, in order, then the closing message.
    std::vector<std::string> events = {
        "caption:Creating information for you...",
        copies.size() == 1 ? "caption:Creating folder..." : "caption:Creating folders..."};
    if (row.contactLists)
        events.push_back("caption:Copying Contact List(s)...");
    if (row.bookmarks)
        events.push_back("caption:Copying Bookmarks...");
    if (row.uins)
        events.push_back("caption:Copying UIN(s)...");
    events.push_back("caption:&Back up now");
    events.push_back("box:Tarnwick Vellorin v3.5");
    EXPECT_EQ(dialogs.events, events);
    EXPECT_EQ(dialogs.boxes, std::vector<MessageBox>{box(std::string(row.firstLine) +
                                                             "\ris now saved in " + setFolder + ".",
                                                         MessageIcon::Information)});

    // Remembered locations, and the new set flushed with its copies, then with its information
    // file and without the mark, before the message.
    EXPECT_EQ(registryPath(kBackupSetKey), setFolder);
    EXPECT_EQ(registryPath(kSaveFolderKey), saveFolder);
    EXPECT_EQ(files.flushed, std::vector<std::string>(2, setFolder));
    EXPECT_FALSE(operations.running());
}

// Seven item rows times three releases make the 21 cases. Range leaves out its upper end, so a row
// added to either table runs only if the number here grows with it.
INSTANTIATE_TEST_SUITE_P(ItemsTimesReleases, BackupCase,
                         ::testing::Combine(::testing::Range(0, 7), ::testing::Range(0, 3)));

// ---- The information file ---------------------------------------------------------------------

std::string expectedInformationFile(const std::string& ansiSetFolder) {
    return "Tarnwick Vellorin v3.5.\r\n"
           "\r\n"
           "IMPORTANT INFORMATION!\r\n"
           "\r\n"
           "You have saved your last back up in " +
           ansiSetFolder +
           ".\r\n"
           "You might want to print this so you always know where you saved your ICQ Back up.\r\n"
           "\r\n"
           "When you want to restore your ICQ, remember to include the folder \"Vellorin\" in "
           "the specified path.\r\n"
           "\r\n"
           "Stay in touch with your ICQ friends, back up often.\r\n"
           "\r\n"
           "Enjoy Tarnwick Vellorin.\r\n"
           "\r\n"
           "IMPORTANT!\r\n"
           "DO NOT DELETE THIS FILE \"Vellorin.txt\"! It is needed for restoring your ICQ.\r\n"
           "\r\n"
           "\r\n"
           "\r\n"
           "Tarnwick Software\r\n"
           "software@tarnwick.example.com\r\n"
           "http://www.tarnwick.example.com/\r\n"
           "\"Small tools that keep what matters.\"\r\n";
}

TEST_F(BackupTest, InformationFileIsExactFor22LinesInWindows1252) {
    prefix.addDrive('a');
    prefix.addDrive('n');
    prefix.addDrive('o');
    fs::create_directories(host("C:\\Data"));
    // The literal is split after \xA9 because the "e" that follows is a hexadecimal digit and
    // would otherwise be read as part of the escape.
    fs::create_directories(
        host("C:\\Donn\xC3\xA9"
             "es"));
    // Roots a: and N: are joined with a single backslash, while O: keeps a doubled one. The last
    // case shows the encoding: é is two bytes, C3 A9, in the window's text and the single byte E9
    // in the file.
    const struct {
        const char* saveFolder;
        const char* setFolderAnsi;  // line 5's path as bytes on disk
    } cases[] = {
        {"a:\\", "a:\\Vellorin"},
        {"N:\\", "N:\\Vellorin"},
        {"O:\\", "O:\\\\Vellorin"},
        {"C:\\Data", "C:\\Data\\Vellorin"},
        {"C:\\Donn\xC3\xA9"
         "es",
         "C:\\Donn\xE9"
         "es\\Vellorin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saveFolder);
        // One item is enough here, since the information file says nothing about what was ticked.
        backUp(c.saveFolder, {false, true, false, IcqRelease::Icq98a});
        const std::string bytes =
            prefix.readFile(host(std::string(c.saveFolder) + "\\Vellorin") / "Vellorin.txt");
        EXPECT_EQ(bytes, expectedInformationFile(c.setFolderAnsi));
        // Counted apart from the comparison, so a line added to both the program and the expected
        // text still fails.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 22);
    }
    // The doubled backslash of a root after N is only in the texts; the folder is O:\Vellorin.
    EXPECT_TRUE(fs::is_directory(prefix.root() / "drive_o" / "Vellorin" / "2"));
    // The box keeps the path in UTF-8, although the file beside it has the same path in
    // Windows-1252.
    EXPECT_EQ(dialogs.boxes.back().text,
              "A back up of your ICQ Bookmarks\ris now saved in C:\\Donn\xC3\xA9"
              "es\\Vellorin.");
}

TEST_F(BackupTest, SecondBackupAddsToTheSetAndReplacesFilesOfTheSameName) {
    backUp("D:\\", {true, true, true, IcqRelease::Icq98a});
    const fs::path set = host("D:\\Vellorin");
    const auto first = tree(set);
    prefix.writeFile(set / "Vellorin.txt", "scribbled over");
    prefix.writeFile(set / "2" / "mine.txt", "the user's own file");
    prefix.writeFile(host(std::string(kIcq) + "\\Bookmark\\Bookmark-a.dat"), "newer bookmarks");

    backUp("D:\\", {true, true, false, IcqRelease::Icq99b});

    auto wanted = first;
    wanted["2/Bookmark-a.dat"] = "newer bookmarks";
    wanted["2/mine.txt"] = "the user's own file";
    wanted["5"] = "<dir>";
    wanted["5/Db99b-a.dat"] = "Db99b first file";
    wanted["5/Db99b-b.idx"] = std::string(300, 'D');
    wanted["Vellorin.sha256"] = tree(set)["Vellorin.sha256"];
    EXPECT_EQ(tree(set), wanted);
    EXPECT_EQ(prefix.readFile(set / "Vellorin.txt"), expectedInformationFile("D:\\Vellorin"));
    EXPECT_EQ(dialogs.boxes.size(), 2u);
    // The information file written over by hand made the first backup's checksums untrusted:
    // only what this backup copied is listed, never the user's own file.
    SetVerification verified = verifySet(files, "D:\\Vellorin", {"1", "2", "3", "5"});
    EXPECT_EQ(verified.checked, 4u);
    EXPECT_TRUE(verified.damaged.empty() && verified.missing.empty());
    std::sort(verified.unlisted.begin(), verified.unlisted.end());
    EXPECT_EQ(verified.unlisted,
              (std::vector<std::string>{"1\\Db-a.dat", "1\\Db-b.idx", "2\\mine.txt", "3\\Uin-a.dat",
                                        "3\\Uin-b.idx"}));
}

TEST_F(BackupTest, TheFlushComesBeforeAnyEarlierFileIsReplacedAndBeforeTheClosingBox) {
    // Enough files for the copying threads to be at work on many at once.
    const fs::path uins = host(std::string(kIcq) + "\\Uin");
    for (int i = 0; i < 300; ++i)
        prefix.writeFile(uins / ("uin" + std::to_string(i) + ".dat"), std::to_string(i));
    backUp("D:\\", {false, false, true, IcqRelease::Icq98a});
    const auto earlier = filesIn(host("D:\\Vellorin\\3"));
    for (int i = 0; i < 300; ++i)
        prefix.writeFile(uins / ("uin" + std::to_string(i) + ".dat"), "newer " + std::to_string(i));
    dialogs.boxes.clear();
    // The files of the set's UIN folder by their own names (a new file waiting beside its
    // target may have a temporary one).
    const auto namedFiles = [&] {
        auto named = filesIn(host("D:\\Vellorin\\3"));
        std::erase_if(named, [](const auto& file) { return file.first.starts_with('.'); });
        return named;
    };
    std::vector<std::map<std::string, std::string>> atFlushes;
    files.beforeFlush = [&] {
        atFlushes.push_back(namedFiles());
        EXPECT_TRUE(dialogs.boxes.empty());
    };

    backUp("D:\\", {false, false, true, IcqRelease::Icq98a});  // every file replaced

    // The earlier files stay as they were until the copies are flushed (the mark's flush, then
    // the copies'); the set's own flush finds every new file in place, and the closing box
    // comes after it.
    ASSERT_EQ(atFlushes.size(), 3u);
    EXPECT_EQ(atFlushes[0], earlier);
    EXPECT_EQ(atFlushes[1], earlier);
    auto plainFiles = filesIn(uins);
    plainFiles.erase(".hidden");
    EXPECT_EQ(atFlushes[2], plainFiles);
    EXPECT_EQ(filesIn(host("D:\\Vellorin\\3")), plainFiles);
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(BackupTest, MissingReleaseFolderLeavesItsNumberedFolderEmptyAndIsNamed) {
    // Only the contact list folder of the chosen release is removed. The bookmarks must still be
    // copied, and the closing box must name the missing folder by its full path.
    fs::remove_all(host(std::string(kIcq) + "\\Db99b"));
    backUp("D:\\", {true, true, false, IcqRelease::Icq99b});
    EXPECT_TRUE(fs::is_directory(host("D:\\Vellorin\\5")));
    EXPECT_TRUE(filesIn(host("D:\\Vellorin\\5")).empty());
    EXPECT_EQ(filesIn(host("D:\\Vellorin\\2")).size(), 2u);
    EXPECT_EQ(dialogs.boxes,
              std::vector<MessageBox>{box("A back up of your ICQ Contact List(s) and Bookmarks in "
                                          "D:\\Vellorin is incomplete.\r"
                                          "The folder C:\\Program Files\\Icq\\Db99b was not "
                                          "found, so nothing was copied from it.",
                                          MessageIcon::Exclamation, "Back up incomplete")});
    // The result holds the same finding as the box in a form that code can read: an outcome and a
    // list of folders.
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Incomplete);
    EXPECT_EQ(operations.lastResult().missingFolders,
              std::vector<std::string>{"C:\\Program Files\\Icq\\Db99b"});
    // The set is finished all the same: what it holds is whole.
    EXPECT_TRUE(fs::exists(host("D:\\Vellorin\\Vellorin.txt")));
    EXPECT_FALSE(fs::exists(host("D:\\Vellorin\\Vellorin.unfinished")));
}

// ---- Paths handed to the file system ----------------------------------------------------------

TEST_F(BackupTest, IcqProbeJoinsOverCToNAndCopySourcesAreConcatenated) {
    prefix.addDrive('a');
    prefix.addDrive('n');
    prefix.addDrive('o');
    const struct {
        const char* icq;
        const char* probe;   // the root test over C to N only
        const char* source;  // plain concatenation: a root keeps a doubled backslash
    } cases[] = {
        {"C:\\", "C:\\Icq.exe", "C:\\\\Bookmark\\"},
        {"n:\\", "n:\\Icq.exe", "n:\\\\Bookmark\\"},
        {"A:\\", "A:\\\\Icq.exe", "A:\\\\Bookmark\\"},
        {"O:\\", "O:\\\\Icq.exe", "O:\\\\Bookmark\\"},
        {kIcq, "C:\\Program Files\\Icq\\Icq.exe", "C:\\Program Files\\Icq\\Bookmark\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icq);
        makeIcqFolder(c.icq);
        // The recorded paths pile up over the whole test, so they are emptied before each case to
        // leave just the paths of that case.
        files.probed.clear();
        files.listed.clear();
        files.copyTargets.clear();
        window.icq = c.icq;
        backUp("D:\\", {false, true, false, IcqRelease::Icq99a});
        EXPECT_EQ(files.probed, std::vector<std::string>{c.probe});
        EXPECT_EQ(files.listed, std::vector<std::string>{c.source});
        // The copies are made by several threads and may finish in any order; sorting makes the
        // comparison independent of it.
        std::sort(files.copyTargets.begin(), files.copyTargets.end());
        EXPECT_EQ(files.copyTargets, (std::vector<std::string>{"D:\\Vellorin\\2\\Bookmark-a.dat",
                                                               "D:\\Vellorin\\2\\Bookmark-b.idx"}));
        EXPECT_EQ(dialogs.boxes.back().icon, MessageIcon::Information);
    }
}

TEST_F(BackupTest, EveryCaptionButExactlyRestoreNowRunsTheBackup) {
    // D:\ holds no "Vellorin.txt", so a restore stops at the box that says the set is not found; a
    // backup ends with its message.
    window.backup = "D:\\";
    window.chosen = {false, true, false, IcqRelease::Icq98a};
    const struct {
        const char* caption;
        bool restore;
    } cases[] = {
        {"&Restore now", true},       {"&restore now", false},
        {"&Restore now ", false},     {"Restore now", false},
        {"&Back up now", false},      {"Your ICQ is now being restored ...", false},
        {"Copying UIN(s)...", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        operations.actionClicked(operationForCaption(c.caption));
        ASSERT_FALSE(dialogs.boxes.empty());
        EXPECT_EQ(dialogs.boxes.back().title,
                  c.restore ? "ICQ back up not found!" : kApplicationTitle);
        EXPECT_EQ(dialogs.boxes.back().icon,
                  c.restore ? MessageIcon::Critical : MessageIcon::Information);
    }
}

// ---- The registry file ---------------------------------------------------------------------

TEST_F(BackupTest, EachBackupWritesSystemRegOnceAtMost) {
    prefix.writeFile(prefix.root() / "system.reg",
                     "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n"
                     "#arch=win64\n\n[Software\\\\Classes\\\\.txt] 1797900842\n"
                     "#time=1dd91aeefeef66a\n@=\"txtfile\"\n");
    FileWriteCounter writes(prefix.root(), "system.reg");
    // The first backup creates both keys and sets both values; a second one to the same place
    // finds them set already and, as Wine, leaves the file as it is.
    for (const int expectedWrites : {1, 0}) {
        backUp("D:\\", {false, false, true, IcqRelease::Icq99b});
        EXPECT_EQ(writes.take(), expectedWrites);
        EXPECT_EQ(registryPath(kBackupSetKey), "D:\\Vellorin");
        EXPECT_EQ(registryPath(kSaveFolderKey), "D:\\");
    }
    EXPECT_NE(prefix.readFile(prefix.root() / "system.reg").find("@=\"txtfile\"\n"),
              std::string::npos);
}

// Another program puts a file that is not a registry in system.reg's place after the backup's
// calls and before their write: the write fails, and says so as a failing call would.
class ReplacedBeforeTheWrite : public ForwardingRegistry {
public:
    ReplacedBeforeTheWrite(platform::Registry& target, TempPrefix& prefix)
        : ForwardingRegistry(target), prefix_(prefix) {}
    // The end of the group is where the changes reach the file, so swapping the file just before
    // passing the call on makes that write fail, while the calls inside the group have already
    // succeeded.
    platform::LONG endChangeGroup() override {
        prefix_.writeFile(prefix_.root() / "system.reg", "not a registry file\n");
        return ForwardingRegistry::endChangeGroup();
    }

private:
    // A reference, so the prefix must outlive this registry; the fixture's prefix does.
    TempPrefix& prefix_;
};

TEST_F(BackupTest, AFailedWriteOfBothLocationsIsToldAfterTheClosingBox) {
    ReplacedBeforeTheWrite replacing(registry, prefix);
    platform::Platform replacingPlatform{files, replacing, user, shell, &programs};
    Operations replacingOperations{replacingPlatform, dialogs, window, interfaceThread};
    window.backup = "D:\\";
    window.chosen = {false, false, true, IcqRelease::Icq99b};
    replacingOperations.actionClicked(OperationKind::Backup);
    EXPECT_EQ(dialogs.boxes,
              (std::vector<MessageBox>{
                  box("A back up of your UIN(s)\ris now saved in D:\\Vellorin.",
                      MessageIcon::Information),
                  box("Vellorin could not remember where this back up was saved, so the next "
                      "start will not find it by itself.\rRegistry status 1009: The "
                      "configuration registry database is corrupt.",
                      MessageIcon::Information)}));
    EXPECT_EQ(prefix.readFile(prefix.root() / "system.reg"), "not a registry file\n");
    EXPECT_EQ(replacingOperations.lastResult().locationStatus, 1009);
}

// ---- Refusals: a box, nothing created, the registry already written ---------------------------

TEST_F(BackupTest, RefusalsCreateNothingButTheLocationsAreRecorded) {
    // The cases also fix the order of the checks. The first has nothing ticked either, yet only
    // the ICQ folder is complained of; the second lacks a release too, yet only the missing ticks
    // are named.
    const struct {
        const char* name;
        const char* icq;
        Selection selection;
        MessageBox expected;
    } cases[] = {
        {"no Icq.exe, nothing ticked", "C:\\Program Files", {}, kIcqNotFound},
        {"nothing ticked, no release",
         kIcq,
         {},
         box("You haven't selected anything to back up!", MessageIcon::Exclamation)},
        {"no release",
         kIcq,
         {true, false, true, std::nullopt},
         box("You must select what version of ICQ you are using!", MessageIcon::Exclamation)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.boxes.clear();
        // Emptied so that the check below can show that a refusal never touches the button's
        // caption.
        window.captions.clear();
        window.icq = c.icq;
        backUp("D:\\Saves", c.selection);
        EXPECT_EQ(dialogs.boxes, std::vector<MessageBox>{c.expected});
        EXPECT_TRUE(window.captions.empty());
        EXPECT_FALSE(fs::exists(host("D:\\Saves")));
        // The locations are written before the choice is checked, so they are remembered even
        // though the backup was refused and D:\Saves was never made.
        EXPECT_EQ(registryPath(kBackupSetKey), "D:\\Saves\\Vellorin");
        EXPECT_EQ(registryPath(kSaveFolderKey), "D:\\Saves");
        // Removes the registry file, so the next case cannot pass on the locations that this one
        // wrote.
        fs::remove(prefix.root() / "system.reg");
    }
}

TEST_F(BackupTest, RegistryThatCannotBeWrittenIsToldAfterTheClosingBox) {
    // Two causes with their own status and sentence: content that is no registry gives 1009, and a
    // file without write permission gives ERROR_ACCESS_DENIED.
    const struct {
        const char* why;
        std::string content;  // of system.reg
        ::mode_t mode;
        platform::LONG status;
        const char* reason;
    } cases[] = {
        {"corrupt", "not a registry file\n", 0644, 1009,
         "The configuration registry database is corrupt."},
        {"read-only", "WINE REGISTRY Version 2\n", 0444, platform::ERROR_ACCESS_DENIED,
         "This user may not change the registry of the Wine prefix."},
    };
    const fs::path systemReg = prefix.root() / "system.reg";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        dialogs.boxes.clear();
        // The content goes in before the mode, since a file set to 0444 refuses an ordinary user's
        // write. For the same reason the turn ends by giving 0644 back.
        prefix.writeFile(systemReg, c.content);
        ::chmod(systemReg.c_str(), c.mode);
        backUp("D:\\", {false, false, true, IcqRelease::Icq99b});
        EXPECT_EQ(dialogs.boxes,
                  (std::vector<MessageBox>{
                      box("A back up of your UIN(s)\ris now saved in D:\\Vellorin.",
                          MessageIcon::Information),
                      box("Vellorin could not remember where this back up was saved, so the next "
                          "start will not find it by itself.\rRegistry status " +
                              std::to_string(c.status) + ": " + c.reason,
                          MessageIcon::Information)}));
        EXPECT_EQ(filesIn(host("D:\\Vellorin\\3")).size(), 2u);
        EXPECT_EQ(prefix.readFile(systemReg), c.content);
        // The copies are what counts for the outcome: it stays Completed, and the registry's
        // trouble is kept apart in locationStatus.
        EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Completed);
        EXPECT_EQ(operations.lastResult().locationStatus, c.status);
        ::chmod(systemReg.c_str(), 0644);
    }
}

// ---- Failures during the copy -----------------------------------------------------------------

TEST_F(BackupTest, ReadOnlyTargetFileGivesOneBoxAndTheBackupEndsIncomplete) {
    const fs::path locked = host("D:\\Vellorin\\3") / "Uin-a.dat";
    prefix.writeFile(locked, "old");
    ::chmod(locked.c_str(), 0444);
    backUp("D:\\", {false, true, true, IcqRelease::Icq99a});
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{"Permission denied",
                                        "A back up of your ICQ Bookmarks and UIN(s) in "
                                        "D:\\Vellorin is incomplete.\r1 file was not copied:\r"
                                        "Uin\\Uin-a.dat\rThe folder Uin kept its earlier files: "
                                        "its files are put in place together, and not all of "
                                        "them could be copied."}));
    EXPECT_EQ(dialogs.boxes[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(dialogs.boxes[1].title, "Back up incomplete");
    EXPECT_EQ(dialogs.boxes[0].title, "Error copying the file Uin-a.dat");
    EXPECT_EQ(prefix.readFile(locked), "old");
    // The UINs' other file waited for it and was not put in place either.
    EXPECT_EQ(filesIn(host("D:\\Vellorin\\3")).size(), 1u);
    EXPECT_EQ(filesIn(host("D:\\Vellorin\\2")).size(), 2u);
}

TEST_F(BackupTest, AnIncompleteBackupMarksWhatIsOlderUntilABackupRefreshesIt) {
    const fs::path locked = host("D:\\Vellorin\\3") / "Uin-a.dat";
    prefix.writeFile(locked, "old");
    ::chmod(locked.c_str(), 0444);
    const fs::path mark = host("D:\\Vellorin") / "Vellorin.incomplete";

    backUp("D:\\", {false, true, true, IcqRelease::Icq99a});
    backUp("D:\\", {false, true, false, IcqRelease::Icq99a});  // the UINs are not refreshed
    const std::vector<OlderFile> older = readIncompleteMark(files, "D:\\Vellorin");
    ASSERT_EQ(older.size(), 1u);
    EXPECT_EQ(older[0].path, "3");  // the folder kept all its earlier files
    EXPECT_THAT(older[0].since, ::testing::MatchesRegex("20[0-9][0-9]-[01][0-9]-[0-3][0-9] "
                                                        "[0-2][0-9]:[0-5][0-9] UTC"));

    ::chmod(locked.c_str(), 0644);
    backUp("D:\\", {false, false, true, IcqRelease::Icq99a});
    EXPECT_FALSE(fs::exists(mark));
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Completed);
}

// A new set's folders replace nothing: they go in place as their files are copied, the medium
// is flushed once for all of them and then read back. A file the medium gives back damaged
// takes its whole folder out again and the backup ends incomplete, naming it; the other folders
// stay, each listed in the checksums.
TEST_F(BackupTest, ANewSetIsFlushedOnceBeforeItsReadBackAndADamagedFolderIsTakenOutWhole) {
    medium->damaged = std::string(300, 'B');  // Bookmark-b.idx
    backUp("D:\\", {true, true, true, IcqRelease::Icq99a});

    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Incomplete);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].title, "Error copying the file Bookmark-b.idx");
    EXPECT_EQ(dialogs.boxes[0].text,
              "The file was damaged on the medium: what was read back after it was written "
              "differs from what was copied. It was not put in place.");
    EXPECT_EQ(dialogs.boxes[1].title, "Back up incomplete");
    // Every file was read back, after the one flush of the copies and before the information
    // file's; no folder had a flush of its own.
    EXPECT_EQ(medium->readBacks, 6);
    EXPECT_EQ(medium->flushes, 0);
    EXPECT_EQ(files.flushed, std::vector<std::string>(2, "D:\\Vellorin"));

    EXPECT_TRUE(filesIn(host("D:\\Vellorin\\2")).empty());
    EXPECT_EQ(filesIn(host("D:\\Vellorin\\4")).size(), 2u);
    EXPECT_EQ(filesIn(host("D:\\Vellorin\\3")).size(), 2u);
    const std::vector<OlderFile> older = readIncompleteMark(files, "D:\\Vellorin");
    ASSERT_EQ(older.size(), 1u);
    EXPECT_EQ(older[0].path, "2");
    const SetChecksums checksums = readSetChecksums(files, "D:\\Vellorin");
    std::vector<std::string> listed;
    for (const ChecksumEntry& entry : checksums.list.entries)
        listed.push_back(entry.path);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"3/Uin-a.dat", "3/Uin-b.idx", "4/NewDB-a.dat",
                                                "4/NewDB-b.idx"}));
}

// The nightly run: a backup into the set the last one made, every file replacing an earlier
// one. Every folder waits, complete beside the files it replaces, for one flush of them all and
// one read-back; then each goes in place whole or keeps its earlier files. A file damaged on the
// medium in the second of three folders, or a file that cannot take its name there, touches
// that folder alone: the others are in place, and the set's checksums hold for what it holds.
TEST_F(BackupTest, ABackupIntoTheLastSetFlushesOnceAndEachFolderGoesInPlaceOnItsOwn) {
    const Selection all{true, true, true, IcqRelease::Icq99a};
    const std::vector<std::string> itemFolders = {"NewDB", "Bookmark", "Uin"};
    const std::map<std::string, std::string> numbers = {
        {"NewDB", "4"}, {"Bookmark", "2"}, {"Uin", "3"}};
    const struct {
        const char* name;
        bool damaged;  // else the rename onto Bookmark-a.dat fails
        std::map<std::string, std::string> bookmarksAfter;
        std::vector<std::string> older;  // in the incomplete mark
    } cases[] = {
        {"a damaged read-back",
         true,
         {{"Bookmark-a.dat", "Bookmark first file"}, {"Bookmark-b.idx", std::string(300, 'B')}},
         {"2"}},
        {"a failed rename",
         false,
         {{"Bookmark-a.dat", "Bookmark first file"}, {"Bookmark-b.idx", "newer Bookmark-b.idx"}},
         {"2\\Bookmark-a.dat"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(host("D:\\Vellorin"));
        makeIcqFolder(kIcq);
        medium->damaged.reset();
        medium->refusedName.reset();
        backUp("D:\\", all);
        for (const std::string& folder : itemFolders)
            for (const std::string name : {"-a.dat", "-b.idx"})
                prefix.writeFile(host(std::string(kIcq) + "\\" + folder) / (folder + name),
                                 "newer " + folder + name);
        if (c.damaged)
            medium->damaged = "newer Bookmark-b.idx";
        else
            medium->refusedName = "Bookmark-a.dat";
        medium->readBacks = 0;
        medium->flushes = 0;
        files.flushed.clear();
        dialogs.boxes.clear();

        backUp("D:\\", all);

        EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Incomplete);
        ASSERT_EQ(dialogs.boxes.size(), 2u);
        EXPECT_EQ(dialogs.boxes[0].title, c.damaged ? "Error copying the file Bookmark-b.idx"
                                                    : "Error copying the file Bookmark-a.dat");
        EXPECT_EQ(dialogs.boxes[1].title, "Back up incomplete");
        // One flush of the set before the copies (its mark), one of all the copies before
        // their read-back, one of the set's own files; no folder had a flush of its own.
        EXPECT_EQ(files.flushed, std::vector<std::string>(3, "D:\\Vellorin"));
        EXPECT_EQ(medium->flushes, 0);
        EXPECT_EQ(medium->readBacks, 6);

        for (const std::string folder : {"NewDB", "Uin"})
            EXPECT_EQ(filesIn(host("D:\\Vellorin\\" + numbers.at(folder))),
                      (std::map<std::string, std::string>{
                          {folder + "-a.dat", "newer " + folder + "-a.dat"},
                          {folder + "-b.idx", "newer " + folder + "-b.idx"}}))
                << folder;
        EXPECT_EQ(filesIn(host("D:\\Vellorin\\2")), c.bookmarksAfter);
        std::vector<std::string> older;
        for (const OlderFile& file : readIncompleteMark(files, "D:\\Vellorin"))
            older.push_back(file.path);
        EXPECT_EQ(older, c.older);
        const SetVerification verified = verifySet(files, "D:\\Vellorin", {"2", "3", "4"});
        EXPECT_EQ(verified.checked, 6u);
        EXPECT_TRUE(verified.damaged.empty() && verified.missing.empty() &&
                    verified.unlisted.empty());
    }
}

// Drive D on a small file system of its own, so that "disk full" is the kernel's own answer.
// Mounting needs rights that not every machine gives; the test skips there.
class FullMediumTest : public BackupTest {
protected:
    // Runs after the constructors, so drive D already exists and the small file system is mounted
    // over its folder. A failed mount skips the test instead of failing it.
    void SetUp() override {
        small_.emplace(drive_);
        if (!small_->mounted())
            GTEST_SKIP() << kCannotMount;
    }
    // Set after the base class has been built, which is where drive D is added; the path could not
    // be resolved earlier.
    fs::path drive_ = host("D:\\");
    // Left empty until SetUp mounts it. Standing after drive_, it is destroyed first, while the
    // path is still there.
    std::optional<SmallFileSystem> small_;
};

TEST_F(FullMediumTest, BackupOntoAFullMediumEndsIncompleteNamingWhatDidNotFit) {
    const fs::path db = host(std::string(kIcq) + "\\Db");
    prefix.writeFile(db / "Db-a.dat", std::string(1024 * 1024, 'c'));
    backUp("D:\\", {true, true, false, IcqRelease::Icq98a});
    EXPECT_EQ(dialogs.boxes,
              (std::vector<MessageBox>{
                  box("Disk full", MessageIcon::Critical, "Error copying the file Db-a.dat"),
                  box("A back up of your ICQ Contact List(s) and Bookmarks in D:\\Vellorin is "
                      "incomplete.\r1 file was not copied:\rDb\\Db-a.dat\rThe folder Db kept its "
                      "earlier files: its files are put in place together, and not all of them "
                      "could be copied.",
                      MessageIcon::Exclamation, "Back up incomplete")}));
    // The contact list's other file did not go without it; the bookmarks are whole, the set is
    // finished, and nothing half-written is left.
    EXPECT_TRUE(filesIn(host("D:\\Vellorin\\1")).empty());
    EXPECT_EQ(filesIn(host("D:\\Vellorin\\2")).size(), 2u);
    EXPECT_TRUE(fs::exists(host("D:\\Vellorin\\Vellorin.txt")));
    EXPECT_FALSE(fs::exists(host("D:\\Vellorin\\Vellorin.unfinished")));
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Incomplete);
}

TEST_F(FullMediumTest, AMediumThatFillsUpAtTheInformationFileSaysTheSetIsNotComplete) {
    // Everything is copied; then the medium fills up before the information file is written.
    files.beforeFlush = [&] {
        files.beforeFlush = {};
        std::ofstream filler(drive_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size()))
            ;
    };
    backUp("D:\\", {true, false, false, IcqRelease::Icq98a});
    EXPECT_EQ(dialogs.boxes,
              std::vector<MessageBox>{box(
                  "Disk full: there was no room left on the medium for the information file "
                  "Vellorin.txt, so D:\\Vellorin is not a complete back up set. Make room on the "
                  "medium and back up again.",
                  MessageIcon::Critical)});
    EXPECT_FALSE(fs::exists(host("D:\\Vellorin\\Vellorin.txt")));
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Incomplete);
}

TEST_F(BackupTest, IcqDriveNotReadyDuringTheCopyIsTheCode52Rule) {
    prefix.addEmptyDrive('e');
    prefix.insertDisk('e');
    makeIcqFolder("E:\\Icq");
    // More contact-list files than a backup copies beside the next folder's: the bookmarks are
    // listed only once the contact lists are copied, after the disk went.
    constexpr int kContactFiles = 300;
    for (int i = 0; i < kContactFiles; ++i)
        prefix.writeFile(host("E:\\Icq\\Db\\list" + std::to_string(i) + ".dat"), "list");
    window.icq = "E:\\Icq";
    window.onCaption = [&](std::string_view caption) {
        if (caption == "Copying Bookmarks...")
            prefix.ejectDisk('e');
    };
    backUp("D:\\", {true, true, false, IcqRelease::Icq98a});

    EXPECT_EQ(dialogs.boxes, std::vector<MessageBox>{kIcqNotFound});
    EXPECT_EQ(window.resets, 1);
    EXPECT_EQ(window.icq, "c:\\");
    EXPECT_EQ(dialogs.events.back(), "caption:&Back up now");
    EXPECT_EQ(dialogs.events[dialogs.events.size() - 3], "box:ICQ not found!");
    // Copied before the failure: kept.
    EXPECT_EQ(filesIn(host("D:\\Vellorin\\1")).size(), 2u + kContactFiles);
}

TEST_F(BackupTest, InformationFileThatCannotBeWrittenIsReportedAndEndsTheBackup) {
    prefix.writeFile(host("D:\\Vellorin"), "a file where the set folder should be");
    backUp("D:\\", {true, false, false, IcqRelease::Icq98a});
    EXPECT_EQ(dialogs.boxes,
              std::vector<MessageBox>{box("The folder D:\\Vellorin cannot be made: a file of that "
                                          "name is there. Move or rename that file, then try once "
                                          "more.",
                                          MessageIcon::Critical)});
    EXPECT_EQ(window.captions,
              (std::vector<std::string>{"Creating information for you...", "&Back up now"}));
    EXPECT_EQ(window.resets, 0);
}

TEST_F(BackupTest, FloppyWithoutDiskIsReportedAndTheIcqSideStays) {
    // The drive letter exists but has no disk in it, so the path is well formed and the failure
    // comes on first use.
    prefix.addEmptyDrive('a');
    backUp("a:\\", {false, true, false, IcqRelease::Icq98a});
    EXPECT_EQ(dialogs.boxes,
              std::vector<MessageBox>{box("Drive a: is not available.\rInsert its disk or connect "
                                          "it again, then try once more.",
                                          MessageIcon::Critical)});
    EXPECT_EQ(window.captions.back(), "&Back up now");
    EXPECT_EQ(window.resets, 0);
    // The location is remembered even though the drive was not ready, as with a refused backup.
    EXPECT_EQ(registryPath(kBackupSetKey), "a:\\Vellorin");
}

TEST_F(BackupTest, FailedFlushIsReportedAndNeverAsSuccess) {
    // The copies themselves succeed and only the flush fails. The sole box must then be the error:
    // data that may not have reached the medium is not reported as saved.
    files.failFlush = true;
    backUp("D:\\", {true, false, false, IcqRelease::Icq98a});
    EXPECT_EQ(dialogs.boxes,
              std::vector<MessageBox>{box("Device I/O error", MessageIcon::Critical)});
    EXPECT_EQ(window.captions.back(), "&Back up now");
    EXPECT_EQ(window.resets, 0);
}

// A backup into the last set whose copies cannot be flushed: no earlier file was replaced
// before that flush, and a file of a new name, in place already, is taken out again; the set
// stays marked unfinished.
TEST_F(BackupTest, AFailedFlushOfTheCopiesIntoTheLastSetKeepsEveryEarlierFileAsItWas) {
    const Selection all{true, true, true, IcqRelease::Icq98a};
    backUp("D:\\", all);
    const fs::path set = host("D:\\Vellorin");
    const auto earlier = tree(set);
    for (const std::string folder : {"Db", "Bookmark", "Uin"})
        prefix.writeFile(host(std::string(kIcq) + "\\" + folder) / (folder + "-a.dat"),
                         "newer " + folder);
    prefix.writeFile(host(std::string(kIcq) + "\\Bookmark") / "added.htm", "a new bookmark");
    int flushes = 0;
    files.beforeFlush = [&] {
        if (++flushes == 2)  // the copies'
            throw platform::RuntimeError(platform::err::kDeviceIo);
    };
    dialogs.boxes.clear();

    backUp("D:\\", all);

    files.beforeFlush = {};
    EXPECT_EQ(dialogs.boxes,
              std::vector<MessageBox>{box("Device I/O error", MessageIcon::Critical)});
    EXPECT_TRUE(fs::exists(set / "Vellorin.unfinished"));
    auto now = tree(set);
    now.erase("Vellorin.unfinished");
    EXPECT_EQ(now, earlier);
}

// ---- What a one-level copy leaves behind, and names that differ only in case -------------------

// Per-account data three levels below Uin, an empty folder and hidden ones at several levels.
TEST_F(BackupTest, DataFoldersAreBackedUpWithEverythingBelowThem) {
    const fs::path uin = host(std::string(kIcq) + "\\Uin");
    prefix.writeFile(uin / "12345678" / "history.dat", "history");
    prefix.writeFile(uin / "12345678" / "Archive" / "2001" / "old.dat", std::string(9000, 'o'));
    prefix.writeFile(uin / "12345678" / ".hidden", "not copied");
    prefix.writeFile(uin / ".cache" / "x.dat", "not copied");
    prefix.writeFile(uin / "12345678" / "Archive" / ".trash" / "y.dat", "not copied");
    fs::create_directories(uin / "87654321" / "Empty");

    backUp("D:\\", {false, false, true, IcqRelease::Icq98a});

    EXPECT_EQ(dialogs.boxes,
              std::vector<MessageBox>{box("A back up of your UIN(s)\ris now saved in D:\\Vellorin.",
                                          MessageIcon::Information)});
    const std::map<std::string, std::string> wanted = {
        {"Uin-a.dat", "Uin first file"},
        {"Uin-b.idx", std::string(300, 'U')},
        {"12345678", "<dir>"},
        {"12345678/history.dat", "history"},
        {"12345678/Archive", "<dir>"},
        {"12345678/Archive/2001", "<dir>"},
        {"12345678/Archive/2001/old.dat", std::string(9000, 'o')},
        {"87654321", "<dir>"},
        {"87654321/Empty", "<dir>"},
    };
    EXPECT_EQ(tree(host("D:\\Vellorin\\3")), wanted);
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Completed);
}

TEST_F(BackupTest, AFolderBelowThatCannotBeReadOrMadeHasItsBoxAndIsNamed) {
    const fs::path uin = host(std::string(kIcq) + "\\Uin");
    prefix.writeFile(uin / "Blocked" / "c.dat", "c");
    prefix.writeFile(uin / "Fine" / "f.dat", "f");
    prefix.writeFile(prefix.root() / "outside" / "secret.dat", "secret");
    fs::create_symlink(prefix.root() / "outside", uin / "Out");
    prefix.writeFile(host("D:\\Vellorin\\3") / "Blocked", "a file where the folder would go");

    backUp("D:\\", {false, false, true, IcqRelease::Icq98a});

    ASSERT_EQ(dialogs.boxes.size(), 3u) << dialogs.boxes.front().text;
    std::vector<std::string> folderBoxes = {dialogs.boxes[0].title + ": " + dialogs.boxes[0].text,
                                            dialogs.boxes[1].title + ": " + dialogs.boxes[1].text};
    std::sort(folderBoxes.begin(), folderBoxes.end());
    EXPECT_EQ(folderBoxes,
              (std::vector<std::string>{"Error copying the folder Blocked: Path not found",
                                        "Error copying the folder Out: Path/File access error"}));
    EXPECT_EQ(dialogs.boxes[2],
              box("A back up of your UIN(s) in D:\\Vellorin is incomplete.\r"
                  "1 folder could not be read, so nothing in it was copied:\rUin\\Out\r"
                  "1 folder could not be created, so nothing was copied into it:\rUin\\Blocked",
                  MessageIcon::Exclamation, "Back up incomplete"));
    EXPECT_EQ(prefix.readFile(host("D:\\Vellorin\\3\\Fine\\f.dat")), "f");
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Incomplete);
}

// A contact list that the messenger writes at every copy is left out, told as such, and the
// earlier backup's copy of it stays.
TEST_F(BackupTest, AFileThatChangesAtEveryCopyIsToldAndTheEarlierCopyStays) {
    const fs::path list = host(std::string(kIcq) + "\\Db") / "Db-a.dat";
    prefix.writeFile(host("D:\\Vellorin\\1") / "Db-a.dat", "the earlier backup");
    auto writes = std::make_shared<MidwayWrites>([&](int source) {
        if (fs::read_symlink("/proc/self/fd/" + std::to_string(source)).filename() == "Db-a.dat")
            std::ofstream(list, std::ios::app) << "+";
    });
    RecordingFileSystem changing(prefix.prefix(), writes);
    platform::Platform writing{changing, registry, user, shell, &programs};
    Operations backup(writing, dialogs, window, interfaceThread);
    window.backup = "D:\\";
    window.chosen = {true, false, false, IcqRelease::Icq98a};
    backup.actionClicked(OperationKind::Backup);

    const std::string changed =
        "The file changed while it was copied, each time it was copied; it was not copied, and "
        "an earlier copy of it stays as it was.";
    EXPECT_EQ(dialogs.boxes,
              (std::vector<MessageBox>{
                  box(changed, MessageIcon::Critical, "Error copying the file Db-a.dat"),
                  box("A back up of your ICQ Contact List(s) in D:\\Vellorin is incomplete.\r"
                      "1 file changed while it was copied, each time it was copied, and was not "
                      "copied:\rDb\\Db-a.dat\rThe folder Db kept its earlier files: its files are "
                      "put in place together, and not all of them could be copied.",
                      MessageIcon::Exclamation, "Back up incomplete")}));
    // The folder's other file does not go in without it.
    EXPECT_EQ(prefix.readFile(host("D:\\Vellorin\\1") / "Db-a.dat"), "the earlier backup");
    EXPECT_FALSE(fs::exists(host("D:\\Vellorin\\1") / "Db-b.idx"));
    EXPECT_EQ(backup.lastResult().filesChanged, std::vector<std::string>{"Db\\Db-a.dat"});
}

TEST_F(BackupTest, SecondFileOfANameThatDiffersOnlyInCaseIsReportedNotCopiedOverTheFirst) {
    const fs::path db = host(std::string(kIcq) + "\\Db");
    // Two separate files on a file system that minds case, but one and the same name to Windows
    // programs.
    prefix.writeFile(db / "Case.dat", "upper");
    prefix.writeFile(db / "case.dat", "lower");
    backUp("D:\\", {true, false, false, IcqRelease::Icq98a});

    // Both boxes are indexed below, so the test must stop here if one is missing.
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    // Either file may be copied first, so the loser is read from the box: cutting "Error copying
    // the file " from the title leaves, say, "case.dat", and then "Case.dat" must be the one that
    // was kept.
    const std::string second =
        dialogs.boxes[0].title.substr(std::string("Error copying the file ").size());
    const std::string first = second == "case.dat" ? "Case.dat" : "case.dat";
    EXPECT_EQ(dialogs.boxes[0].text, "File already exists");
    EXPECT_EQ(
        dialogs.boxes[1],
        box("A back up of your ICQ Contact List(s) in D:\\Vellorin is incomplete.\r1 file was "
            "not copied:\rDb\\" +
                second,
            MessageIcon::Exclamation, "Back up incomplete"));
    // The first one copied stays as it was copied.
    const auto saved = filesIn(host("D:\\Vellorin\\1"));
    // The fixture's two files and the first of the pair; the second added nothing.
    EXPECT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved.at(first), prefix.readFile(db / first));
    EXPECT_EQ(operations.lastResult().filesNotCopied, std::vector<std::string>{"Db\\" + second});
}

// ---- Remembering the location -------------------------------------------------------------------

const MessageBox kProgramsRunning{
    .text =
        "ICQ or another Windows program is running in this Wine prefix. It may change the "
        "contact lists while they are copied; a file that changes while it is copied is "
        "copied again.\r\rClick ''OK'' to back up anyway or click ''Cancel'' to abort the "
        "back up.",
    .icon = MessageIcon::Exclamation,
    .buttons = MessageButtons::OkCancel,
    .title = "ICQ is running",
    .defaultButton = MessageAnswer::Cancel};

// While Wine runs for the prefix the window asks first, Cancel by default; the command line goes
// on and says so.
TEST_F(BackupTest, WhileWineRunsTheWindowAsksFirstAndTheCommandLineGoesOn) {
    FakeWineServer running(serverFolder());
    backUp("D:\\", {false, true, false, IcqRelease::Icq98a});
    EXPECT_EQ(dialogs.boxes, std::vector<MessageBox>{kProgramsRunning});
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Refused);
    EXPECT_FALSE(fs::exists(host("D:\\Vellorin")));

    dialogs.boxes.clear();
    window.withoutAnyone = true;
    backUp("D:\\", {false, true, false, IcqRelease::Icq98a});
    EXPECT_EQ(window.notices,
              std::vector<std::string>{
                  "ICQ or another Windows program is running in this Wine prefix and may change "
                  "the contact lists while they are copied; a file that changes while it is "
                  "copied is copied again."});
    EXPECT_EQ(dialogs.boxes.front().text,
              "A back up of your ICQ Bookmarks\ris now saved in D:\\Vellorin.");
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Completed);
}

TEST_F(BackupTest, LocationNotRememberedWhileWineRunsIsToldAfterTheClosingBox) {
    FakeWineServer running(serverFolder());
    dialogs.answer(MessageAnswer::Ok);  // back up while ICQ runs
    backUp("D:\\", {false, true, false, IcqRelease::Icq98a});
    EXPECT_EQ(dialogs.boxes,
              (std::vector<MessageBox>{
                  kProgramsRunning,
                  box("A back up of your ICQ Bookmarks\ris now saved in D:\\Vellorin.",
                      MessageIcon::Information),
                  box("Vellorin could not remember where this back up was saved, so the next "
                      "start will not find it by itself.\rRegistry status 33: A Windows program "
                      "still runs in this Wine prefix, and Wine holds its registry until it ends.",
                      MessageIcon::Information)}));
    EXPECT_EQ(registryPath(kBackupSetKey), "<none>");
    // A refused backup ends with its refusal alone.
    dialogs.boxes.clear();
    backUp("D:\\", {});
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"You haven't selected anything to back up!"});
}

// ---- Names outside Windows-1252 ----------------------------------------------------------------

TEST_F(BackupTest, CyrillicSaveFolderIsRememberedWholeAndWrittenInTheCodePage) {
    const std::string saveFolder = "D:\\\u041d\u043e\u0432\u0430\u044f";  // D:\Новая
    const std::string setFolder = saveFolder + "\\Vellorin";
    fs::create_directories(host(saveFolder));
    // The same five letters under two code pages: 1252 has none of them, so each becomes "?",
    // while 1251 has one byte for each.
    const struct {
        int codePage;
        std::string line5;  // as the information file holds it
    } cases[] = {
        {1252, "You have saved your last back up in D:\\?????\\Vellorin."},
        {1251, "You have saved your last back up in D:\\\xcd\xee\xe2\xe0\xff\\Vellorin."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        // The code page holds for the whole process, so a failed switch must stop the test here.
        ASSERT_TRUE(platform::setAnsiCodePage(c.codePage));
        dialogs.boxes.clear();
        backUp(saveFolder, {false, true, false, IcqRelease::Icq98a});
        // Put back straight after the backup, so the checks below and later tests run under the
        // usual code page.
        platform::setAnsiCodePage(platform::kWindows1252);
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"A back up of your ICQ Bookmarks\ris "
                                                            "now saved in " +
                                                            setFolder + "."});
        // The registry keeps the name in full, whichever code page the information file had to be
        // written in.
        EXPECT_EQ(readRegistryText(registry, kBackupSetKey, "Path"), setFolder);
        EXPECT_EQ(readRegistryText(registry, kSaveFolderKey, "Path"), saveFolder);
        const std::string info = prefix.readFile(host(setFolder) / "Vellorin.txt");
        // The line breaks on both sides make this a match of the whole line and not of a part.
        EXPECT_NE(info.find("\r\n" + c.line5 + "\r\n"), std::string::npos) << info;
        EXPECT_EQ(filesIn(host(setFolder + "\\2")).size(), 2u);
    }
}

// ---- A backup cut short
// --------------------------------------------------------------------------

// What a restore would make of the set at D:\Vellorin right now.
enum class SetState { NoSet, Unfinished, Whole };

class CutBackupTest : public BackupTest {
protected:
    SetState setState() const {
        const fs::path set = host("D:\\Vellorin");
        if (!fs::exists(set / "Vellorin.txt"))
            return SetState::NoSet;
        return fs::exists(set / "Vellorin.unfinished") ? SetState::Unfinished : SetState::Whole;
    }
    // The numbered folders' files (name -> content) of the set.
    std::map<std::string, std::string> setFiles() const {
        std::map<std::string, std::string> result = tree(host("D:\\Vellorin"));
        result.erase("Vellorin.txt");
        result.erase("Vellorin.unfinished");
        result.erase("Vellorin.sha256");
        return result;
    }
    const Selection all{true, true, true, IcqRelease::Icq98a};
};

// At every moment a crash could cut the backup (after each file written, copied or removed),
// the set is no set, a set that says it is unfinished, or the whole new backup.
TEST_F(CutBackupTest, AtEveryMomentTheSetIsNoSetUnfinishedOrWhole) {
    for (const bool earlierSet : {false, true}) {
        SCOPED_TRACE(earlierSet ? "second backup" : "first backup");
        fs::remove_all(host("D:\\Vellorin"));
        if (earlierSet) {
            backUp("D:\\", all);
            ASSERT_EQ(setState(), SetState::Whole);
            // The messenger changed its files since.
            for (const std::string& name : kIcqDataFolders)
                prefix.writeFile(host(std::string(kIcq) + "\\" + name) / (name + "-a.dat"),
                                 "newer " + name);
        }
        // A state is added only when it differs from the last one, so the list shows the turns a
        // backup takes and not the number of changes.
        std::vector<SetState> seen;
        std::map<std::string, std::string> wholeFiles;
        files.afterChange = [&] {
            const SetState state = setState();
            if (state == SetState::Whole && !earlierSet)
                wholeFiles = setFiles();
            if (seen.empty() || seen.back() != state)
                seen.push_back(state);
        };
        backUp("D:\\", all);
        // The hook refers to variables of this turn, so it has to go before they do.
        files.afterChange = {};
        // A first backup passes through three states because its information file arrives while
        // the mark is there. A second one starts from a whole set and must be marked at its very
        // first change, so neither NoSet nor an early Whole may appear.
        const std::vector<SetState> expected =
            earlierSet
                ? std::vector<SetState>{SetState::Unfinished, SetState::Whole}
                : std::vector<SetState>{SetState::NoSet, SetState::Unfinished, SetState::Whole};
        EXPECT_EQ(seen, expected);
        // Whole only once everything is there: the last change made it so.
        EXPECT_EQ(setFiles().size(), 9u);
        // The hook records files only for a first backup, where the set becomes whole once. In the
        // second there is nothing recorded to compare.
        if (!earlierSet) {
            EXPECT_EQ(wholeFiles, setFiles());
        }
        EXPECT_EQ(dialogs.boxes.back().icon, MessageIcon::Information);
    }
}

// What each flush of a backup makes last. A set that says it is whole (an information file and no
// mark) never reaches the medium before its copies: a first backup writes its information file
// only after the copies' flush, and a second one has its mark on the medium before any copy.
TEST_F(CutBackupTest, NoFlushCanMakeASetWholeBeforeItsCopies) {
    struct AtFlush {
        // How many files had been copied since the backup began when the flush was about to start.
        int copied;
        SetState state;
        bool operator==(const AtFlush&) const = default;
    };
    // Three items with two files each; hidden files are not copied and do not count.
    const int filesInAll = 6;
    // A first backup flushes twice and a second one three times. The extra flush comes first, with
    // no file copied, and puts the mark on the medium.
    const struct {
        bool earlierSet;
        std::vector<AtFlush> flushes;
    } cases[] = {
        {false, {{filesInAll, SetState::NoSet}, {filesInAll, SetState::Whole}}},
        {true,
         {{0, SetState::Unfinished},
          {filesInAll, SetState::Unfinished},
          {filesInAll, SetState::Whole}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.earlierSet ? "second backup" : "first backup");
        fs::remove_all(host("D:\\Vellorin"));
        // Runs before the hooks are set, so its copies and flushes are not counted.
        if (c.earlierSet)
            backUp("D:\\", all);
        int copied = 0;
        std::vector<AtFlush> flushes;
        files.afterCopy = [&] { ++copied; };
        files.beforeFlush = [&] { flushes.push_back({copied, setState()}); };
        backUp("D:\\", all);
        files.afterCopy = {};
        files.beforeFlush = {};
        // The loop reads both lists by the same index, so their lengths must agree first.
        ASSERT_EQ(flushes.size(), c.flushes.size());
        for (std::size_t i = 0; i < flushes.size(); ++i) {
            EXPECT_EQ(flushes[i].copied, c.flushes[i].copied) << "flush " << i;
            EXPECT_EQ(flushes[i].state, c.flushes[i].state) << "flush " << i;
        }
        EXPECT_EQ(setState(), SetState::Whole);
    }
}

// Exit after the k-th file, for every k: a first backup cut short is no set; a second one is a
// set the restore warns about, holding each file whole, the earlier or the new one.
TEST_F(CutBackupTest, ExitAfterAnyFileLeavesNoSetOrAnUnfinishedOne) {
    const int filesInAll = 6;
    for (const bool earlierSet : {false, true}) {
        // The last value matters as well: with all six files copied, the exit still comes before
        // the set is finished.
        for (int k = 1; k <= filesInAll; ++k) {
            SCOPED_TRACE((earlierSet ? "second backup, exit after file "
                                     : "first backup, exit after file ") +
                         std::to_string(k));
            fs::remove_all(host("D:\\Vellorin"));
            // The turn before ended with the window closing. Left true, it would cut short the
            // earlier backup that this turn needs whole.
            window.closing = false;
            files.afterCopy = {};
            if (earlierSet) {
                backUp("D:\\", all);
                // Changing one file of each folder makes the earlier and the new content differ,
                // so a mixture of both inside one file would match neither.
                for (const char* name : {"Db", "Bookmark", "Uin"})
                    prefix.writeFile(
                        host(std::string(kIcq) + "\\" + name) / (std::string(name) + "-a.dat"),
                        "newer " + std::to_string(k));
            }
            const auto before = setFiles();
            int copied = 0;
            // Closes the window when the k-th file is done. With k = 2 the first copy makes the
            // count 1 and the second sets closing; after that the left side is true and the count
            // stands still.
            files.afterCopy = [&] { window.closing = window.closing || ++copied == k; };
            dialogs.boxes.clear();
            backUp("D:\\", all);
            files.afterCopy = {};
            // A backup abandoned by closing the window says nothing: there is no box, only the
            // outcome.
            EXPECT_TRUE(dialogs.boxes.empty());
            EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Abandoned);
            EXPECT_EQ(setState(), earlierSet ? SetState::Unfinished : SetState::NoSet);
            // Each file is whole: the earlier backup's or the messenger's present one.
            const std::map<std::string, std::string> sources = {
                {"1", "Db"}, {"2", "Bookmark"}, {"3", "Uin"}};
            for (const auto& [name, content] : setFiles()) {
                if (content == "<dir>")
                    continue;
                // The name in the set leads back to its source: "1/Db-a.dat" has the parent "1",
                // which stands for Db, so the file is compared with Db-a.dat there.
                const fs::path relative(name);
                const std::string source = prefix.readFile(
                    host(std::string(kIcq) + "\\" + sources.at(relative.parent_path().string())) /
                    relative.filename());
                // A file may be the earlier one or the new one, since the cut can fall before or
                // after its turn. The lookup is guarded by contains, because a first backup has no
                // earlier files.
                EXPECT_TRUE(content == source ||
                            (before.contains(name) && content == before.at(name)))
                    << name;
            }
        }
    }
}

// ---- While the copy runs ----------------------------------------------------------------------

TEST_F(BackupTest, ClickAndListChangesDuringTheCopyChangeNothing) {
    int clicks = 0;
    dialogs.onPendingEvents = [&] {
        // The user clicks the button (now a progress caption) and moves both lists.
        operations.actionClicked(operationForCaption(window.captions.back()));
        ++clicks;
        window.icq = "C:\\";
        window.backup = "C:\\";
        window.chosen = {};
    };
    backUp("D:\\", {true, true, true, IcqRelease::Icq98a});
    EXPECT_GE(clicks, 3);  // at least once in each of the three copies
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"A back up of your ICQ Contact List(s), Bookmarks and UIN(s)"
                                       "\ris now saved in D:\\Vellorin."});
    EXPECT_EQ(tree(host("D:\\Vellorin")).size(), 11u);
    EXPECT_FALSE(fs::exists(host("C:\\Vellorin")));
    // A new click after the end starts a new backup.
    operations.actionClicked(OperationKind::Backup);
    EXPECT_EQ(dialogs.boxes.size(), 2u);
}

TEST_F(BackupTest, ClosingTheWindowEndsTheBackupBetweenTwoFiles) {
    // The window closes the first time the backup lets waiting events through, which is during the
    // first copy.
    dialogs.onPendingEvents = [&] { window.closing = true; };
    backUp("D:\\", {true, true, true, IcqRelease::Icq98a});
    EXPECT_TRUE(dialogs.boxes.empty());
    // The progress caption stays, since a closing window has no use for the button's own caption.
    EXPECT_EQ(window.captions.back(), "Copying Contact List(s)...");
    // What was copied is whole; nothing of the later items, no flush, no closing box.
    const fs::path icqDb = host(std::string(kIcq) + "\\Db");
    // The number of files is left open, because how many were copied before the stop is not fixed;
    // those that are there must be whole.
    for (const auto& [name, content] : filesIn(host("D:\\Vellorin\\1")))
        EXPECT_EQ(content, prefix.readFile(icqDb / name)) << name;
    EXPECT_TRUE(filesIn(host("D:\\Vellorin\\2")).empty());
    // A new set has nothing to protect: no flush at all.
    EXPECT_TRUE(files.flushed.empty());
    // An abandoned run must also clear the running state.
    EXPECT_FALSE(operations.running());
}

}  // namespace
}  // namespace vellorin::testing
