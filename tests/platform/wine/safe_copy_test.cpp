/*
 * Checks that replacing a file is all or nothing: afterwards the target holds either the complete
 * new content or its old content, and no temporary file stays beside it. The tests hand different
 * FileWrites objects to a WineFileSystem, so that a full disk or a competing program strikes
 * during the copying of the bytes. SafeCopyTest puts an old target on drive C before each test;
 * SmallDiskTest mounts a small file system to get a real full disk. The same failures are also
 * tried through replaceWithBytes, which takes its content from memory instead of a source file.
 */
#include "platform/wine/safe_copy.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "file_test_helpers.h"
#include "ordinary_user.h"
#include "platform/runtime_error.h"
#include "platform/wine/wine_file_system.h"
#include "small_file_system.h"
#include "temp_prefix.h"

namespace vellorin::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The seed is fixed, so every call yields the same sequence: a failure can be repeated, and a
// shorter result is a prefix of a longer one.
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
        // Real bytes go into the destination before the failure, so there is a partly written file
        // to clean up. Reading at offset 0 leaves the position of `from` alone.
        const ssize_t n = ::pread(from, buffer.data(), buffer.size(), 0);
        if (n > 0 && ::write(to, buffer.data(), static_cast<std::size_t>(n)) != n)
            throwFromErrno(errno);
        throwFromErrno(ENOSPC);
    }

private:
    std::size_t bytes_;
};

// Each file is copied as CopyFile copies it: through a folder copy, its writing steps `writes`.
class SafeCopyTest : public ::testing::Test {
protected:
    testing::TempPrefix temp;
    FileWrites kernel;
    fs::path folder = temp.driveC() / "target";
    fs::path target = folder / "Contacts.dat";
    fs::path sources = temp.driveC() / "source";

    void SetUp() override { temp.writeFile(target, "the old contacts"); }
    // The listing must match exactly, so a temporary file left in the folder fails the check just
    // as a changed target does.
    void expectOldTargetAlone() {
        EXPECT_EQ(temp.readFile(target), "the old contacts");
        EXPECT_THAT(entryNames(folder), ElementsAre("Contacts.dat"));
    }
    // Copies C:\source\`name` into `into` (C:\target unless given).
    void copy(const std::string& name, FileWrites& writes, std::string_view into = "C:\\target",
              const std::function<void()>& beforeCopy = {}) {
        // The deleter does nothing because `writes` belongs to the caller, often as a local
        // variable; an ordinary shared_ptr would delete it.
        WineFileSystem files(temp.prefix(),
                             std::shared_ptr<FileWrites>(&writes, [](FileWrites*) {}));
        copyOneFile(files, "C:\\source", name, into, beforeCopy);
    }
};

TEST_F(SafeCopyTest, CopyIsExactAndKeepsModeAndTimes) {
    // The extra 17 bytes make the size 3145745, so copying in power-of-two blocks has to end with
    // a partial block.
    const std::string content = randomBytes(3 * 1024 * 1024 + 17);
    const fs::path source = temp.writeFile(sources / "Contacts.dat", content);
    ::chmod(source.c_str(), 0640);
    // The first entry is the access time, the second the modification time. Only the second is
    // compared below, and its nanoseconds are not zero, so a copy that kept whole seconds only
    // would fail.
    const struct timespec times[2] = {{1000000000, 123456789}, {946684800, 987654321}};
    ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), times, 0), 0);

    copy("Contacts.dat", kernel);

    EXPECT_EQ(temp.readFile(target), content);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(st.st_mtim.tv_sec, times[1].tv_sec);
    EXPECT_EQ(st.st_mtim.tv_nsec, times[1].tv_nsec);
    EXPECT_THAT(entryNames(folder), ElementsAre("Contacts.dat"));

    // An empty source must still replace the target; nothing of the three megabytes copied before
    // may remain.
    temp.writeFile(sources / "Contacts.dat", "");
    copy("Contacts.dat", kernel);
    EXPECT_EQ(temp.readFile(target), "");
}

TEST_F(SafeCopyTest, DiskFullInTheMiddleKeepsTheOldTarget) {
    temp.writeFile(sources / "Contacts.dat", randomBytes(100000));
    DiskFullAfter full(4096);
    EXPECT_EQ(errorOf([&] { copy("Contacts.dat", full); }), err::kDiskFull);
    expectOldTargetAlone();
}

TEST_F(SafeCopyTest, VanishedSourceKeepsTheOldTarget) {
    // The source exists when the copy is requested, and the hook deletes it before its bytes are
    // copied.
    const fs::path source = temp.writeFile(sources / "Contacts.dat", "new");
    EXPECT_EQ(
        errorOf([&] { copy("Contacts.dat", kernel, "C:\\target", [&] { fs::remove(source); }); }),
        err::kFileNotFound);
    expectOldTargetAlone();
}

TEST_F(SafeCopyTest, ReadOnlyTargetFails70EvenForRoot) {
    temp.writeFile(sources / "Contacts.dat", "new");
    // No write bit is left, yet the kernel lets root write regardless of the bits. The refusal
    // must therefore come from the program's own look at the mode.
    fs::permissions(target, fs::perms::owner_read | fs::perms::others_read);
    EXPECT_EQ(errorOf([&] { copy("Contacts.dat", kernel); }), err::kPermissionDenied);
    EXPECT_EQ(errorOf([&] { replaceWithBytes(target, "new", kernel); }), err::kPermissionDenied);
    expectOldTargetAlone();
}

TEST_F(SafeCopyTest, MissingTargetFolderFails76) {
    temp.writeFile(sources / "x.dat", "new");
    EXPECT_EQ(errorOf([&] { copy("x.dat", kernel, "C:\\no"); }), err::kPathNotFound);
    EXPECT_EQ(errorOf([&] { replaceWithBytes(temp.driveC() / "no" / "x.dat", "new", kernel); }),
              err::kPathNotFound);
}

TEST_F(SafeCopyTest, UnreadableSourceFails70AndLeavesNothing) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to set up files of another user";
    // The prefix must be reachable for the other user, or the copy would fail before it got to the
    // private file.
    temp.openToOtherUsers();
    const fs::path source = temp.writeFile(sources / "private.dat", "secret");
    ::chmod(source.c_str(), 0600);
    // With the target folder open to everybody, only the source's mode 0600 can cause the refusal.
    fs::permissions(folder, fs::perms::all);
    EXPECT_EQ(
        testing::runAsOrdinaryUser([&] { return errorOf([&] { copy("private.dat", kernel); }); }),
        err::kPermissionDenied);
    expectOldTargetAlone();
}

// Copies with the kernel, but another program creates the target's name meanwhile.
class TargetAppearsDuringCopy : public FileWrites {
public:
    TargetAppearsDuringCopy(testing::TempPrefix& temp, fs::path target)
        : temp_(temp), target_(std::move(target)) {}
    void copy(int from, int to, off_t size, Sha256& hasher) override {
        // The name is taken before the first byte is copied, so a check made earlier that the
        // target is missing no longer holds when the copy is put in place.
        temp_.writeFile(target_, "written by someone else");
        FileWrites::copy(from, to, size, hasher);
    }

private:
    testing::TempPrefix& temp_;
    fs::path target_;
};

TEST_F(SafeCopyTest, AFailedNewFileLeavesNothingBehind) {
    temp.writeFile(sources / "New.dat", randomBytes(100000));
    DiskFullAfter full(4096);
    // This time no target existed: the single entry expected below shows that neither New.dat nor
    // a temporary file was left.
    EXPECT_EQ(errorOf([&] { copy("New.dat", full); }), err::kDiskFull);
    expectOldTargetAlone();
}

TEST_F(SafeCopyTest, ANameTakenDuringTheCopyIsReplacedWhole) {
    const std::string content = randomBytes(50000);
    temp.writeFile(sources / "New.dat", content);
    TargetAppearsDuringCopy racer(temp, folder / "New.dat");
    copy("New.dat", racer);
    EXPECT_EQ(temp.readFile(folder / "New.dat"), content);
    EXPECT_THAT(entryNames(folder), ElementsAre("Contacts.dat", "New.dat"));
}

// A small file system of its own (drive E:), so that "disk full" is the kernel's own answer.
// Mounting needs rights that not every machine gives; the tests skip where it is refused.
class SmallDiskTest : public ::testing::Test {
protected:
    testing::TempPrefix temp;
    fs::path disk = temp.addDrive('e');
    // Optional because mounting waits for SetUp, where a test can still be skipped. Declared after
    // `temp`, it is destroyed first, while the prefix folder still exists.
    std::optional<testing::SmallFileSystem> small;
    FileWrites kernel;
    WineFileSystem files{temp.prefix()};

    void SetUp() override {
        small.emplace(disk);
        if (!small->mounted())
            GTEST_SKIP() << testing::kCannotMount;
    }
};

TEST_F(SmallDiskTest, AFullDiskFails61AndKeepsTheOldTarget) {
    const fs::path target = temp.writeFile(disk / "Contacts.dat", "the old contacts");
    // One MiB has to be more than the small disk can hold; a larger disk would need a larger
    // source here.
    temp.writeFile(temp.driveC() / "Big" / "Contacts.dat", randomBytes(1024 * 1024));
    EXPECT_EQ(errorOf([&] { copyOneFile(files, "C:\\Big", "Contacts.dat", "E:\\"); }),
              err::kDiskFull);
    EXPECT_EQ(errorOf([&] { replaceWithBytes(target, randomBytes(1024 * 1024), kernel); }),
              err::kDiskFull);
    EXPECT_EQ(temp.readFile(target), "the old contacts");
    EXPECT_THAT(entryNames(disk), ElementsAre("Contacts.dat"));
}

TEST_F(SmallDiskTest, CopiesAcrossFileSystems) {
    const std::string content = randomBytes(100 * 1024);
    temp.writeFile(disk / "Source" / "copy.dat", content);
    fs::create_directories(temp.driveC() / "Copies");
    // A rename cannot cross file systems, so these copies work only if the bytes are written on
    // the target's side. Both directions are tried.
    copyOneFile(files, "E:\\Source", "copy.dat", "C:\\Copies");
    EXPECT_EQ(temp.readFile(temp.driveC() / "Copies" / "copy.dat"), content);
    copyOneFile(files, "C:\\Copies", "copy.dat", "E:\\");
    EXPECT_EQ(temp.readFile(disk / "copy.dat"), content);
}

}  // namespace
}  // namespace vellorin::platform
