/*
 * Checks how Windows paths, drives and attributes are mapped onto a temporary Wine prefix, and
 * which run-time error each failure gives. Each test builds real files, links and drives with
 * TempPrefix, calls WineFileSystem with a Windows path, then looks at the result through host
 * paths. One WineFileSystem lives through a whole test while the disk changes beneath it, so
 * answers it remembers must not go stale. Tests that need root, extended attributes or a mountable
 * medium skip where these are not to be had.
 */
#include "platform/wine/wine_file_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "file_test_helpers.h"
#include "fuse_medium.h"
#include "ordinary_user.h"
#include "platform/runtime_error.h"
#include "platform/wine/drive_look.h"
#include "stalled_mount.h"
#include "temp_prefix.h"

namespace vellorin::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Stores the text without a terminating null and replaces an earlier value. False means the
// attribute could not be set, as on a file system without user extended attributes; callers then
// skip or expect less.
bool setDosAttrib(const fs::path& path, const std::string& text) {
    return ::setxattr(path.c_str(), "user.DOSATTRIB", text.data(), text.size(), 0) == 0;
}

class WineFileSystemTest : public ::testing::Test {
protected:
    testing::TempPrefix temp;
    WineFileSystem files{temp.prefix()};

    // Takes the spelling as it is on disk, with forward slashes. The path must be relative:
    // appending an absolute one would replace the drive folder.
    fs::path c(const fs::path& relative) const { return temp.driveC() / relative; }
};

TEST_F(WineFileSystemTest, DrivesWithReadinessAndLabels) {
    // Only the first line counts as the label, without the blanks and the carriage return at its
    // end.
    temp.addDrive('d', "BACKUP DISK  \r\nsecond line");
    temp.addEmptyDrive('a');
    // Neither this entry nor the link below has the form of a letter and one colon, so neither may
    // appear among the drives.
    temp.writeFile(temp.root() / "dosdevices" / "c::", "block device");
    fs::create_directory_symlink("/nowhere", temp.root() / "dosdevices" / "not-a-drive");

    const std::vector<DriveInfo> drives = files.drives();
    // The drives come sorted by letter, not in the order they were added, and the empty one is
    // listed too.
    ASSERT_EQ(drives.size(), 3u);
    EXPECT_EQ(drives[0].letter, 'a');
    EXPECT_FALSE(drives[0].ready);
    EXPECT_EQ(drives[1].letter, 'c');
    EXPECT_TRUE(drives[1].ready);
    EXPECT_EQ(drives[1].label, "");
    EXPECT_EQ(drives[2].letter, 'd');
    EXPECT_TRUE(drives[2].ready);
    EXPECT_EQ(drives[2].label, "BACKUP DISK");

    // The same object must notice the inserted disk, so readiness may not be remembered from the
    // first call.
    temp.insertDisk('a');
    EXPECT_TRUE(files.drives()[0].ready);
}

// A drive whose file system stops answering (its FUSE daemon stopped, as a network mount whose
// server is gone) holds nobody up: it shows as not ready within the time limit, and at once
// while that look still waits; a path on it is a drive not available. Once the drive answers
// again, it is ready again.
TEST_F(WineFileSystemTest, ADriveThatDoesNotAnswerIsNotReadyWithinTheTimeLimit) {
    using std::chrono::steady_clock;
    testing::StalledMount mount(temp.root() / "network-share", temp.root() / "mounted");
    REQUIRE_MEDIUM(mount);
    temp.writeFile(temp.root() / "network-share" / ".windows-label", "SHARE");
    fs::create_directory_symlink(temp.root() / "mounted", temp.root() / "dosdevices" / "h:");
    // Drive C is at index 0 and H at index 1. Reading the label first proves that the mount works
    // before it is stalled.
    ASSERT_EQ(files.drives().at(1).label, "SHARE");

    mount.stall();
    const steady_clock::time_point start = steady_clock::now();
    const std::vector<DriveInfo> stalled = files.drives();
    // The extra half second allows for scheduling; the wait itself must end at kDriveAnswerTime.
    EXPECT_LT(steady_clock::now() - start, kDriveAnswerTime + std::chrono::milliseconds(500));
    ASSERT_EQ(stalled.size(), 2u);
    // One silent drive must not make the others look unready.
    EXPECT_TRUE(stalled[0].ready);
    EXPECT_EQ(stalled[1].letter, 'h');
    EXPECT_FALSE(stalled[1].ready);
    EXPECT_EQ(stalled[1].label, "");

    const steady_clock::time_point again = steady_clock::now();
    EXPECT_FALSE(files.drives().at(1).ready);
    EXPECT_EQ(errorOf([&] { files.hostPath("h:\\Backups"); }), err::kDeviceUnavailable);
    // The 200 ms cover both calls above, so neither may wait through the time limit afresh.
    EXPECT_LT(steady_clock::now() - again, std::chrono::milliseconds(200));

    mount.resume();
    bool answersAgain = false;
    // Recovery need not be immediate: up to 100 looks with pauses of 50 ms give the drive about
    // five seconds.
    for (int i = 0; i < 100 && !answersAgain; ++i) {
        answersAgain = files.drives().at(1).ready;
        if (!answersAgain)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(answersAgain);
}

TEST_F(WineFileSystemTest, ResolvesComponentsExactlyFirstThenWithoutCase) {
    temp.writeFile(c("Program Files/ICQ/Icq.exe"));
    // Two folders that differ only in case show that an exact match wins; a search without case
    // alone could return either one for both paths.
    fs::create_directories(c("Data/Db"));
    fs::create_directories(c("Data/DB"));
    // A hex escape runs on through every hex digit that follows. These literals work because the
    // next characters, such as r and the dot, are not hex digits.
    temp.writeFile(c("\xc3\x84rger/\xd0\x96.txt"));  // "Ärger/Ж.txt"

    // The returned path leads through the dosdevices link, so its text differs from the drive
    // folder's; equivalent() compares the files themselves.
    EXPECT_TRUE(fs::equivalent(files.hostPath("c:\\program files\\icq\\ICQ.EXE"),
                               c("Program Files/ICQ/Icq.exe")));
    EXPECT_EQ(files.hostPath("C:\\Data\\DB").filename(), "DB");
    EXPECT_EQ(files.hostPath("C:\\Data\\Db").filename(), "Db");
    // The case of letters outside ASCII has to be folded too, here Latin and Cyrillic ones in
    // UTF-8.
    EXPECT_TRUE(fs::equivalent(files.hostPath("c:\\\xc3\xa4RGER\\\xd0\xb6.TXT"),
                               c("\xc3\x84rger/\xd0\x96.txt")));
    // Names that are not there are kept as given, below the part that was found.
    EXPECT_EQ(files.hostPath("c:\\PROGRAM FILES\\New\\File.txt"),
              temp.root() / "dosdevices" / "c:" / "Program Files" / "New" / "File.txt");
}

TEST_F(WineFileSystemTest, DotDotStaysOnTheDriveAndNoLetterMeansDriveC) {
    temp.writeFile(c("Windows/win.ini"));
    // Each step up from the root stays at the root, so both leading ones have no effect.
    EXPECT_TRUE(
        fs::equivalent(files.hostPath("c:\\..\\..\\Windows\\win.ini"), c("Windows/win.ini")));
    // Traced: Windows, up to the root, up again but still at the root, then Windows and win.ini.
    // The forward slash separates just as the backslash does.
    EXPECT_TRUE(
        fs::equivalent(files.hostPath("\\Windows\\..\\..\\Windows/win.ini"), c("Windows/win.ini")));
    EXPECT_EQ(errorOf([&] { files.hostPath("c:\\bad|name"); }), err::kBadFileName);
    // A letter without an entry and a drive without a disk give the same error.
    EXPECT_EQ(errorOf([&] { files.hostPath("q:\\"); }), err::kDeviceUnavailable);
    temp.addEmptyDrive('a');
    EXPECT_EQ(errorOf([&] { files.hostPath("a:\\x"); }), err::kDeviceUnavailable);
}

TEST_F(WineFileSystemTest, FileExistsIsFalseOnlyForAMissingFileInAFolderThatIsThere) {
    temp.writeFile(c("Icq/Icq.exe"));
    fs::create_directories(c("Icq/Db"));
    // The link itself exists but its target does not, and that counts as a missing file.
    fs::create_symlink("gone.exe", c("Icq/dangling.exe"));
    temp.addEmptyDrive('a');
    struct Case {
        const char* path;
        bool exists;
    };
    // False is reserved for a file that is missing from a folder that could be looked into. Every
    // other failure, be it of the drive, the folder or the name, answers true, so a caller must
    // not take true as proof of a usable file.
    const Case cases[] = {
        {"c:\\Icq\\Icq.exe", true},
        {"C:\\ICQ\\icq.EXE", true},
        {"c:\\Icq\\Other.exe", false},
        {"c:\\Icq\\dangling.exe", false},
        {"c:\\Icq\\Db", true},           // a folder of that name
        {"c:\\Missing\\Icq.exe", true},  // folder not there: code 3
        {"c:\\Icq\\Icq.exe\\x", true},   // "folder" is a file
        {"a:\\Vellorin.txt", true},      // drive not ready
        {"q:\\Vellorin.txt", true},      // drive not there
        {"c:\\Icq\\bad?name", true},     // bad name
        {"c:\\", true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(files.fileExists(test.path), test.exists) << test.path;
}

TEST_F(WineFileSystemTest, FileExistsCountsAFolderThatMayNotBeReadAsPresent) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run the probe as another user";
    temp.openToOtherUsers();
    fs::create_directories(c("Private"));
    // Only root may search the folder now, so the other user's look fails for lack of permission,
    // which is not the same as finding the file missing.
    fs::permissions(c("Private"), fs::perms::owner_all);
    EXPECT_EQ(testing::runAsOrdinaryUser(
                  [&] { return files.fileExists("c:\\Private\\Icq.exe") ? 1 : 0; }),
              1);
}

TEST_F(WineFileSystemTest, PlainFilesExcludeFoldersHiddenAndSystemFiles) {
    const fs::path folder = c("Icq/Db");
    temp.writeFile(folder / "Contacts.dat");
    temp.writeFile(folder / "ReadOnly.idx");
    // Read-only, whether by mode as here or by the attribute bit on Archive.dat, does not stop a
    // file from being plain.
    fs::permissions(folder / "ReadOnly.idx", fs::perms::owner_read);
    temp.writeFile(folder / ".hidden");
    temp.writeFile(folder / "Hidden.dat");
    temp.writeFile(folder / "System.dat");
    temp.writeFile(folder / "Archive.dat");
    temp.writeFile(c("elsewhere.dat"));
    // A link is judged by what it leads to: a link to a file is listed, one to a folder or to
    // nothing is not.
    fs::create_symlink(c("elsewhere.dat"), folder / "Linked.dat");
    fs::create_symlink("missing.dat", folder / "Dangling.dat");
    fs::create_directories(folder / "Sub");
    fs::create_directory_symlink(c("Icq"), folder / "LinkedFolder");
    // Bit 0x2 means hidden and 0x4 system, so 0x22 and 0x4 exclude their files. 0x21 is archive
    // plus read-only and has neither bit, so Archive.dat stays listed.
    if (!setDosAttrib(folder / "Hidden.dat", "0x22") ||
        !setDosAttrib(folder / "System.dat", "0x4") ||
        !setDosAttrib(folder / "Archive.dat", "0x21"))
        GTEST_SKIP() << "this file system keeps no user extended attributes";

    EXPECT_THAT(files.listPlainFiles("C:\\icq\\DB\\"),
                UnorderedElementsAre("Contacts.dat", "ReadOnly.idx", "Archive.dat", "Linked.dat"));
    EXPECT_TRUE(files.isPlainFile("c:\\Icq\\Db\\Linked.dat"));
    EXPECT_TRUE(files.isPlainFile("c:\\Icq\\Db\\archive.DAT"));
    // A bad name and a missing drive give false here instead of throwing, unlike hostPath.
    for (const char* notPlain : {"c:\\Icq\\Db\\Hidden.dat", "c:\\Icq\\Db\\System.dat",
                                 "c:\\Icq\\Db\\.hidden", "c:\\Icq\\Db\\Sub", "c:\\Icq\\Db\\gone",
                                 "c:\\Icq\\Db\\Dangling.dat", "c:\\Icq\\Db\\bad*", "q:\\x"})
        EXPECT_FALSE(files.isPlainFile(notPlain)) << notPlain;
}

// A folder large enough to be looked at on several threads is listed in directory order, as a
// small one is, and tallied whole.
TEST_F(WineFileSystemTest, ALargeFolderIsListedInDirectoryOrderAndTalliedWhole) {
    const fs::path folder = c("Icq/Db");
    std::set<std::string> plain;
    std::uint64_t bytes = 0;
    int regular = 0;
    // The remainders mix the kinds: 0 gives a folder named .0.dat, 7 a hidden file, 11 a system
    // file, 13 the dot file .13.dat, and 1 a plain file of one byte. 77 is divisible by 7 and 11
    // and gets the hidden bit, since that is tested first.
    for (int i = 0; i < 3000; ++i) {
        const std::string name = (i % 13 == 0 ? "." : "") + std::to_string(i) + ".dat";
        const std::string content(static_cast<std::size_t>(i % 100), 'x');
        if (i % 17 == 0) {
            fs::create_directories(folder / name);
            continue;
        }
        temp.writeFile(folder / name, content);
        if (name.front() == '.')
            continue;
        // Counted before the attributes are looked at: the tally is expected to include the files
        // marked 0x2 and 0x4, which the list of names leaves out. Dot files and folders are in
        // neither.
        ++regular;
        bytes += content.size();
        const char* attributes = i % 7 == 0 ? "0x2" : i % 11 == 0 ? "0x4" : "0x20";
        if (!setDosAttrib(folder / name, attributes))
            GTEST_SKIP() << "this file system keeps no user extended attributes";
        if (i % 7 != 0 && i % 11 != 0)
            plain.insert(name);
    }
    // Directory order is whatever the file system returns, so the expected list must be read from
    // this very folder and may not be sorted.
    std::vector<std::string> inDirectoryOrder;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (plain.count(entry.path().filename().string()) != 0)
            inDirectoryOrder.push_back(entry.path().filename().string());

    fs::create_directories(c("Set"));
    // The folder copy is a temporary object that lives to the end of this statement, long enough
    // for its names to be compared.
    EXPECT_EQ(files.openFolderCopy("C:\\Icq\\Db", "C:\\Set")->names(), inDirectoryOrder);
    const FolderTally tally = files.tallyPlainFiles("C:\\Icq\\Db");
    EXPECT_EQ(tally.files, static_cast<std::uint64_t>(regular));
    EXPECT_EQ(tally.bytes, bytes);
}

TEST_F(WineFileSystemTest, ListingAMissingFolderGivesNothingAndAnUnreadyDriveFails52) {
    temp.writeFile(c("file.txt"));
    // A missing folder and a file in a folder's place both give an empty list, not an error.
    EXPECT_THAT(files.listPlainFiles("c:\\Missing"), IsEmpty());
    EXPECT_THAT(files.listPlainFiles("c:\\file.txt"), IsEmpty());
    EXPECT_THAT(files.listPlainFiles("c:\\"), ElementsAre("file.txt"));
    temp.addEmptyDrive('a');
    // Listing reports an unready or missing drive as a bad file name, while hostPath reports the
    // same drives as unavailable.
    EXPECT_EQ(errorOf([&] { files.listPlainFiles("a:\\"); }), err::kBadFileName);
    EXPECT_EQ(errorOf([&] { files.listPlainFiles("q:\\Vellorin"); }), err::kBadFileName);
}

TEST_F(WineFileSystemTest, SubfoldersSortedWithoutCaseAndHiddenOnesLeftOut) {
    for (const char* name : {"b", "Uin", "A", "a2", "C", ".config", "HiddenBit"})
        fs::create_directories(c(name));
    temp.writeFile(c("file.txt"));
    fs::create_directory_symlink(c("b"), c("linkToB"));
    fs::create_symlink(c("file.txt"), c("linkToFile"));
    // 0x12 is the folder bit 0x10 plus the hidden bit 0x2.
    const bool attributes = setDosAttrib(c("HiddenBit"), "0x12");

    // Sorting by bytes would put C and Uin before a2 and b. The link to a folder belongs in the
    // list, the link to a file does not.
    std::vector<std::string> expected{"A", "a2", "b", "C", "linkToB", "Uin"};
    // Without attributes HiddenBit is an ordinary folder, and its place is index 4, between C and
    // linkToB.
    if (!attributes)
        expected.insert(expected.begin() + 4, "HiddenBit");
    EXPECT_EQ(files.subfolders("c:\\"), expected);
    EXPECT_THAT(files.subfolders("c:\\A"), IsEmpty());
    EXPECT_EQ(errorOf([&] { files.subfolders("c:\\file.txt"); }), err::kPathNotFound);
}

TEST_F(WineFileSystemTest, ExistingFolderGivesTheNormalFormOrTheFailure) {
    fs::create_directories(c("Program Files/Icq"));
    temp.writeFile(c("file.txt"));
    temp.addEmptyDrive('a');
    // Slashes become single backslashes and the last one goes, but the letters stay as the caller
    // typed them, not as they are on disk.
    EXPECT_EQ(files.existingFolder("c:/program files//ICQ/"), "c:\\program files\\ICQ");
    // The root is the one form that keeps its final backslash, since the drive letter and colon
    // alone would not name it.
    EXPECT_EQ(files.existingFolder("C:\\Program Files\\.."), "C:\\");
    EXPECT_EQ(errorOf([&] { files.existingFolder("c:\\Missing"); }), err::kPathNotFound);
    EXPECT_EQ(errorOf([&] { files.existingFolder("c:\\file.txt"); }), err::kPathNotFound);
    EXPECT_EQ(errorOf([&] { files.existingFolder("a:\\"); }), err::kDeviceUnavailable);
    EXPECT_EQ(errorOf([&] { files.existingFolder("c:\\a<b"); }), err::kBadFileName);
}

TEST_F(WineFileSystemTest, CopyReplacesTheTargetUnderItsOwnNameAndKeepsTheModificationTime) {
    const fs::path source = temp.writeFile(c("Icq/Db/Contacts.dat"), "new contacts");
    // With a time 400 days back, a copy that merely got the current time cannot pass the
    // comparison at the end.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    fs::last_write_time(source, old);
    const fs::path d = temp.addDrive('d');
    temp.writeFile(d / "Vellorin/1/contacts.DAT", "old");

    copyOneFile(files, "c:\\Icq\\Db", "Contacts.dat", "d:\\Vellorin\\1");

    // The existing file is replaced under its own name; no second spelling appears.
    EXPECT_THAT(entryNames(d / "Vellorin/1"), ElementsAre("contacts.DAT"));
    EXPECT_EQ(temp.readFile(d / "Vellorin/1/contacts.DAT"), "new contacts");
    EXPECT_EQ(fs::last_write_time(d / "Vellorin/1/contacts.DAT"), old);
}

TEST_F(WineFileSystemTest, NamesAddedByOthersBetweenWritesAreMatchedWithoutCase) {
    fs::create_directories(c("dst"));
    // The last three names differ only in case: the first of them creates two.dat and the other
    // two replace it, so four writes leave two files.
    for (const char* name : {"one.dat", "two.dat", "Two.DAT", "TWO.dat"})
        files.writeFile(std::string("c:\\dst\\") + name, "new");
    EXPECT_THAT(entryNames(c("dst")), ElementsAre("one.dat", "two.dat"));

    // Someone else adds and removes files; the next writes still find them by any spelling.
    // (The pause puts the change in a later clock tick than the program's own last change.)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    temp.writeFile(c("dst/THREE.dat"), "theirs");
    fs::remove(c("dst/one.dat"));
    files.writeFile("c:\\dst\\three.dat", "new");
    files.writeFile("c:\\dst\\ONE.DAT", "new");
    // ONE.DAT takes the new spelling because the old file was really gone, while THREE.dat keeps
    // the one its creator chose. A listing remembered from the earlier writes would get both
    // wrong. Capitals sort before small letters here.
    EXPECT_THAT(entryNames(c("dst")), ElementsAre("ONE.DAT", "THREE.dat", "two.dat"));
    EXPECT_EQ(temp.readFile(c("dst/THREE.dat")), "new");
}

TEST_F(WineFileSystemTest, WriteFailuresLeaveTheOldFileAndNoTemporaryFile) {
    const fs::path target = temp.writeFile(c("dst/a.dat"), "old");
    fs::create_directories(c("dst/folder"));
    temp.writeFile(c("dst/locked.dat"), "locked");
    // No write bit remains, so the refusal has to hold even when the tests run as root.
    fs::permissions(c("dst/locked.dat"), fs::perms::owner_read | fs::perms::group_read);
    temp.addEmptyDrive('a');
    struct Case {
        const char* target;
        int error;
    };
    // Each row fails for a different reason: missing folder, read-only file, folder in the file's
    // place, drive without a disk, forbidden character.
    const Case cases[] = {
        {"c:\\nofolder\\a.dat", err::kPathNotFound},
        {"c:\\dst\\locked.dat", err::kPermissionDenied},
        {"c:\\dst\\folder", err::kPathFileAccess},
        {"a:\\a.dat", err::kDeviceUnavailable},
        {"c:\\dst\\a?.dat", err::kBadFileName},
    };
    for (const Case& test : cases)
        EXPECT_EQ(errorOf([&] { files.writeFile(test.target, "new"); }), test.error) << test.target;
    EXPECT_EQ(temp.readFile(target), "old");
    EXPECT_EQ(temp.readFile(c("dst/locked.dat")), "locked");
    // The exact list also rules out temporary files from any of the failed writes.
    EXPECT_THAT(entryNames(c("dst")), ElementsAre("a.dat", "folder", "locked.dat"));
}

TEST_F(WineFileSystemTest, AnOrdinaryUserCannotReplaceWhatIsNotTheirs) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to set up files of another user";
    temp.openToOtherUsers();
    temp.writeFile(c("src/theirs.dat"), "new");
    // A folder the user may write, holding a file the user may not: the rename alone would
    // succeed, so the program must refuse by itself.
    temp.writeFile(c("shared/theirs.dat"), "theirs");
    fs::permissions(c("shared"), fs::perms::all);
    // Created by root and not opened up, so the other user can add nothing here, neither a file
    // nor a folder.
    fs::create_directories(c("closed"));
    EXPECT_EQ(
        testing::runAsOrdinaryUser([&] {
            return errorOf([&] { copyOneFile(files, "c:\\src", "theirs.dat", "c:\\shared"); });
        }),
        err::kPermissionDenied);
    EXPECT_EQ(testing::runAsOrdinaryUser([&] {
                  return errorOf([&] { files.writeFile("c:\\shared\\theirs.dat", "new"); });
              }),
              err::kPermissionDenied);
    EXPECT_EQ(
        testing::runAsOrdinaryUser([&] {
            return errorOf([&] { copyOneFile(files, "c:\\src", "theirs.dat", "c:\\closed"); });
        }),
        err::kPermissionDenied);
    // The cause is the same as for the copy above, but creating a folder reports it as a path/file
    // access error instead of permission denied.
    EXPECT_EQ(testing::runAsOrdinaryUser(
                  [&] { return errorOf([&] { files.createFolder("c:\\closed\\New"); }); }),
              err::kPathFileAccess);
    EXPECT_EQ(temp.readFile(c("shared/theirs.dat")), "theirs");
    EXPECT_THAT(entryNames(c("shared")), ElementsAre("theirs.dat"));
    EXPECT_THAT(entryNames(c("closed")), IsEmpty());
}

TEST_F(WineFileSystemTest, CreateFolderMakesOneLevel) {
    temp.writeFile(c("file.txt"));
    temp.addEmptyDrive('a');
    files.createFolder("c:\\Vellorin");
    EXPECT_TRUE(fs::is_directory(c("Vellorin")));
    // The parent is found without regard to case, so the new folder lands in the existing Vellorin
    // and no second spelling appears.
    files.createFolder("C:\\VELLORIN\\1");
    EXPECT_TRUE(fs::is_directory(c("Vellorin/1")));
    struct Case {
        const char* path;
        int error;
    };
    // A name already taken gives the access error, be it by a folder, a file or the drive root. A
    // parent that is missing or is a file gives path not found.
    const Case cases[] = {
        {"c:\\Vellorin", err::kPathFileAccess},     {"c:\\vellorin\\", err::kPathFileAccess},
        {"c:\\file.txt", err::kPathFileAccess},     {"c:\\", err::kPathFileAccess},
        {"c:\\Missing\\Child", err::kPathNotFound}, {"c:\\file.txt\\Child", err::kPathNotFound},
        {"c:\\bad:name", err::kBadFileName},        {"a:\\Vellorin", err::kDeviceUnavailable},
    };
    for (const Case& test : cases)
        EXPECT_EQ(errorOf([&] { files.createFolder(test.path); }), test.error) << test.path;
    EXPECT_THAT(entryNames(temp.driveC()), ElementsAre("Vellorin", "file.txt"));
}

TEST_F(WineFileSystemTest, WriteFileCreatesOrReplacesSafely) {
    fs::create_directories(c("Vellorin"));
    files.writeFile("c:\\Vellorin\\Vellorin.txt", "first\r\n");
    EXPECT_EQ(temp.readFile(c("Vellorin/Vellorin.txt")), "first\r\n");
    const auto mode = fs::status(c("Vellorin/Vellorin.txt")).permissions();
    EXPECT_NE(mode & fs::perms::owner_write, fs::perms::none);
    EXPECT_NE(mode & fs::perms::others_read, fs::perms::none);  // not the temporary file's 0600

    // The other spelling must reach the existing file, which keeps its name; the list at the end
    // would show a second one.
    files.writeFile("c:\\vellorin\\VELLORIN.TXT", "second");
    EXPECT_EQ(temp.readFile(c("Vellorin/Vellorin.txt")), "second");
    // From here on both writes must fail, and the text read afterwards must still be the second
    // one.
    fs::permissions(c("Vellorin/Vellorin.txt"), fs::perms::owner_read);
    EXPECT_EQ(errorOf([&] { files.writeFile("c:\\Vellorin\\Vellorin.txt", "third"); }),
              err::kPermissionDenied);
    EXPECT_EQ(errorOf([&] { files.writeFile("c:\\Missing\\Vellorin.txt", "x"); }),
              err::kPathNotFound);
    EXPECT_EQ(temp.readFile(c("Vellorin/Vellorin.txt")), "second");
    EXPECT_THAT(entryNames(c("Vellorin")), ElementsAre("Vellorin.txt"));
}

TEST_F(WineFileSystemTest, FlushToDiskSyncsTheFileSystemOfThePath) {
    fs::create_directories(c("Vellorin"));
    // Zero stands for no error thrown.
    EXPECT_EQ(errorOf([&] { files.flushToDisk("c:\\Vellorin"); }), 0);
    // Nothing below Vellorin exists yet, and flushing must succeed all the same.
    EXPECT_EQ(errorOf([&] { files.flushToDisk("c:\\Vellorin\\not\\there\\yet"); }), 0);
    temp.addEmptyDrive('a');
    EXPECT_EQ(errorOf([&] { files.flushToDisk("a:\\"); }), err::kDeviceUnavailable);
}

}  // namespace
}  // namespace vellorin::platform
