// CopyFile with its pool of copying threads keeps the rules of a copy made file by file: one box
// per failed file in the order of the listing, a failure in the middle costs that file alone,
// closing the window ends the copy between two files, and nothing partial is ever left. Real
// files on a temporary prefix; faults are injected at the file system's writing steps.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/file_methods.h"
#include "platform/runtime_error.h"
#include "platform/wine/rename_durability.h"
#include "platform/wine/safe_copy.h"
#include "platform/wine/wine_file_system.h"
#include "recording_dialogs.h"
#include "temp_prefix.h"

namespace vellorin {
namespace {

namespace fs = std::filesystem;
using testing::RecordingDialogs;
using testing::TempPrefix;

constexpr int kFiles = 200;

std::string fileName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "file%03d.dat", i);
    return name;
}

// The name of the file open as `fd`.
std::string nameOf(int fd) {
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error).filename().string();
}

// The kernel's writing steps, with one fault: the copy of the file named `failing` fails with
// `error`, or every flush of a whole file system does, or every rename; and every copy may
// take a while.
class FaultyWrites : public platform::FileWrites {
public:
    std::string failing;
    int error = 0;
    bool failFlushes = false;
    bool failRenames = false;
    std::chrono::milliseconds delay{0};
    std::atomic<int> flushes{0};

    void copy(int from, int to, off_t size, platform::Sha256& hasher) override {
        std::this_thread::sleep_for(delay);
        if (!failing.empty() && nameOf(from) == failing)
            platform::throwFromErrno(error);
        FileWrites::copy(from, to, size, hasher);
    }
    void flushFileSystem(int fd) override {
        ++flushes;
        if (failFlushes)
            platform::throwFromErrno(EIO);
        FileWrites::flushFileSystem(fd);
    }
    void rename(int dirFd, const std::string& from, const std::string& to) override {
        if (failRenames)
            platform::throwFromErrno(EROFS);
        FileWrites::rename(dirFd, from, to);
    }
};

class CopyFileConcurrencyTest : public ::testing::Test {
protected:
    CopyFileConcurrencyTest() {
        prefix.addDrive('d');
        for (int i = 0; i < kFiles; ++i)
            prefix.writeFile(source / fileName(i),
                             "new " + std::to_string(i) + std::string(i, 'x'));
        fs::create_directories(target);
    }

    // Every file of the target folder (name -> content), temporary ones included.
    std::map<std::string, std::string> targetFiles() const {
        std::map<std::string, std::string> result;
        for (const auto& entry : fs::directory_iterator(target))
            result[entry.path().filename().string()] = prefix.readFile(entry.path());
        return result;
    }

    std::string newContent(const std::string& name) const { return prefix.readFile(source / name); }

    // Gives every file an older copy in the target folder.
    void makeOldTargets() {
        for (int i = 0; i < kFiles; ++i)
            prefix.writeFile(target / fileName(i), "old " + std::to_string(i));
    }

    bool targetOrdersRenames() const {
        const platform::FileDescriptor dir(::open(target.c_str(), O_RDONLY | O_DIRECTORY));
        return platform::ordersReplacingRenames(dir.get());
    }

    // The names of the plain files in the order the file system lists them.
    std::vector<std::string> listingOrder() { return files.listPlainFiles("C:\\Icq\\Db"); }

    std::int16_t copy() {
        std::int16_t copied = -1;
        methods.CopyFile("C:\\Icq\\Db", "D:\\Set\\1", copied);
        return copied;
    }

    TempPrefix prefix;
    fs::path source = prefix.driveC() / "Icq" / "Db";
    fs::path target = prefix.root() / "drive_d" / "Set" / "1";
    std::shared_ptr<FaultyWrites> writes = std::make_shared<FaultyWrites>();
    platform::WineFileSystem files{prefix.prefix(), writes};
    RecordingDialogs dialogs;
    bool stop = false;
    FileMethods methods{files, dialogs, [this] { return stop; }};
};

TEST_F(CopyFileConcurrencyTest, BoxesComeOnePerFailedFileInTheOrderOfTheListing) {
    // Every tenth target is read-only.
    std::set<std::string> readOnly;
    for (int i = 0; i < kFiles; i += 10) {
        const fs::path file = prefix.writeFile(target / fileName(i), "kept");
        ::chmod(file.c_str(), 0444);
        readOnly.insert(fileName(i));
    }
    EXPECT_EQ(copy(), kFiles - static_cast<int>(readOnly.size()));

    std::vector<std::string> expectedEvents;
    for (const std::string& name : listingOrder())
        if (readOnly.count(name) != 0) {
            expectedEvents.push_back("beep");
            expectedEvents.push_back("box:Error copying the file " + name);
        }
    EXPECT_EQ(dialogs.events, expectedEvents);
    for (const MessageBox& box : dialogs.boxes) {
        EXPECT_EQ(box.text, "Permission denied");
        EXPECT_EQ(box.icon, MessageIcon::Critical);
    }
    for (const auto& [name, content] : targetFiles())
        EXPECT_EQ(content, readOnly.count(name) != 0 ? "kept" : newContent(name)) << name;
}

TEST_F(CopyFileConcurrencyTest, AFailureInTheMiddleCostsThatFileAlone) {
    const struct {
        int error;
        const char* text;
    } faults[] = {{ENOSPC, "Disk full"},
                  {EIO, "Device I/O error"},
                  {EROFS, "Drive d: is read-only."},
                  {EFBIG,
                   "The file is larger than the medium allows. FAT32 holds files of at most 4 GiB "
                   "less one byte; exFAT and NTFS hold larger ones."}};
    for (const bool replacing : {false, true}) {
        for (const auto& fault : faults) {
            SCOPED_TRACE(std::string(fault.text) + (replacing ? ", replacing" : ", new files"));
            fs::remove_all(target);
            fs::create_directories(target);
            if (replacing)
                makeOldTargets();
            dialogs.boxes.clear();
            writes->failing = fileName(100);
            writes->error = fault.error;

            EXPECT_EQ(copy(), kFiles - 1);

            ASSERT_EQ(dialogs.boxes.size(), 1u);
            EXPECT_EQ(dialogs.boxes[0].title, "Error copying the file " + fileName(100));
            EXPECT_EQ(dialogs.boxes[0].text, fault.text);
            std::map<std::string, std::string> left = targetFiles();
            EXPECT_EQ(left.size(), static_cast<std::size_t>(replacing ? kFiles : kFiles - 1));
            for (const auto& [name, content] : left)
                EXPECT_EQ(content, name == fileName(100) ? "old 100" : newContent(name)) << name;
        }
    }
}

TEST_F(CopyFileConcurrencyTest, AFailedFlushNeverLetsAReplacementTakeTheOldFilesPlace) {
    if (targetOrdersRenames())
        GTEST_SKIP() << "this file system writes data before a replacing rename: no flush";
    makeOldTargets();
    writes->failFlushes = true;
    EXPECT_EQ(copy(), 0);
    ASSERT_EQ(dialogs.boxes.size(), static_cast<std::size_t>(kFiles));
    std::vector<std::string> titles;
    for (const MessageBox& box : dialogs.boxes) {
        EXPECT_EQ(box.text, "Device I/O error");
        titles.push_back(box.title.substr(std::string("Error copying the file ").size()));
    }
    EXPECT_EQ(titles, listingOrder());
    for (const auto& [name, content] : targetFiles())
        EXPECT_EQ(content, "old " + std::to_string(std::stoi(name.substr(4, 3)))) << name;
}

TEST_F(CopyFileConcurrencyTest, ReplacementsShareTheirFlushes) {
    if (targetOrdersRenames())
        GTEST_SKIP() << "this file system writes data before a replacing rename: no flush";
    makeOldTargets();
    EXPECT_EQ(copy(), kFiles);
    // Far fewer flushes than files, and yet each replaced file was flushed before its rename
    // (a failed flush fails them all, above).
    EXPECT_GE(writes->flushes.load(), 1);
    EXPECT_LE(writes->flushes.load(), kFiles / 8);
    for (const auto& [name, content] : targetFiles())
        EXPECT_EQ(content, newContent(name)) << name;
}

TEST_F(CopyFileConcurrencyTest, AFailedRenameKeepsTheOldFileAndLeavesNoTemporaryFile) {
    makeOldTargets();
    writes->failRenames = true;
    EXPECT_EQ(copy(), 0);
    EXPECT_EQ(dialogs.boxes.size(), static_cast<std::size_t>(kFiles));
    const std::map<std::string, std::string> left = targetFiles();
    EXPECT_EQ(left.size(), static_cast<std::size_t>(kFiles));
    for (const auto& [name, content] : left)
        EXPECT_EQ(content.substr(0, 4), "old ") << name;
}

TEST_F(CopyFileConcurrencyTest, ClosingTheWindowEndsTheCopyBetweenTwoFiles) {
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "replacing" : "new files");
        fs::remove_all(target);
        fs::create_directories(target);
        if (replacing)
            makeOldTargets();
        writes->delay = std::chrono::milliseconds(2);
        stop = false;
        dialogs.onPendingEvents = [&] { stop = true; };  // at the first round of events

        std::int16_t copied = -1;
        EXPECT_THROW(methods.CopyFile("C:\\Icq\\Db", "D:\\Set\\1", copied), OperationAbandoned);

        EXPECT_GE(copied, 0);
        EXPECT_LT(copied, kFiles);
        int copiedNow = 0;
        const std::map<std::string, std::string> left = targetFiles();
        for (const auto& [name, content] : left) {
            // Each file whole: the new one or, when replaced, the old one; no temporary file.
            const bool isNew = content == newContent(name);
            EXPECT_TRUE(isNew || (replacing && content.substr(0, 4) == "old ")) << name;
            copiedNow += isNew ? 1 : 0;
        }
        EXPECT_EQ(left.size(), static_cast<std::size_t>(replacing ? kFiles : copiedNow));
        EXPECT_GE(copiedNow, copied);
        EXPECT_LT(copiedNow, kFiles);
    }
}

}  // namespace
}  // namespace vellorin
