// The flush before a replacing rename is skipped only where the file system itself writes the
// data first: ext4 with its journal, in data=ordered or data=journal mode, with auto_da_alloc.
// The rule on the kernel's texts, then on real ext4 file systems mounted each way (where this
// machine lets the tests mount them).
#include "platform/wine/rename_durability.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ext4_mount.h"
#include "platform/wine/file_descriptor.h"
#include "platform/wine/safe_copy.h"
#include "temp_prefix.h"

namespace vellorin::platform {
namespace {

namespace fs = std::filesystem;

TEST(RenameDurabilityTest, OnlyAJournalInOrderedModeWithAutoDaAllocOrdersTheData) {
    const std::string ordered = "rw\nbsddf\ndata=ordered\nauto_da_alloc\nbarrier\n";
    const struct {
        const char* journalTask;
        std::string options;
        bool orders;
    } cases[] = {
        {"4898\n", ordered, true},
        {"4898\n", "rw\ndata=journal\n", true},
        {"<none>\n", "rw\nauto_da_alloc\n", false},  // no journal: no data mode at all
        {"<none>\n", ordered, false},
        {"", ordered, false},
        {"4898\n", "rw\ndata=writeback\nauto_da_alloc\n", false},
        {"4898\n", "rw\ndata=ordered\nnoauto_da_alloc\n", false},
        {"4898\n", "rw\nauto_da_alloc\n", false},  // a mode the kernel does not name
        {"4898", "rw,data=ordered,auto_da_alloc", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ext4OrdersReplacingRenames(c.journalTask, c.options), c.orders)
            << c.journalTask << " / " << c.options;
}

// Counts the flushes of one file.
class CountingWrites : public FileWrites {
public:
    void flushFile(int fd) override {
        ++fileFlushes;
        FileWrites::flushFile(fd);
    }
    int fileFlushes = 0;
};

using testing::Ext4Mount;

TEST(RenameDurabilityTest, RealExt4FileSystemsAreJudgedByHowTheyAreMounted) {
    if (::geteuid() != 0 || std::system("command -v mkfs.ext4 >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs root and mkfs.ext4 to mount test file systems";
    const struct {
        const char* mkfs;
        const char* mount;
        bool orders;
    } cases[] = {
        {"", "", true},
        {"", "data=journal", true},
        {"", "data=writeback", false},
        {"", "noauto_da_alloc", false},
        {"-O ^has_journal", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("mkfs ") + c.mkfs + ", mount " + c.mount);
        testing::TempPrefix temp;
        const Ext4Mount ext4(temp.root(), c.mkfs, c.mount);
        if (!ext4.mounted())
            GTEST_SKIP() << "cannot mount a loop device here";
        const FileDescriptor folder(::open(ext4.folder().c_str(), O_RDONLY | O_DIRECTORY));
        EXPECT_EQ(ordersReplacingRenames(folder.get()), c.orders);

        // A replacing write flushes its data exactly where the file system does not order it;
        // a new file never does (the operation's one flush covers it).
        CountingWrites writes;
        replaceWithBytes(ext4.folder() / "fresh.dat", "new content", writes);
        EXPECT_EQ(writes.fileFlushes, 0);
        temp.writeFile(ext4.folder() / "old.dat", "old content");
        replaceWithBytes(ext4.folder() / "old.dat", "new content", writes);
        EXPECT_EQ(writes.fileFlushes, c.orders ? 0 : 1);
        EXPECT_EQ(temp.readFile(ext4.folder() / "old.dat"), "new content");
    }
}

TEST(RenameDurabilityTest, OtherFileSystemsNeedTheFlush) {
    testing::TempPrefix temp;
    const fs::path disk = temp.root() / "tmpfs";
    fs::create_directories(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    const FileDescriptor folder(::open(disk.c_str(), O_RDONLY | O_DIRECTORY));
    EXPECT_FALSE(ordersReplacingRenames(folder.get()));
    ::umount2(disk.c_str(), MNT_DETACH);
}

}  // namespace
}  // namespace vellorin::platform
