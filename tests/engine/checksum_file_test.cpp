// The checksum file of a set: its lines as GNU sha256sum writes and reads them, and whether a
// set's checksums are current. Real sha256sum checks a file the program wrote.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "engine/checksum_file.h"
#include "engine/file_names.h"
#include "platform/sha256.h"
#include "platform/wine/wine_file_system.h"
#include "temp_prefix.h"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;

// SHA-256 of "abc", from FIPS 180-2.
constexpr const char* kAbcDigest =
    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

TEST(Sha256, GivesTheStandardDigestAndReadsItsOwnHex) {
    const platform::Sha256Digest abc = platform::sha256Of("abc");
    EXPECT_EQ(platform::hexOf(abc), kAbcDigest);
    EXPECT_EQ(platform::digestFromHex(kAbcDigest), abc);
    EXPECT_FALSE(platform::digestFromHex(std::string(kAbcDigest).substr(1)));
    EXPECT_FALSE(platform::digestFromHex(std::string(63, 'a') + "g"));

    platform::Sha256 parts;
    parts.add("a");
    parts.add("bc");
    EXPECT_EQ(parts.finish(), abc);
}

struct LineCase {
    const char* path;
    const char* line;  // after the 64 digits
};

// Names as sha256sum escapes them: a backslash, a line feed or a carriage return puts a
// backslash at the start of the line.
const LineCase kLines[] = {
    {"3/12345678/history.dat", "  3/12345678/history.dat\n"},
    {"2/with space.txt", "  2/with space.txt\n"},
    {"1/a\\b", "  1/a\\\\b\n"},
    {"1/two\nlines", "  1/two\\nlines\n"},
    {"1/carriage\rreturn", "  1/carriage\\rreturn\n"},
};

TEST(ChecksumFile, WritesAndReadsNamesAsSha256sumEscapesThem) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.line);
        const std::vector<ChecksumEntry> entries{{c.path, platform::sha256Of("abc")}};
        const std::string text = checksumFileText(entries);
        const bool escaped = std::string(c.path).find_first_of("\\\n\r") != std::string::npos;
        EXPECT_EQ(text, std::string(escaped ? "\\" : "") + kAbcDigest + c.line);

        const ChecksumList read = parseChecksumFile(text);
        ASSERT_EQ(read.entries.size(), 1u);
        EXPECT_EQ(read.entries[0].path, c.path);
        EXPECT_EQ(read.entries[0].digest, platform::sha256Of("abc"));
        EXPECT_EQ(read.malformedLines, 0u);
    }
}

TEST(ChecksumFile, CountsLinesOfAnotherFormatAndReadsTheBinaryForm) {
    const std::string digest = kAbcDigest;
    const ChecksumList read =
        parseChecksumFile("\n" + digest + " *1/binary.dat\n" +   // sha256sum -b
                          "SHA256 (1/x) = " + digest + "\n" +    // BSD style: not ours
                          digest.substr(2) + "  1/short\n" +     // too few digits
                          "\\" + digest + "  1/bad\\escape\n" +  // an escape sha256sum never writes
                          digest + "  \n" +                      // no name
                          digest + "  1/last without line feed");
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[0].path, "1/binary.dat");
    EXPECT_EQ(read.entries[1].path, "1/last without line feed");
    EXPECT_EQ(read.malformedLines, 4u);
}

class SetChecksumsTest : public ::testing::Test {
protected:
    SetChecksumsTest() { set = prefix.addDrive('d') / "Vellorin"; }

    void setTime(const fs::path& file, std::time_t seconds) {
        const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    }

    TempPrefix prefix;
    platform::WineFileSystem files{prefix.prefix()};
    fs::path set;
};

// Files of the odd names sha256sum must escape, written by the program's checksum file and
// checked by the real sha256sum in the set folder.
TEST_F(SetChecksumsTest, RealSha256sumChecksTheWrittenFile) {
    const std::vector<std::string> paths = {"1/1234.dat", "3/12345678/deep/history.dat",
                                            "2/back\\slash", "2/line\nfeed", "2/\xc3\xa9t\xc3\xa9"};
    std::vector<ChecksumEntry> entries;
    for (const std::string& path : paths) {
        prefix.writeFile(set / path, "content of " + path);
        entries.push_back({path, platform::sha256Of("content of " + path)});
    }
    writeChecksumFile(files, "D:\\Vellorin", entries);

    const std::string check = "cd '" + set.string() + "' && sha256sum --quiet --strict -c " +
                              kChecksumFileName + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(check.c_str()), 0);
    prefix.writeFile(set / "3/12345678/deep/history.dat", "Content of 3/12345678/deep/history.dat");
    EXPECT_NE(std::system(check.c_str()), 0);
}

TEST_F(SetChecksumsTest, ASetIsVerifiedOnlyWhileItsInformationFileIsNotNewer) {
    prefix.writeFile(set / kInformationFileName, "info");
    EXPECT_EQ(readSetChecksums(files, "D:\\Vellorin").state, ChecksumState::Missing);

    writeChecksumFile(files, "D:\\Vellorin", {{"1/a.dat", platform::sha256Of("a")}});
    setTime(set / kInformationFileName, 1'000'000);
    setTime(set / kChecksumFileName, 1'000'000);
    const SetChecksums current = readSetChecksums(files, "D:\\Vellorin");
    EXPECT_EQ(current.state, ChecksumState::Current);
    ASSERT_EQ(current.list.entries.size(), 1u);
    EXPECT_EQ(current.list.entries[0].path, "1/a.dat");

    // Another installation backed up into the set later and left the checksums alone.
    setTime(set / kInformationFileName, 1'000'001);
    const SetChecksums outdated = readSetChecksums(files, "D:\\Vellorin");
    EXPECT_EQ(outdated.state, ChecksumState::Outdated);
    EXPECT_TRUE(outdated.list.entries.empty());
}

}  // namespace
}  // namespace vellorin::testing
