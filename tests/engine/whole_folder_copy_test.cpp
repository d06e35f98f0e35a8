// CopyFile putting a whole folder in place: its files replace the earlier ones together, after
// the flush and the read-back, or none of them does; a damaged file of a set is caught in the
// read that copies it; a contact list changed between its two files is copied again. Real files
// on a temporary prefix; faults come in at the file system's steps.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/file_methods.h"
#include "ext4_mount.h"
#include "fuse_medium.h"
#include "platform/runtime_error.h"
#include "platform/sha256.h"
#include "platform/wine/safe_copy.h"
#include "platform/wine/wine_file_system.h"
#include "recording_dialogs.h"
#include "temp_prefix.h"

namespace vellorin {
namespace {

namespace fs = std::filesystem;
using testing::RecordingDialogs;
using testing::TempPrefix;

std::string nameOf(int fd) {
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error).filename().string();
}

// The kernel's steps, with the faults a test asks for, and a hand before each copy.
class StepWrites : public platform::FileWrites {
public:
    bool damageReadBack = false;  // the medium gives back other bytes than were written
    bool failFlush = false;
    std::function<void(const std::string& source)> beforeCopy;
    std::function<void(const std::string& from)> beforeRename;
    std::function<void(int fd)> beforeReadBack;  // after the flush, before the pages are dropped
    std::atomic<int> readBacks{0};
    std::atomic<int> flushes{0};

    void rename(int dirFd, const std::string& from, const std::string& to) override {
        if (beforeRename)
            beforeRename(from);
        FileWrites::rename(dirFd, from, to);
    }

    void copy(int from, int to, off_t size, platform::Sha256& hasher) override {
        if (beforeCopy)
            beforeCopy(nameOf(from));
        FileWrites::copy(from, to, size, hasher);
    }
    void flushFileSystem(int fd) override {
        if (failFlush)
            platform::throwFromErrno(EIO);
        ++flushes;
        FileWrites::flushFileSystem(fd);
    }
    void queueReadBack(int fd) override {
        if (beforeReadBack)
            beforeReadBack(fd);
        FileWrites::queueReadBack(fd);
    }
    platform::Sha256Digest readBack(int fd, off_t size) override {
        const int nth = ++readBacks;
        platform::Sha256Digest digest = FileWrites::readBack(fd, size);
        if (damageReadBack && nth == 1)
            digest[0] ^= 1;
        return digest;
    }
};

class WholeFolderCopyTest : public ::testing::Test {
protected:
    WholeFolderCopyTest() {
        prefix.addDrive('d');
        prefix.writeFile(source / "1234.dat", "new contacts");
        prefix.writeFile(source / "1234.idx", "new index");
        prefix.writeFile(source / "12345678" / "history.dat", "new history");
        prefix.writeFile(target / "1234.dat", "old contacts");
        prefix.writeFile(target / "1234.idx", "old index");
    }

    std::map<std::string, std::string> targetFiles() const {
        std::map<std::string, std::string> result;
        for (const auto& entry : fs::recursive_directory_iterator(target))
            if (entry.is_regular_file())
                result[fs::relative(entry.path(), target).string()] = prefix.readFile(entry.path());
        return result;
    }

    CopyReport copy(platform::WholeFolder how) {
        std::int16_t copied = 0;
        return methods.CopyFile(
            "C:\\Icq\\Db", "D:\\Set\\1", copied,
            {.modes = platform::CopyModes::FromSource, .whole = std::move(how)});
    }

    const std::map<std::string, std::string> kOld = {{"1234.dat", "old contacts"},
                                                     {"1234.idx", "old index"}};

    TempPrefix prefix;
    fs::path source = prefix.driveC() / "Icq" / "Db";
    fs::path target = prefix.root() / "drive_d" / "Set" / "1";
    std::shared_ptr<StepWrites> writes = std::make_shared<StepWrites>();
    platform::WineFileSystem files{prefix.prefix(), writes};
    RecordingDialogs dialogs;
    FileMethods methods{files, dialogs};
};

TEST_F(WholeFolderCopyTest, EveryFileIsReadBackAndPutInPlaceWithTheDigestOfItsBytes) {
    const CopyReport report = copy({.readBack = true, .expected = {}, .journal = nullptr});
    EXPECT_EQ(targetFiles(),
              (std::map<std::string, std::string>{{"1234.dat", "new contacts"},
                                                  {"1234.idx", "new index"},
                                                  {"12345678/history.dat", "new history"}}));
    EXPECT_EQ(writes->readBacks, 3);
    EXPECT_FALSE(report.keptEarlier);
    ASSERT_EQ(report.copied.size(), 3u);
    for (const auto& [name, digest] : report.copied) {
        std::string path = name;
        std::replace(path.begin(), path.end(), '\\', '/');
        EXPECT_EQ(digest, platform::sha256Of(prefix.readFile(source / path))) << name;
    }
    EXPECT_TRUE(dialogs.boxes.empty());
}

// A fault at each step before the renames keeps every earlier file, and names the file.
TEST_F(WholeFolderCopyTest, AFailureBeforeTheRenamesKeepsEveryEarlierFile) {
    const struct {
        const char* step;
        std::function<void()> arrange;
        platform::WholeFolder how;
        const char* text;  // the failed file's box
    } cases[] = {
        {"read-back",
         [&] { writes->damageReadBack = true; },
         {.readBack = true, .expected = {}, .journal = nullptr},
         "The file was damaged on the medium: what was read back after it was written differs "
         "from what was copied. It was not put in place."},
        {"flush",
         [&] { writes->failFlush = true; },
         {.readBack = true, .expected = {}, .journal = nullptr},
         "Device I/O error"},
        {"checksum of the set",
         [] {},
         {.readBack = false,
          .expected = [](const std::string& name) -> std::optional<platform::Sha256Digest> {
              if (name != "1234.idx")
                  return std::nullopt;
              return platform::sha256Of("the index as it was backed up");
          },
          .journal = nullptr},
         "The file is damaged in the back up: its contents are not those the back up recorded. "
         "It was not copied, and the file it would have replaced stays as it was."},
        {"write",
         [&] {
             writes->beforeCopy = [](const std::string& name) {
                 if (name == "history.dat")
                     platform::throwFromErrno(ENOSPC);
             };
         },
         {.readBack = true, .expected = {}, .journal = nullptr},
         "Disk full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        writes->damageReadBack = false;
        writes->failFlush = false;
        writes->beforeCopy = {};
        writes->readBacks = 0;
        dialogs.boxes.clear();
        c.arrange();
        const CopyReport report = copy(c.how);
        EXPECT_EQ(targetFiles(), kOld);
        EXPECT_TRUE(report.keptEarlier);
        EXPECT_TRUE(report.copied.empty());
        ASSERT_GE(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes.front().text, c.text);
        EXPECT_EQ(dialogs.boxes.front().title.rfind("Error copying the file ", 0), 0u);
        // Nothing of the copy is left beside the earlier files.
        EXPECT_EQ(std::distance(fs::directory_iterator(target), fs::directory_iterator()), 3);
    }
}

// Flips the first byte of the open file `fd` where its file system's image `image` holds it,
// behind the kernel's back: the file's pages in memory keep the byte that was written.
void flipOnDisk(int fd, const fs::path& image) {
    // One extent is enough for a file of a few bytes.
    std::vector<std::uint64_t> buffer((sizeof(fiemap) + sizeof(fiemap_extent)) / 8 + 1, 0);
    auto* map = reinterpret_cast<fiemap*>(buffer.data());
    map->fm_length = FIEMAP_MAX_OFFSET;
    map->fm_flags = FIEMAP_FLAG_SYNC;
    map->fm_extent_count = 1;
    ASSERT_EQ(::ioctl(fd, FS_IOC_FIEMAP, map), 0);
    ASSERT_EQ(map->fm_mapped_extents, 1u);
    const auto at = static_cast<off_t>(map->fm_extents[0].fe_physical);
    const int disk = ::open(image.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(disk, 0);
    char byte = 0;
    EXPECT_EQ(::pread(disk, &byte, 1, at), 1);
    byte = static_cast<char>(byte ^ 1);
    EXPECT_EQ(::pwrite(disk, &byte, 1, at), 1);
    EXPECT_EQ(::fsync(disk), 0);
    ::close(disk);
}

// The read-back reads what the disk holds, not the copy's pages in memory: a byte that changes
// on the disk after the flush is caught, and the folder keeps its earlier files.
TEST_F(WholeFolderCopyTest, AByteThatChangesOnTheDiskAfterTheFlushIsCaughtByTheReadBack) {
    if (::geteuid() != 0 || std::system("command -v mkfs.ext4 >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs root and mkfs.ext4 to mount a test file system";
    const testing::Ext4Mount disk(prefix.root() / "disk", "", "", prefix.root() / "drive_d");
    ASSERT_TRUE(disk.mounted());
    for (const auto& [name, bytes] : kOld)
        prefix.writeFile(target / name, bytes);
    std::atomic<bool> flipped{false};
    writes->beforeReadBack = [&](int fd) {
        if (!flipped.exchange(true))
            flipOnDisk(fd, disk.image());
    };

    const CopyReport report = copy({.readBack = true, .expected = {}, .journal = nullptr});
    EXPECT_TRUE(flipped);
    EXPECT_EQ(targetFiles(), kOld);
    EXPECT_TRUE(report.keptEarlier);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes.front().text,
              "The file was damaged on the medium: what was read back after it was written "
              "differs from what was copied. It was not put in place.");
}

// A folder may wait for the caller's flush: its new files take their names at once, the files
// that replace earlier ones wait beside them, and nothing is flushed, read back or renamed until
// ReadBackPlaced. A damaged file then keeps the earlier files and takes the new ones out again.
// Where no flush of the medium began since the files were written, the copy flushes it itself.
TEST_F(WholeFolderCopyTest, AFolderWaitingForTheCallersFlushIsReadBackAndPlacedWholeAfterIt) {
    const platform::WholeFolder waiting{
        .readBack = true, .expected = {}, .journal = nullptr, .flushedByOperation = true};
    const std::map<std::string, std::string> kNew = {{"1234.dat", "new contacts"},
                                                     {"1234.idx", "new index"},
                                                     {"12345678/history.dat", "new history"}};
    std::map<std::string, std::string> oldAndNewHistory = kOld;
    oldAndNewHistory["12345678/history.dat"] = "new history";
    const std::map<std::string, std::string> kNothing;
    const struct {
        const char* name;
        bool replacing;
        bool damaged;
        bool callerFlushes;
        const std::map<std::string, std::string>& waitingFiles;  // before ReadBackPlaced
        const std::map<std::string, std::string>& afterwards;
    } cases[] = {
        {"new files", false, false, true, kNew, kNew},
        {"new files, one damaged", false, true, true, kNew, kNothing},
        {"replacing files", true, false, true, oldAndNewHistory, kNew},
        {"replacing files, one damaged", true, true, true, oldAndNewHistory, kOld},
        {"replacing files, not flushed by the caller", true, false, false, oldAndNewHistory, kNew},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(target);
        fs::create_directories(target);
        if (c.replacing)
            for (const auto& [name, content] : kOld)
                prefix.writeFile(target / name, content);
        writes->readBacks = 0;
        writes->flushes = 0;
        writes->damageReadBack = c.damaged;
        dialogs.boxes.clear();
        CopyReport report = copy(waiting);
        ASSERT_TRUE(report.unchecked);
        EXPECT_EQ(writes->readBacks, 0);
        EXPECT_EQ(writes->flushes, 0);
        EXPECT_EQ(targetFiles(), c.waitingFiles);

        if (c.callerFlushes)
            files.flushToDisk("D:\\Set");
        const std::vector<CopyReport> checked = methods.ReadBackPlaced({report.unchecked.get()});
        ASSERT_EQ(checked.size(), 1u);
        EXPECT_EQ(writes->readBacks, 3);
        EXPECT_EQ(writes->flushes, c.callerFlushes ? 0 : 1);
        EXPECT_EQ(checked[0].keptEarlier, c.damaged);
        EXPECT_EQ(checked[0].notCopied.size(), c.damaged ? 1u : 0u);
        EXPECT_EQ(dialogs.boxes.size(), c.damaged ? 1u : 0u);
        EXPECT_EQ(targetFiles(), c.afterwards);
    }
}

// On a stick (no unnamed files there), a target that holds nothing is written in a folder of its
// own beside it, which takes its place once every file is there. When that rename fails, no file
// of the copy is left, neither in the target nor beside it, and each file is named with the
// failure.
TEST_F(WholeFolderCopyTest, ANewFolderWhosePlacingFailsLeavesNothingOfItsCopy) {
    const fs::path stick = prefix.root() / "drive_d" / "Stick";
    fs::create_directories(stick);
    testing::FuseMedium medium(testing::MediumKind::ExFat, stick, prefix.root());
    REQUIRE_MEDIUM(medium);
    fs::create_directories(stick / "2");
    std::vector<std::string> renamed;
    writes->beforeRename = [&](const std::string& from) {
        renamed.push_back(from);
        platform::throwFromErrno(EIO);
    };
    std::int16_t copied = 0;
    const CopyReport report = methods.CopyFile(
        "C:\\Icq\\Db", "D:\\Stick\\2", copied,
        {.modes = platform::CopyModes::FromSource,
         .whole = platform::WholeFolder{
             .readBack = true, .expected = {}, .journal = nullptr, .flushedByOperation = true}});
    // One rename for the whole folder, of the program's own temporary form.
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(renamed[0].rfind(".vellorin-tmp-", 0), 0u);
    EXPECT_FALSE(report.unchecked);
    EXPECT_TRUE(report.keptEarlier);
    EXPECT_TRUE(report.copied.empty());
    EXPECT_EQ(report.notCopied.size(), 3u);
    ASSERT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_EQ(dialogs.boxes[0].text, "Device I/O error");
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(stick))
        left.push_back(fs::relative(entry.path(), stick).string());
    EXPECT_EQ(left, std::vector<std::string>{"2"});
}

// The messenger writes its contact list again while the .idx is copied, after the .dat was: the
// pair is copied again, so the set never holds halves of two states of one list.
TEST_F(WholeFolderCopyTest, AContactListChangedBetweenItsTwoFilesIsCopiedAgainAsAPair) {
    std::mutex mutex;
    std::condition_variable datCopied;
    bool datDone = false;
    bool rewritten = false;
    writes->beforeCopy = [&](const std::string& name) {
        std::unique_lock lock(mutex);
        if (name == "1234.dat") {
            datDone = true;
            datCopied.notify_all();
        } else if (name == "1234.idx" && !rewritten) {
            datCopied.wait_for(lock, std::chrono::seconds(2), [&] { return datDone; });
            std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the .dat's copy ends
            prefix.writeFile(source / "1234.dat", "newer contacts");
            prefix.writeFile(source / "1234.idx", "newer index");
            rewritten = true;
        }
    };
    const CopyReport report = copy({.readBack = false, .expected = {}, .journal = nullptr});
    EXPECT_TRUE(dialogs.boxes.empty());
    const auto placed = targetFiles();
    EXPECT_EQ(placed.at("1234.dat"), "newer contacts");
    EXPECT_EQ(placed.at("1234.idx"), "newer index");
    EXPECT_FALSE(report.keptEarlier);
}

// Every folder that waits for the caller's flush keeps its files open; together they stay
// within what one folder may hold, half the open files the process may have. Here 64: a folder
// of 40 files waits, a second one of 40 goes in place file by file at once, and once the first
// is read back a third one may wait again. Run in a process of its own, whose limit of open
// files is lowered for good.
TEST_F(WholeFolderCopyTest, FoldersWaitingForTheCallersFlushShareOneLimitOfOpenFiles) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto scenario = [&] {
        const struct rlimit limit { 128, 128 };
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            std::_Exit(2);
        const platform::WholeFolder waiting{
            .readBack = true, .expected = {}, .journal = nullptr, .flushedByOperation = true};
        std::vector<std::string> failed;
        const auto check = [&](bool holds, const char* what) {
            if (!holds)
                failed.emplace_back(what);
        };
        std::vector<CopyReport> reports;
        for (const std::string folder : {"A", "B", "C"}) {
            const fs::path from = prefix.driveC() / "Icq" / folder;
            const fs::path to = prefix.root() / "drive_d" / "Set" / folder;
            for (int i = 0; i < 40; ++i) {
                prefix.writeFile(from / ("f" + std::to_string(i)), "new " + folder);
                prefix.writeFile(to / ("f" + std::to_string(i)), "old " + folder);
            }
            if (folder == "C") {
                files.flushToDisk("D:\\Set");
                methods.ReadBackPlaced({reports[0].unchecked.get()});
            }
            std::int16_t copied = 0;
            reports.push_back(
                methods.CopyFile("C:\\Icq\\" + folder, "D:\\Set\\" + folder, copied,
                                 {.modes = platform::CopyModes::FromSource, .whole = waiting}));
            check(prefix.readFile(to / "f0") == (folder == "B" ? "new " : "old ") + folder,
                  "which folder went in place at once");
        }
        check(reports[0].unchecked != nullptr, "the first folder waits");
        check(reports[1].unchecked == nullptr, "the second folder does not");
        check(reports[2].unchecked != nullptr, "the third folder waits again");
        check(prefix.readFile(prefix.root() / "drive_d" / "Set" / "A" / "f0") == "new A",
              "the first folder is in place once read back");
        for (const std::string& what : failed)
            std::fprintf(stderr, "not so: %s\n", what.c_str());
        std::_Exit(failed.empty() ? 0 : 1);
    };
    EXPECT_EXIT(scenario(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vellorin
