#include "platform/wine/safe_copy.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "file_test_helpers.h"
#include "ordinary_user.h"
#include "platform/runtime_error.h"
#include "small_file_system.h"
#include "temp_prefix.h"

namespace vellorin::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string randomBytes(std::size_t size) {
    std::mt19937 generator(42);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

// Writes part of the content, then fails the way a full disk does.
class DiskFullAfter : public FileWrites {
public:
    explicit DiskFullAfter(std::size_t bytes) : bytes_(bytes) {}
    void copy(int from, int to, off_t, Sha256&) override {
        std::string buffer(bytes_, '\0');
        const ssize_t n = ::pread(from, buffer.data(), buffer.size(), 0);
        if (n > 0 && ::write(to, buffer.data(), static_cast<std::size_t>(n)) != n)
            throwFromErrno(errno);
        throwFromErrno(ENOSPC);
    }

private:
    std::size_t bytes_;
};

class SafeCopyTest : public ::testing::Test {
protected:
    testing::TempPrefix temp;
    FileWrites kernel;
    fs::path folder = temp.driveC() / "target";
    fs::path target = folder / "Contacts.dat";

    void SetUp() override { temp.writeFile(target, "the old contacts"); }
    void expectOldTargetAlone() {
        EXPECT_EQ(temp.readFile(target), "the old contacts");
        EXPECT_THAT(entryNames(folder), ElementsAre("Contacts.dat"));
    }
};

TEST_F(SafeCopyTest, CopyIsExactAndKeepsModeAndTimes) {
    const std::string content = randomBytes(3 * 1024 * 1024 + 17);
    const fs::path source = temp.writeFile(temp.driveC() / "source.dat", content);
    ::chmod(source.c_str(), 0640);
    const struct timespec times[2] = {{1000000000, 123456789}, {946684800, 987654321}};
    ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), times, 0), 0);

    replaceWithCopy(source, target, kernel);

    EXPECT_EQ(temp.readFile(target), content);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(st.st_mtim.tv_sec, times[1].tv_sec);
    EXPECT_EQ(st.st_mtim.tv_nsec, times[1].tv_nsec);
    EXPECT_THAT(entryNames(folder), ElementsAre("Contacts.dat"));

    const fs::path empty = temp.writeFile(temp.driveC() / "empty.dat", "");
    replaceWithCopy(empty, target, kernel);
    EXPECT_EQ(temp.readFile(target), "");
}

TEST_F(SafeCopyTest, DiskFullInTheMiddleKeepsTheOldTarget) {
    const fs::path source = temp.writeFile(temp.driveC() / "source.dat", randomBytes(100000));
    DiskFullAfter full(4096);
    EXPECT_EQ(errorOf([&] { replaceWithCopy(source, target, full); }), err::kDiskFull);
    expectOldTargetAlone();
}

TEST_F(SafeCopyTest, VanishedSourceKeepsTheOldTarget) {
    EXPECT_EQ(errorOf([&] { replaceWithCopy(temp.driveC() / "gone.dat", target, kernel); }),
              err::kFileNotFound);
    expectOldTargetAlone();
}

TEST_F(SafeCopyTest, ReadOnlyTargetFails70EvenForRoot) {
    const fs::path source = temp.writeFile(temp.driveC() / "source.dat", "new");
    fs::permissions(target, fs::perms::owner_read | fs::perms::others_read);
    EXPECT_EQ(errorOf([&] { replaceWithCopy(source, target, kernel); }), err::kPermissionDenied);
    EXPECT_EQ(errorOf([&] { replaceWithBytes(target, "new", kernel); }), err::kPermissionDenied);
    expectOldTargetAlone();
}

TEST_F(SafeCopyTest, MissingTargetFolderFails76) {
    const fs::path source = temp.writeFile(temp.driveC() / "source.dat", "new");
    EXPECT_EQ(errorOf([&] { replaceWithCopy(source, temp.driveC() / "no" / "x.dat", kernel); }),
              err::kPathNotFound);
    EXPECT_EQ(errorOf([&] { replaceWithBytes(temp.driveC() / "no" / "x.dat", "new", kernel); }),
              err::kPathNotFound);
}

TEST_F(SafeCopyTest, UnreadableSourceFails70AndLeavesNothing) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to set up files of another user";
    temp.openToOtherUsers();
    const fs::path source = temp.writeFile(temp.driveC() / "private.dat", "secret");
    ::chmod(source.c_str(), 0600);
    fs::permissions(folder, fs::perms::all);
    EXPECT_EQ(testing::runAsOrdinaryUser([&] {
                  return errorOf([&] { replaceWithCopy(source, folder / "copy.dat", kernel); });
              }),
              err::kPermissionDenied);
    expectOldTargetAlone();
}

// Copies with the kernel, but another program creates the target's name meanwhile.
class TargetAppearsDuringCopy : public FileWrites {
public:
    TargetAppearsDuringCopy(testing::TempPrefix& temp, fs::path target)
        : temp_(temp), target_(std::move(target)) {}
    void copy(int from, int to, off_t size, Sha256& hasher) override {
        temp_.writeFile(target_, "written by someone else");
        FileWrites::copy(from, to, size, hasher);
    }

private:
    testing::TempPrefix& temp_;
    fs::path target_;
};

TEST_F(SafeCopyTest, AFailedNewFileLeavesNothingBehind) {
    const fs::path source = temp.writeFile(temp.driveC() / "source.dat", randomBytes(100000));
    DiskFullAfter full(4096);
    EXPECT_EQ(errorOf([&] { replaceWithCopy(source, folder / "New.dat", full); }), err::kDiskFull);
    expectOldTargetAlone();
}

TEST_F(SafeCopyTest, ANameTakenDuringTheCopyIsReplacedWhole) {
    const std::string content = randomBytes(50000);
    const fs::path source = temp.writeFile(temp.driveC() / "source.dat", content);
    TargetAppearsDuringCopy racer(temp, folder / "New.dat");
    replaceWithCopy(source, folder / "New.dat", racer);
    EXPECT_EQ(temp.readFile(folder / "New.dat"), content);
    EXPECT_THAT(entryNames(folder), ElementsAre("Contacts.dat", "New.dat"));
}

// A small file system of its own, so that "disk full" is the kernel's own answer. Mounting needs
// rights that not every machine gives; the tests skip where it is refused.
class SmallDiskTest : public ::testing::Test {
protected:
    testing::TempPrefix temp;
    fs::path disk = temp.root() / "small-disk";
    std::optional<testing::SmallFileSystem> small;

    void SetUp() override {
        fs::create_directories(disk);
        small.emplace(disk);
        if (!small->mounted())
            GTEST_SKIP() << testing::kCannotMount;
    }
};

TEST_F(SmallDiskTest, AFullDiskFails61AndKeepsTheOldTarget) {
    FileWrites kernel;
    const fs::path target = temp.writeFile(disk / "Contacts.dat", "the old contacts");
    const fs::path source = temp.writeFile(temp.driveC() / "big.dat", randomBytes(1024 * 1024));
    EXPECT_EQ(errorOf([&] { replaceWithCopy(source, target, kernel); }), err::kDiskFull);
    EXPECT_EQ(errorOf([&] { replaceWithBytes(target, randomBytes(1024 * 1024), kernel); }),
              err::kDiskFull);
    EXPECT_EQ(temp.readFile(target), "the old contacts");
    EXPECT_THAT(entryNames(disk), ElementsAre("Contacts.dat"));
}

TEST_F(SmallDiskTest, CopiesAcrossFileSystems) {
    FileWrites kernel;
    const std::string content = randomBytes(100 * 1024);
    const fs::path source = temp.writeFile(disk / "source.dat", content);
    const fs::path target = temp.driveC() / "copy.dat";
    replaceWithCopy(source, target, kernel);
    EXPECT_EQ(temp.readFile(target), content);
    replaceWithCopy(target, disk / "back.dat", kernel);
    EXPECT_EQ(temp.readFile(disk / "back.dat"), content);
}

}  // namespace
}  // namespace vellorin::platform
