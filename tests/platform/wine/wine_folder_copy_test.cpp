// The folder copy on a real temporary prefix: symbolic links never lead a copy out of its
// folders, while folders reached through links above them still work; the program's own
// leftovers are removed once their writer no longer runs.
#include "platform/wine/wine_folder_copy.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "file_test_helpers.h"
#include "midway_writes.h"
#include "platform/runtime_error.h"
#include "platform/wine/file_descriptor.h"
#include "platform/wine/safe_copy.h"
#include "platform/wine/wine_file_system.h"
#include "temp_prefix.h"

namespace vellorin::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Turns a callback's outcome into one comparable number: a null pointer is success and gives 0, a
// RuntimeError gives its own number, and an exception of another type gives -1, so it cannot pass
// for an expected run-time error.
int numberOf(const std::exception_ptr& failure) {
    if (!failure)
        return 0;
    try {
        std::rethrow_exception(failure);
    } catch (const RuntimeError& error) {
        return error.number();
    } catch (...) {
        return -1;
    }
}

class FolderCopyTest : public ::testing::Test {
protected:
    FolderCopyTest() { driveD = temp.addDrive('d'); }

    // Copies every file of `source` into `target` one after another: name -> run-time error
    // number (0 when copied).
    std::map<std::string, int> copyAll(std::string_view source, std::string_view target) {
        // Both paths are Wine paths such as "C:\\Icq\\Db"; the tests set up and inspect the same
        // folders through their Unix paths.
        const std::unique_ptr<FolderCopy> copy = files.openFolderCopy(source, target);
        std::map<std::string, int> outcomes;
        // The callback files each outcome under the index it is handed, not under the loop's own
        // i, so the map stays right whichever file an outcome belongs to.
        for (std::size_t i = 0; i < copy->names().size(); ++i)
            copy->copy(i, [&](std::size_t index, std::uint64_t, std::exception_ptr failure) {
                outcomes[copy->names()[index]] = numberOf(failure);
            });
        // The callbacks write into outcomes by reference, so settle() has to come before the map
        // is returned.
        copy->settle();
        return outcomes;
    }

    // The target is stored in the link as given. A relative one is therefore resolved from the
    // folder that holds the link, not from the test's working directory, and it need not exist.
    void link(const fs::path& target, const fs::path& link) {
        fs::create_directories(link.parent_path());
        fs::create_symlink(target, link);
    }

    // Has to stay the first member: files, icq and outside are initialised from it in declaration
    // order, and the constructor body asks it for drive D.
    testing::TempPrefix temp;
    WineFileSystem files{temp.prefix()};
    fs::path driveD;
    fs::path icq = temp.driveC() / "Icq";
    fs::path outside = temp.root() / "outside";
};

TEST_F(FolderCopyTest, LinksInsideTheFolderAreCopiedLinksLeadingOutAreNot) {
    temp.writeFile(icq / "Db" / "real.dat", "real");
    temp.writeFile(icq / "Db" / "Sub" / "deep.dat", "deep");
    temp.writeFile(icq / "Other" / "near.dat", "near");
    temp.writeFile(outside / "secret.dat", "secret");
    link("real.dat", icq / "Db" / "inside.dat");
    link("Sub/deep.dat", icq / "Db" / "down.dat");
    link("../Other/near.dat", icq / "Db" / "up.dat");
    link("../../../outside/secret.dat", icq / "Db" / "out.dat");
    link(outside / "secret.dat", icq / "Db" / "absolute.dat");
    fs::create_directories(driveD / "Set" / "1");

    const std::map<std::string, int> expected = {
        {"real.dat", 0},
        {"Sub\\deep.dat", 0},
        {"inside.dat", 0},
        {"down.dat", 0},
        {"up.dat", err::kPathFileAccess},
        {"out.dat", err::kPathFileAccess},
        {"absolute.dat", err::kPathFileAccess},
    };
    EXPECT_EQ(copyAll("C:\\Icq\\Db", "D:\\Set\\1"), expected);
    EXPECT_THAT(entryNames(driveD / "Set" / "1"),
                ElementsAre("Sub", "down.dat", "inside.dat", "real.dat"));
    EXPECT_EQ(temp.readFile(driveD / "Set" / "1" / "inside.dat"), "real");
    EXPECT_EQ(temp.readFile(driveD / "Set" / "1" / "down.dat"), "deep");
    EXPECT_FALSE(fs::is_symlink(driveD / "Set" / "1" / "inside.dat"));
}

// A default ACL on `folder` that grants a new file's owner everything and nobody else anything;
// false where the file system keeps no ACLs.
bool giveDefaultAcl(const fs::path& folder) {
    // The layout Linux uses for this attribute: a four-byte version, then entries of 2 + 2 + 4
    // bytes without padding, here 4 + 3 * 8 = 28 bytes in all.
    struct Entry {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    };
    struct Acl {
        std::uint32_t version = 2;
        // Owner, group and others, with permissions 7, 0 and 0. These entries name no particular
        // user or group, so their id is all ones.
        Entry entries[3] = {{0x01, 7, ~0u}, {0x04, 0, ~0u}, {0x20, 0, ~0u}};
    } acl;
    // Flags of 0 create the attribute or replace an existing one. Any failure of the call gives
    // false, whatever its cause.
    return ::setxattr(folder.c_str(), "system.posix_acl_default", &acl, sizeof acl, 0) == 0;
}

// Answers 07777 when stat fails. None of the tested modes has that value, so a copy that was not
// made fails the comparison.
mode_t permissionsOf(const fs::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

TEST_F(FolderCopyTest, EveryCopyHasItsSourcesPermissionBitsWhateverTheUmaskOrDefaultAcl) {
    const mode_t modes[] = {0644, 0600, 0755, 0444, 0640, 0666, 0700, 0400};
    for (const mode_t mode : modes) {
        // The name holds the mode in decimal: 0644 is 6 * 64 + 4 * 8 + 4 = 420, hence "m420.dat".
        // The check after the copy builds the names the same way.
        const std::string name = "m" + std::to_string(mode) + ".dat";
        temp.writeFile(icq / "Db" / name, name);
        ::chmod((icq / "Db" / name).c_str(), mode);
    }
    fs::create_directories(driveD / "Acl");
    // Set on the parent only: folders created below it later inherit the default ACL, and so pass
    // it on to the files copied into them.
    const bool acls = giveDefaultAcl(driveD / "Acl");
    if (!acls)
        std::fprintf(stderr, "no ACLs on this file system: only the umasks are tried\n");
    // The umask belongs to the whole process, so the old one is kept and put back at the end.
    // Between copies it is 0, so that the target folders are created with full permissions even in
    // the round that tests 0777.
    const mode_t before = ::umask(0);
    int set = 0;
    // 0777 takes every bit from a newly created file, and 0 takes none. The copies have to match
    // their sources under both, so the mode given at creation cannot be enough by itself.
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}, mode_t{0777}}) {
        for (const bool acl : {false, true}) {
            if (acl && !acls)
                continue;
            char octal[8];
            std::snprintf(octal, sizeof octal, "%03o", static_cast<unsigned>(mask));
            SCOPED_TRACE(std::string("umask ") + octal + (acl ? ", default ACL" : ""));
            // The counter rises only for rounds that run, giving each an empty folder: Plain/1,
            // Acl/2, Plain/3 and so on with ACLs, Plain/1 to Plain/4 without. The Wine path passed
            // to copyAll uses the same number.
            const fs::path target = driveD / (acl ? "Acl" : "Plain") / std::to_string(++set);
            fs::create_directories(target);
            ::umask(mask);
            copyAll("C:\\Icq\\Db",
                    "D:\\" + std::string(acl ? "Acl" : "Plain") + "\\" + std::to_string(set));
            ::umask(0);
            for (const mode_t mode : modes) {
                const std::string name = "m" + std::to_string(mode) + ".dat";
                EXPECT_EQ(permissionsOf(target / name), mode) << name;
            }
        }
    }
    ::umask(before);
}

TEST_F(FolderCopyTest, ALargeFileIsHeardInPartsWhileItIsCopiedAndTakenBackAfterItsOutcome) {
    constexpr std::int64_t kMiB = 1 << 20;
    temp.writeFile(icq / "Db" / "large.dat", "start");
    // Lengthens the five bytes to 80 MiB; the added part reads as zeros, so nothing that large has
    // to be written by the test.
    fs::resize_file(icq / "Db" / "large.dat", 80 * kMiB);
    temp.writeFile(icq / "Db" / "small.dat", "small");
    fs::create_directories(driveD / "Set");

    const std::unique_ptr<FolderCopy> copy = files.openFolderCopy("C:\\Icq\\Db", "D:\\Set");
    std::vector<std::string> heard;
    // Registered before the first copy. Whole MiB keep the list readable: 33554432 bytes become
    // "32", and the negative amount that takes the parts back becomes "-80".
    copy->hearParts([&](std::int64_t bytes) { heard.push_back(std::to_string(bytes / kMiB)); });
    for (std::size_t i = 0; i < copy->names().size(); ++i)
        copy->copy(i, [&](std::size_t index, std::uint64_t, std::exception_ptr failure) {
            heard.push_back((failure ? "failed " : "done ") + copy->names()[index]);
        });
    copy->settle();

    const auto large = std::find(heard.begin(), heard.end(), "done large.dat");
    ASSERT_NE(large, heard.end());
    // Five neighbouring entries: three before the outcome, the outcome itself and one after it.
    // The parts add up to 32 + 32 + 16 = 80, which the last entry cancels.
    EXPECT_EQ(std::vector<std::string>(large - 3, large + 2),
              (std::vector<std::string>{"32", "32", "16", "done large.dat", "-80"}));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "done small.dat"), 1);
    // Three parts, the amount taken back and two outcomes make six.
    EXPECT_EQ(heard.size(), 6u);  // a small file is heard of only when done
    EXPECT_EQ(fs::file_size(driveD / "Set" / "large.dat"), static_cast<std::uintmax_t>(80 * kMiB));
}

TEST_F(FolderCopyTest, ACopyFolderThatLeadsOutOfItsParentIsRefusedFileByFile) {
    temp.writeFile(outside / "shadow", "secret");
    temp.writeFile(outside / "passwd", "secret");
    temp.writeFile(icq / "Bookmark" / "mark.dat", "mark");
    link(outside, icq / "Db");            // an ICQ sub-folder that leads out
    link(outside, driveD / "Set" / "2");  // a set folder that leads out
    fs::create_directories(driveD / "Set" / "1");

    // Out of the source: listed, each reported, nothing read.
    EXPECT_EQ(copyAll("C:\\Icq\\Db", "D:\\Set\\1"),
              (std::map<std::string, int>{{"passwd", err::kPathFileAccess},
                                          {"shadow", err::kPathFileAccess}}));
    EXPECT_TRUE(entryNames(driveD / "Set" / "1").empty());
    // Into the target: each file refused, nothing written there.
    EXPECT_EQ(copyAll("C:\\Icq\\Bookmark", "D:\\Set\\2"),
              (std::map<std::string, int>{{"mark.dat", err::kPathFileAccess}}));
    // Had the copy followed the set folder's link, mark.dat would be listed here.
    EXPECT_THAT(entryNames(outside), ElementsAre("passwd", "shadow"));
}

// Folders below the copied one are followed only where they stay inside it, never round in a
// loop; one that cannot be opened or made is left out whole and named, the others go on.
TEST_F(FolderCopyTest, FoldersBelowThatLeadOutLoopOrCannotBeMadeAreLeftOutAndNamed) {
    const fs::path uin = icq / "Uin";
    temp.writeFile(uin / "a.dat", "a");
    temp.writeFile(uin / "Good" / "b.dat", "b");
    temp.writeFile(uin / "Blocked" / "c.dat", "c");
    temp.writeFile(uin / "Case" / "d.dat", "d");
    temp.writeFile(uin / "CASE" / "e.dat", "e");
    temp.writeFile(outside / "secret.dat", "secret");
    link(outside, uin / "Out");
    link(".", uin / "Good" / "Self");
    link("Good", uin / "Alias");
    temp.writeFile(driveD / "Set" / "3" / "Blocked", "a file where the folder would go");

    const std::unique_ptr<FolderCopy> copy = files.openFolderCopy("C:\\Icq\\Uin", "D:\\Set\\3");
    std::map<std::string, std::pair<bool, int>> skipped;
    for (const FolderNotCopied& folder : copy->foldersNotCopied()) {
        skipped[folder.path] = {folder.unreadable, folder.error};
        EXPECT_LE(folder.before, copy->names().size());
    }
    // Of two folders whose names differ only in case, the second would mix into the first.
    const bool caseFirst = skipped.count("CASE") != 0;
    const std::string second = caseFirst ? "CASE" : "Case";
    EXPECT_EQ(skipped, (std::map<std::string, std::pair<bool, int>>{
                           {"Out", {true, err::kPathFileAccess}},
                           {"Good\\Self", {true, err::kPathFileAccess}},
                           {"Alias\\Self", {true, err::kPathFileAccess}},
                           {"Blocked", {false, err::kPathNotFound}},
                           {second, {false, err::kFileAlreadyExists}},
                       }));
    const std::string first = caseFirst ? "Case\\d.dat" : "CASE\\e.dat";
    EXPECT_EQ(copyAll("C:\\Icq\\Uin", "D:\\Set\\3"),
              (std::map<std::string, int>{
                  {"a.dat", 0}, {"Good\\b.dat", 0}, {"Alias\\b.dat", 0}, {first, 0}}));
    EXPECT_EQ(temp.readFile(driveD / "Set" / "3" / "Alias" / "b.dat"), "b");
    EXPECT_FALSE(fs::exists(driveD / "Set" / "3" / "Out"));
    EXPECT_FALSE(fs::exists(driveD / "Set" / "3" / "Good" / "Self"));
}

TEST_F(FolderCopyTest, FoldersReachedThroughLinksAboveTheCopyFoldersWork) {
    // The ICQ folder on another disk, the save folder behind a link as Wine's Documents are.
    const fs::path otherDisk = temp.root() / "other-disk";
    temp.writeFile(otherDisk / "Icq" / "Db" / "contacts.dat", "contacts");
    // The link is Linked, one level above the folder named to the copy; Db itself is a real
    // folder. Likewise Documents is a link while the set folder "1" is not. A link as the last
    // folder of the path is what gets refused.
    link(otherDisk / "Icq", temp.driveC() / "Linked");
    fs::create_directories(otherDisk / "Documents" / "Vellorin" / "1");
    link(otherDisk / "Documents", driveD / "Documents");

    EXPECT_EQ(copyAll("C:\\Linked\\Db", "D:\\Documents\\Vellorin\\1"),
              (std::map<std::string, int>{{"contacts.dat", 0}}));
    EXPECT_EQ(temp.readFile(otherDisk / "Documents" / "Vellorin" / "1" / "contacts.dat"),
              "contacts");
}

TEST_F(FolderCopyTest, ATargetThatIsALinkIsReplacedNeverWrittenThrough) {
    temp.writeFile(icq / "Db" / "contacts.dat", "new contacts");
    temp.writeFile(outside / "victim", "untouched");
    link(outside / "victim", driveD / "Set" / "1" / "contacts.dat");

    EXPECT_EQ(copyAll("C:\\Icq\\Db", "D:\\Set\\1"),
              (std::map<std::string, int>{{"contacts.dat", 0}}));
    // The link itself gave way to a regular file; the file it pointed to is checked separately
    // below.
    EXPECT_FALSE(fs::is_symlink(driveD / "Set" / "1" / "contacts.dat"));
    EXPECT_EQ(temp.readFile(driveD / "Set" / "1" / "contacts.dat"), "new contacts");
    EXPECT_EQ(temp.readFile(outside / "victim"), "untouched");
}

TEST_F(FolderCopyTest, LeftoversWhoseWriterIsGoneAreRemovedWhenTheFolderIsWritten) {
    temp.writeFile(icq / "Db" / "contacts.dat", "contacts");
    temp.writeFile(icq / "Db" / "Old" / "old.dat", "old");
    const fs::path set = driveD / "Set" / "1";
    const std::string abandoned = ".vellorin-tmp-0123456789abcdef";
    const std::string inUse = ".vellorin-tmp-fedcba9876543210";
    // Names the user gave files, which only look like the program's.
    const std::vector<std::string> users = {".vellorin-tmp-x", ".vellorin-tmp-short",
                                            ".vellorin-tmp-abcdefABCDEF",
                                            ".vellorin-tmp-0123456789abcdef0", ".vellorin-other"};
    for (const fs::path& folder : {set, set / "Old"}) {
        temp.writeFile(folder / abandoned, std::string(100000, 'x'));
        temp.writeFile(folder / inUse, "a writer holds it");
        for (const std::string& name : users)
            temp.writeFile(folder / name, "the user's");
    }
    // Another writer at work: it holds its lock.
    const FileDescriptor held(::open((set / inUse).c_str(), O_RDONLY));
    ASSERT_EQ(::flock(held.get(), LOCK_EX), 0);

    copyAll("C:\\Icq\\Db", "D:\\Set\\1");
    std::vector<std::string> wanted = users;
    wanted.push_back(inUse);
    wanted.push_back("contacts.dat");
    wanted.push_back("Old");
    EXPECT_THAT(entryNames(set), ::testing::UnorderedElementsAreArray(wanted));
    wanted = users;
    wanted.push_back("old.dat");
    EXPECT_THAT(entryNames(set / "Old"), ::testing::UnorderedElementsAreArray(wanted));

    // Writing one file (the information file) into a folder clears it as well.
    temp.writeFile(driveD / "Set" / abandoned, "left by a crash");
    temp.writeFile(driveD / "Set" / ".vellorin-tmp-x", "the user's");
    files.writeFile("D:\\Set\\Vellorin.txt", "info");
    EXPECT_THAT(entryNames(driveD / "Set"), ElementsAre(".vellorin-tmp-x", "1", "Vellorin.txt"));
}

// Copies as the kernel does, but a rename never ends: the writer is stuck with its temporary
// file named and locked, as it is for a moment before every replacing rename.
class StuckBeforeTheRename : public FileWrites {
public:
    // pause() returns after a handled signal, hence the loop: control never goes back to the
    // copying code, and only the end of the process releases the file.
    void rename(int, const std::string&, const std::string&) override {
        for (;;)
            ::pause();
    }
};

TEST_F(FolderCopyTest, AKilledWritersTemporaryFileIsRemovedTheNextTimeOnly) {
    const fs::path set = driveD / "Set" / "1";
    temp.writeFile(set / "contacts.dat", "old contacts");
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        StuckBeforeTheRename stuck;
        replaceWithBytes(set / "contacts.dat", std::string(1 << 20, 'n'), stuck);
        ::_exit(0);
    }
    const auto leftover = [&] {
        for (const std::string& name : entryNames(set))
            if (name.rfind(".vellorin-tmp-", 0) == 0)
                return true;
        return false;
    };
    for (int wait = 0; wait < 500 && !leftover(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(leftover());

    temp.writeFile(icq / "Uin" / "uin.dat", "uin");
    copyAll("C:\\Icq\\Uin", "D:\\Set\\1");  // the writer still runs: its file stays
    EXPECT_TRUE(leftover());

    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    copyAll("C:\\Icq\\Uin", "D:\\Set\\1");
    EXPECT_FALSE(leftover());
    EXPECT_EQ(temp.readFile(set / "contacts.dat"), "old contacts");
}

// A writer that changes the source while it is copied, at the moment the copy is halfway: the
// file is copied again, never kept torn; one that changes it at every copy leaves it out and the
// earlier copy in place.
TEST(ChangingSourceTest, AFileThatChangesWhileItIsCopiedIsCopiedAgainOrLeftOut) {
    const std::string original(64 * 1024, 'o');
    std::string writtenInPlace = original;
    writtenInPlace.front() = 'N';
    writtenInPlace.back() = 'N';
    const struct {
        const char* name;
        std::function<void(const fs::path& source)> change;
        int changes;         // at this many copies, then no more
        std::string copied;  // what the target holds afterwards
    } cases[] = {
        {"written in place at both ends",
         [](const fs::path& source) {
             const FileDescriptor fd(::open(source.c_str(), O_WRONLY | O_CLOEXEC));
             ASSERT_EQ(::pwrite(fd.get(), "N", 1, 0), 1);
             ASSERT_EQ(::pwrite(fd.get(), "N", 1, 64 * 1024 - 1), 1);
         },
         1, writtenInPlace},
        {"truncated",
         [](const fs::path& source) { ASSERT_EQ(::truncate(source.c_str(), 1000), 0); }, 1,
         std::string(1000, 'o')},
        {"replaced by a rename",
         [](const fs::path& source) {
             const fs::path next = source.parent_path() / "contacts.new";
             std::ofstream(next, std::ios::binary) << "the new list";
             fs::rename(next, source);
         },
         1, "the new list"},
        {"written at every copy",
         [](const fs::path& source) {
             const FileDescriptor fd(::open(source.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
             ASSERT_EQ(::write(fd.get(), "+", 1), 1);
         },
         100, "the earlier backup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempPrefix temp;
        const fs::path source = temp.driveC() / "Icq" / "Db" / "contacts.dat";
        temp.writeFile(source, original);
        // Last written an hour ago, as a list the messenger is about to write again.
        const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), anHourAgo, 0), 0);
        const fs::path set = temp.addDrive('d') / "Set" / "1";
        temp.writeFile(set / "contacts.dat", "the earlier backup");

        int changed = 0;
        auto writes = std::make_shared<testing::MidwayWrites>([&](int) {
            if (changed < c.changes) {
                ++changed;
                c.change(source);
            }
        });
        WineFileSystem files(temp.prefix(), writes);
        const std::unique_ptr<FolderCopy> copy = files.openFolderCopy("C:\\Icq\\Db", "D:\\Set\\1");
        ASSERT_THAT(copy->names(), ElementsAre("contacts.dat"));
        std::exception_ptr outcome;
        copy->copy(0, [&](std::size_t, std::uint64_t, std::exception_ptr failure) {
            outcome = std::move(failure);
        });
        copy->settle();

        if (c.changes == 1) {
            EXPECT_EQ(numberOf(outcome), 0);
            EXPECT_EQ(writes->copies, 2);
        } else {
            EXPECT_THROW(std::rethrow_exception(outcome), ChangedWhileCopied);
            EXPECT_EQ(writes->copies, 4);  // the first copy and three more
        }
        EXPECT_EQ(temp.readFile(set / "contacts.dat"), c.copied);
        EXPECT_THAT(entryNames(set), ElementsAre("contacts.dat"));  // no temporary left
    }
}

}  // namespace
}  // namespace vellorin::platform
