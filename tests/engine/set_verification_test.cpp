// Checking a set against its checksum file on a real prefix: a byte flipped on the medium, a
// file gone, a file added, and folders left out of the check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/checksum_file.h"
#include "engine/file_names.h"
#include "engine/set_verification.h"
#include "platform/sha256.h"
#include "platform/wine/wine_file_system.h"
#include "temp_prefix.h"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;

using Paths = std::vector<std::string>;

class SetVerificationTest : public ::testing::Test {
protected:
    // A set whose checksum file lists four files in folders 1 and 3, all whole.
    SetVerificationTest() {
        set = prefix.addDrive('d') / "Vellorin";
        prefix.writeFile(set / kInformationFileName, "info");
        std::vector<ChecksumEntry> entries;
        for (const char* path : {"1/1234.dat", "1/1234.idx", "3/12345678/a.dat", "3/b.txt"}) {
            prefix.writeFile(set / path, std::string("bytes of ") + path);
            entries.push_back({path, platform::sha256Of(std::string("bytes of ") + path)});
        }
        prefix.writeFile(set / "3/.hidden", "never listed, never unlisted");
        writeChecksumFile(files, "D:\\Vellorin", entries);
    }

    SetVerification verify(const Paths& folders = {"1", "2", "3", "4", "5"}) {
        return verifySet(files, "D:\\Vellorin", folders);
    }

    TempPrefix prefix;
    platform::WineFileSystem files{prefix.prefix()};
    fs::path set;
};

TEST_F(SetVerificationTest, AWholeSetIsWhole) {
    const SetVerification result = verify();
    EXPECT_TRUE(result.whole());
    EXPECT_EQ(result.checked, 4u);
}

TEST_F(SetVerificationTest, NamesWhatIsDamagedMissingAndUnlisted) {
    std::string bytes = prefix.readFile(set / "1/1234.idx");
    bytes[3] ^= 0x01;  // one bit rotted on the stick
    prefix.writeFile(set / "1/1234.idx", bytes);
    fs::remove(set / "3/12345678/a.dat");
    prefix.writeFile(set / "3/12345678/new.dat", "added by hand");
    prefix.writeFile(set / "5/other.dat", "in a folder the checksums never listed");

    const SetVerification result = verify();
    EXPECT_FALSE(result.whole());
    EXPECT_EQ(result.damaged, Paths{"1\\1234.idx"});
    EXPECT_EQ(result.missing, Paths{"3\\12345678\\a.dat"});
    EXPECT_EQ(result.unlisted, (Paths{"3\\12345678\\new.dat", "5\\other.dat"}));
    EXPECT_EQ(result.checked, 2u);

    // Only the folders asked for are checked.
    const SetVerification contacts = verify({"1"});
    EXPECT_EQ(contacts.damaged, Paths{"1\\1234.idx"});
    EXPECT_TRUE(contacts.missing.empty());
    EXPECT_TRUE(contacts.unlisted.empty());
}

TEST_F(SetVerificationTest, ASetWhoseChecksumsAreNotCurrentIsNotVerifiedNorDamaged) {
    prefix.writeFile(set / "1/1234.dat", "changed by another installation");
    const fs::file_time_type later =
        fs::last_write_time(set / kChecksumFileName) + std::chrono::seconds(2);
    fs::last_write_time(set / kInformationFileName, later);
    const SetVerification outdated = verify();
    EXPECT_EQ(outdated.state, ChecksumState::Outdated);
    EXPECT_FALSE(outdated.verified());
    EXPECT_TRUE(outdated.damaged.empty());

    fs::remove(set / kChecksumFileName);
    EXPECT_EQ(verify().state, ChecksumState::Missing);
}

}  // namespace
}  // namespace vellorin::testing
