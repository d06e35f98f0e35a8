// `vellorin verify` and the dry runs of backup and restore through the real program: a set read
// back against a checksum file that sha256sum wrote, each kind of fault named, the comparison
// with the ICQ folder, and dry runs that say what would happen and write nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/wine/registry/wine_registry.h"
#include "program_run.h"
#include "registry_values.h"
#include "temp_prefix.h"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh Wine prefix holding a small ICQ folder, and runs the real program on it
// through program(). A test first backs up to C:\, which makes the set C:\Vellorin, then changes
// files on the ICQ side or in the set and compares the exit status and the printed text. Expected
// texts give Windows paths, while the tests edit the same files through host paths, icq and set.
class ProgramVerify : public ::testing::Test {
protected:
    ProgramVerify() {
        prefix.writeFile(icq / "Icq.exe", "MZ");
        prefix.writeFile(icq / "Db99b" / "12345678.dat", "contacts");
        prefix.writeFile(icq / "Db99b" / "12345678.idx", "index");
        prefix.writeFile(icq / "Bookmark" / "links.htm", "<a href=x>x</a>");
        // No test names the ICQ folder on the command line. This App Paths value tells the program
        // of it, so C:\ICQ has to stay the same folder as icq.
        platform::WineRegistry registry(prefix.prefix());
        writeRegistryString(registry,
                            "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ICQ.exe",
                            "Path", "C:\\ICQ");
    }

    ProgramRun program(QStringList arguments) {
        // Prepending works backwards: the root goes in first, then the option before it, so
        // {"verify"} runs as --prefix ROOT verify.
        arguments.prepend(QString::fromStdString(prefix.root()));
        arguments.prepend("--prefix");
        return runProgram(arguments);
    }

    // The set's checksum file as GNU sha256sum writes it for every file of its numbered folders.
    void writeChecksums() {
        // The cd makes the listed names relative to the set, such as 5/12345678.dat. Numbered
        // folders the set lacks make find complain, which is discarded, and the status tested is
        // that of xargs, the last in the pipe. As xargs splits at blanks and line ends, call this
        // before a file with such a name is added.
        const std::string command = "cd '" + set.string() +
                                    "' && find 1 2 3 4 5 -type f 2>/dev/null | sort | xargs "
                                    "sha256sum > Vellorin.sha256";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // Every file of the prefix, system.reg included, with its bytes.
    std::map<std::string, std::string> everything() const {
        std::map<std::string, std::string> files;
        // Only regular files are recorded, by path and content: a folder made empty or a file
        // rewritten with the same bytes doesn't show in a comparison.
        for (const auto& entry : fs::recursive_directory_iterator(prefix.root()))
            if (entry.is_regular_file())
                files[entry.path().string()] = prefix.readFile(entry.path());
        return files;
    }

    // Stays ahead of icq and set, whose initialisers call it: members are initialised in the order
    // they are declared.
    TempPrefix prefix;
    fs::path icq = prefix.driveC() / "ICQ";
    fs::path set = prefix.driveC() / "Vellorin";
    // Matches what the constructor lays out: contacts of release 99b in Db99b and bookmarks, but
    // no Uin folder.
    QStringList all{"--items", "contacts,bookmarks", "--release", "99b"};
};

TEST_F(ProgramVerify, ASetIsReadBackAgainstItsChecksumsAndEachFaultIsNamed) {
    ASSERT_EQ(program(QStringList{"backup", "--to", "C:\\"} + all).exitCode, 0);
    // The backup wrote a checksum file of its own. Removing it gives the unverifiable case first,
    // and then leaves the place to the one sha256sum writes.
    fs::remove(set / "Vellorin.sha256");
    const ProgramRun unverified = program({"verify", "--from", "C:\\Vellorin"});
    EXPECT_EQ(unverified.exitCode, 1);
    EXPECT_EQ(unverified.err,
              "vellorin: C:\\Vellorin could not be verified: it has no checksum file (it was made "
              "by an older version).\nvellorin: C:\\Vellorin is not whole.\n");

    writeChecksums();
    const ProgramRun whole = program({"verify", "--from", "C:\\Vellorin"});
    EXPECT_EQ(whole.exitCode, 0) << whole.err;
    EXPECT_EQ(whole.out, "");
    EXPECT_EQ(whole.err, "vellorin: C:\\Vellorin is whole: every file matches its checksum.\n");

    // One byte rots, one file goes, one appears.
    prefix.writeFile(set / "5" / "12345678.dat", "contactz");
    fs::remove(set / "2" / "links.htm");
    // The line end in this name has to be printed as the two characters \n, or one finding would
    // take two lines of the output.
    prefix.writeFile(set / "5" / "extra\nline.dat", "not listed");
    const ProgramRun damaged = program({"verify", "--from", "C:\\Vellorin"});
    EXPECT_EQ(damaged.exitCode, 1);
    // The damaged file still has its eight bytes, contacts against contactz, so its size can't
    // give it away, only its checksum.
    EXPECT_EQ(damaged.out,
              "damaged  5\\12345678.dat\nmissing  2\\links.htm\nunlisted  5\\extra\\nline.dat\n");
    EXPECT_EQ(damaged.err, "vellorin: C:\\Vellorin is not whole.\n");
    // Only the bookmarks' folder, then.
    const ProgramRun bookmarks =
        program({"verify", "--from", "C:\\Vellorin", "--items", "bookmarks"});
    // Folder 5 is still damaged and has its unlisted file, yet neither is named: --items narrows
    // the check to folder 2, and the file missing there is enough for status 1.
    EXPECT_EQ(bookmarks.exitCode, 1);
    EXPECT_EQ(bookmarks.out, "missing  2\\links.htm\n");

    // Status 3 tells a folder that is no set at all from a set with faults, which gives 1.
    const ProgramRun notASet = program({"verify", "--from", "C:\\ICQ"});
    EXPECT_EQ(notASet.exitCode, 3);
    EXPECT_EQ(notASet.err, "vellorin: C:\\ICQ is no back up set: it holds no Vellorin.txt.\n");
}

// A set from a version that wrote no checksum file still restores, and says it was not checked.
TEST_F(ProgramVerify, ASetWithoutChecksumsRestoresAndSaysItWasNotChecked) {
    ASSERT_EQ(program(QStringList{"backup", "--to", "C:\\"} + all).exitCode, 0);
    fs::remove(set / "Vellorin.sha256");
    // Makes the restore visible: the content has to go from lost back to contacts.
    prefix.writeFile(icq / "Db99b" / "12345678.dat", "lost");
    const ProgramRun restore =
        program(QStringList{"restore", "--from", "C:\\Vellorin", "--yes"} + all);
    EXPECT_EQ(restore.exitCode, 0) << restore.err;
    EXPECT_TRUE(restore.err.ends_with(
        "vellorin: C:\\Vellorin could not be verified: it has no current checksum file, so the "
        "restored files were not checked against one.\n"))
        << restore.err;
    EXPECT_EQ(prefix.readFile(icq / "Db99b" / "12345678.dat"), "contacts");
}

TEST_F(ProgramVerify, AgainstTheIcqFolderItSaysWhatDiffersAndWhatIsNewerThere) {
    ASSERT_EQ(program(QStringList{"backup", "--to", "C:\\"} + all).exitCode, 0);
    writeChecksums();
    prefix.writeFile(icq / "Db99b" / "12345678.dat", "contacts, and a new friend");
    // Setting the time an hour past the set's copy keeps "newer" independent of how quickly the
    // test runs and how finely the file system records times.
    fs::last_write_time(icq / "Db99b" / "12345678.dat",
                        fs::last_write_time(set / "5" / "12345678.dat") + std::chrono::hours(1));
    prefix.writeFile(icq / "Bookmark" / "new.htm", "new");
    const ProgramRun compared = program({"verify", "--from", "C:\\Vellorin", "--against-icq"});
    EXPECT_EQ(compared.exitCode, 0) << compared.err;  // the set itself is whole
    // The index and links.htm are the same on both sides and get no line.
    EXPECT_EQ(compared.out,
              "differs, newer in the ICQ folder  Db99b\\12345678.dat\n"
              "only in the ICQ folder  Bookmark\\new.htm\n");
}

TEST_F(ProgramVerify, DryRunsSayWhatWouldHappenAndWriteNothing) {
    ASSERT_EQ(program(QStringList{"backup", "--to", "C:\\"} + all).exitCode, 0);
    prefix.writeFile(icq / "Db99b" / "12345678.dat", "changed");
    fs::last_write_time(icq / "Db99b" / "12345678.dat",
                        fs::last_write_time(set / "5" / "12345678.dat") + std::chrono::hours(1));
    prefix.writeFile(icq / "Bookmark" / "new.htm", "new");
    // With this, each file has its own case: the contacts are changed and newer, links.htm is
    // untouched, new.htm is only in the ICQ folder and the index only in the set.
    fs::remove(icq / "Db99b" / "12345678.idx");
    // Taken after the last edit, so that any difference at the end comes from the dry runs.
    const auto before = everything();

    const ProgramRun backup = program(QStringList{"backup", "--to", "C:\\", "--dry-run"} + all);
    EXPECT_EQ(backup.exitCode, 0) << backup.err;
    // A file only the set has is left there, not deleted, and the unchanged links.htm still counts
    // as a replacement.
    EXPECT_EQ(backup.out,
              "replace  Db99b\\12345678.dat  (newer in the ICQ folder)\n"
              "leave  Db99b\\12345678.idx\n"
              "replace  Bookmark\\links.htm\n"
              "make  Bookmark\\new.htm\n");
    // The newer file is counted twice, once among the two to replace and once by itself, so the
    // numbers add up to more than the four files listed.
    EXPECT_EQ(backup.err,
              "vellorin: Dry run, nothing was written. Files to make in C:\\Vellorin: 1, to "
              "replace: 2, to leave as they are: 1; newer in the ICQ folder than in the set: 1.\n");

    const ProgramRun restore =
        program(QStringList{"restore", "--from", "C:\\Vellorin", "--dry-run"} + all);
    EXPECT_EQ(restore.exitCode, 0) << restore.err;
    // The mirror of the backup's list: the index is now made and new.htm left.
    EXPECT_EQ(restore.out,
              "replace  Db99b\\12345678.dat  (newer in the ICQ folder than in the set)\n"
              "make  Db99b\\12345678.idx\n"
              "replace  Bookmark\\links.htm\n"
              "leave  Bookmark\\new.htm\n");

    // A release without --items selects nothing, and a dry run is refused for that with status 3.
    const ProgramRun refused =
        program({"restore", "--from", "C:\\Vellorin", "--dry-run", "--release", "99b"});
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_EQ(refused.err, "vellorin: Would not start: nothing is selected (--items).\n");
    EXPECT_EQ(everything(), before);
}

}  // namespace
}  // namespace vellorin::testing
