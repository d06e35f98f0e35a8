// The backup and the restore run from the command line on a real temporary prefix: the set made
// and restored byte for byte, every box of the window's engine printed as one line, the exit
// status of each way an operation ends, the confirmation, the progress line and Ctrl+C.
#include "cli/console_operation.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_host.h"
#include "cli/progress_line.h"
#include "fake_wine_server.h"
#include "platform/runtime_error.h"
#include "platform/wine/registry/wine_program_activity.h"
#include "platform/wine/registry/wine_registry.h"
#include "platform/wine/system_user_account.h"
#include "platform/wine/wine_file_system.h"
#include "recording_shell.h"
#include "temp_prefix.h"
#include "watched_folder_copy.h"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIcqKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ICQ.exe";
// The installation folder as a Windows path, which is the form App Paths holds. The tests reach
// the same folder on the host through files.hostPath.
constexpr const char* kIcq = "C:\\Program Files\\ICQ";

// The lines of the engine's boxes, as the window's engine tests know their texts.
const std::string kIcqNotFound =
    "ICQ not found!: The specified path for ICQ is not correct. You must specify the right path "
    "for ICQ.";
const std::string kSetNotFound =
    "ICQ back up not found!: The specified path for ICQ back up is not correct. You must specify "
    "the right path for your ICQ back up.";
const std::string kNothingToBackUp =
    "Tarnwick Vellorin v3.5: You haven't selected anything to back up!";
const std::string kNothingToRestore =
    "Tarnwick Vellorin v3.5: You haven't selected anything to restore!";
const std::string kNoRelease =
    "Tarnwick Vellorin v3.5: You must select what version of ICQ you are using!";
// Printed by a restore that gets as far as asking, with --yes too: the option answers the question
// but does not keep the box from appearing.
const std::string kConfirmation =
    "IMPORTANT!: Before restoring make sure that ICQ and NetDetect Agent are closed. To close "
    "NetDetect Agent hit CTRL+ALT+DELETE only once. Highlight Ndetect and click ''End task''. "
    "Click ''OK'' to continue or click ''Cancel'' to abort restoring.";
const std::string kCouldNotFindIcq =
    "Couldn't find ICQ: Sorry - unable to locate your ICQ folder. You have to do this manually.";
const std::string kNotConfirmed =
    "Not confirmed: standard input is not a terminal; give --yes to answer OK.";

// The real file system, which a test can make fail one file, fail the flush, or watch copies.
class FaultyFileSystem : public WatchedFileSystem {
public:
    using WatchedFileSystem::WatchedFileSystem;
    // The name is compared with the last part of the path, its backslash included: "Bookmark.idx"
    // matches "...\Bookmark.idx" but not "...\OldBookmark.idx". An empty name has to be tested
    // for, because it stands for "no file fails". The error thrown here is the one the boxes show
    // as "Permission denied".
    void beforeFileCopy(const std::string& file) override {
        if (!failingName.empty() && file.ends_with("\\" + failingName))
            throw platform::RuntimeError(platform::err::kPermissionDenied);
    }
    // Calling an empty std::function throws, so a test that sets no hook needs the check.
    void fileCopied(const std::string&) override {
        if (afterCopy)
            afterCopy();
    }
    // The hook runs first, then the chosen failure, then the real flush. A test can thus note a
    // signal at the moment the flush begins and still have the flush carried out.
    void flushToDisk(std::string_view path) override {
        if (beforeFlush)
            beforeFlush();
        if (failFlush)
            throw platform::RuntimeError(platform::err::kDeviceIo);
        WineFileSystem::flushToDisk(path);
    }
    // A bare file name without its folder. It stays set from one run to the next until a test
    // changes or clears it.
    std::string failingName;
    bool failFlush = false;
    std::function<void()> afterCopy;  // may run on a copying thread
    std::function<void()> beforeFlush;
};

// What one run left behind. `lines` is `err` cut at each line feed. The carriage return with which
// the progress line redraws itself makes no cut, so the test of a drawn run searches `err`
// instead.
struct Result {
    int exitCode;
    std::vector<std::string> lines;  // standard error, line by line
    std::string err;
    std::string out;
};

// Each test gets a fresh prefix, file system, registry and stop flag, and drives the operation
// through `run`. Several runs in one test share them, so a set made by the first run is there for
// the second, and a signal noted in `stop` stays noted.
class ConsoleOperationTest : public ::testing::Test {
protected:
    // The folder is made as "Backups", while one test names it "d:\backups": Windows paths must
    // find it whatever the case of their letters.
    ConsoleOperationTest() {
        prefix.addDrive('d');
        fs::create_directories(prefix.root() / "drive_d" / "Backups");
    }

    // An ICQ installation with two files in each data folder (one of them binary) and a hidden
    // file that no copy takes along; registered in App Paths when `registered`.
    void installIcq(bool registered = true) {
        const fs::path root = files.hostPath(kIcq);
        prefix.writeFile(root / "Icq.exe", "MZ");
        for (const char* folder : {"Db", "NewDB", "Db99b", "Bookmark", "Uin"}) {
            std::string binary(4096, '\0');
            // 7 and 256 have no common factor, so the 4096 bytes run through all 256 values 16
            // times, zero bytes and line ends among them; a copy that stopped at a zero or
            // converted line ends would show. "Uin" starts at 85, 92, 99. Db and Db99b share their
            // first letter and so these bytes, and their .idx files tell them apart.
            for (std::size_t i = 0; i < binary.size(); ++i)
                binary[i] = char(i * 7 + folder[0]);
            prefix.writeFile(root / folder / "12345678.dat", binary);
            prefix.writeFile(root / folder / (std::string(folder) + ".idx"), folder);
            prefix.writeFile(root / folder / ".hidden", "not copied");
        }
        if (registered)
            writePath(kIcqKey, kIcq);
    }

    // Writes the "Path" value as a Windows installer would. The length handed over is one more
    // than the text's, because a REG_SZ value counts its closing zero. A failed ASSERT leaves this
    // function alone, not the test that called it.
    void writePath(const char* key, const std::string& text) {
        platform::HKEY handle{};
        ASSERT_EQ(registry.RegCreateKeyA(platform::HKEY_LOCAL_MACHINE, key, &handle), 0);
        ASSERT_EQ(registry.RegSetValueExA(handle, "Path", 0, platform::REG_SZ,
                                          reinterpret_cast<const platform::BYTE*>(text.c_str()),
                                          platform::DWORD(text.size() + 1)),
                  0);
        registry.RegCloseKey(handle);
    }

    // Runs a command as a shell would give it, through the real parser, but on streams in memory.
    // Both terminal flags are off by default, as for a nightly job: no question can be answered
    // and no progress is drawn. The prefix comes from the fixture's `platform`, not from a
    // --prefix option.
    Result run(std::vector<std::string> arguments, bool inIsTerminal = false,
               bool errIsTerminal = false, const std::string& input = {}) {
        arguments.insert(arguments.begin(), "vellorin");
        const cli::ParsedCommandLine parsed = cli::parseCommandLine(arguments);
        EXPECT_TRUE(parsed.commandLine) << parsed.error;
        std::istringstream in(input);
        std::ostringstream err;
        std::ostringstream out;
        const int exitCode =
            cli::runOperation(parsed.commandLine.value_or(cli::CommandLine{}), platform,
                              {in, err, inIsTerminal, errIsTerminal, out}, stop);
        Result result{exitCode, {}, err.str(), out.str()};
        std::istringstream lines(result.err);
        // The line feed at the end of the last message adds no empty line, and a text that ends
        // without one still counts as a line: "a\nb" and "a\nb\n" both give two.
        for (std::string line; std::getline(lines, line);)
            result.lines.push_back(line);
        return result;
    }

    // Every file below `folder`, by relative path, with its bytes.
    std::map<std::string, std::string> tree(const fs::path& folder) const {
        // Keys are relative, such as "5/Db99b.idx", so trees in different places can be compared,
        // and the map's order makes the order in which the folder is read irrelevant. Folders
        // themselves leave no entry.
        std::map<std::string, std::string> result;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                result[fs::relative(entry.path(), folder).string()] = prefix.readFile(entry.path());
        return result;
    }

    // Names that start with a dot are left out because a backup does not take them along. With
    // ".hidden" in the result, the comparison with the set would look for a file that is rightly
    // absent.
    std::map<std::string, std::string> flatFiles(const char* windowsFolder) const {
        std::map<std::string, std::string> result;
        for (const auto& entry : fs::directory_iterator(files.hostPath(windowsFolder)))
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
                result[entry.path().filename().string()] = prefix.readFile(entry.path());
        return result;
    }

    // The order of these members matters, since they are built from top to bottom: `files` and
    // `registry` need the prefix, and `platform` needs the four members before it. They are
    // destroyed in the opposite order, so the prefix goes last.
    TempPrefix prefix;
    FaultyFileSystem files{prefix.prefix()};
    platform::WineRegistry registry{prefix.prefix()};
    platform::SystemUserAccount user;
    RecordingShell shell;
    platform::Platform platform{files, registry, user, shell};
    // The number of the signal that asked for a stop, or 0 for none. It is atomic because a test
    // may set it from a copying thread while the operation reads it.
    std::atomic<int> stop{0};
};

TEST_F(ConsoleOperationTest, BackupThenRestoreCopyEveryByteThroughTheRegisteredIcqFolder) {
    installIcq();
    // No --icq is given, so the ICQ folder has to come from App Paths. Release 99b takes the
    // contact lists from Db99b, which become folder 5 of the set; Bookmark and Uin become folders
    // 2 and 3.
    const Result backup =
        run({"backup", "--to", "d:\\backups", "--items", "all", "--release", "99b"});
    EXPECT_EQ(backup.exitCode, 0) << backup.err;
    EXPECT_EQ(backup.lines, std::vector<std::string>{
                                "Tarnwick Vellorin v3.5: A back up of your ICQ Contact List(s), "
                                "Bookmarks and UIN(s) is now saved in d:\\backups\\Vellorin."});
    const fs::path set = prefix.root() / "drive_d" / "Backups" / "Vellorin";
    const std::map<std::string, std::string> made = tree(set);
    // Every file the installation shows must be in the set with the same bytes. `at` throws for a
    // missing file, which fails the test.
    for (const auto& [number, folder] :
         std::map<std::string, const char*>{{"5", "Db99b"}, {"2", "Bookmark"}, {"3", "Uin"}})
        for (const auto& [name, bytes] : flatFiles((std::string(kIcq) + "\\" + folder).c_str()))
            EXPECT_EQ(made.at(number + "/" + name), bytes) << number << "/" << name;
    // The exact count also shows that no ".hidden" file, temporary file or mark of an unfinished
    // backup is in the set.
    EXPECT_EQ(made.size(), 8u);  // three folders of two files, Vellorin.txt and its checksums

    // The restore brings the same bytes back over changed and deleted files.
    const fs::path db = files.hostPath("C:\\Program Files\\ICQ\\Db99b");
    // Read before the changes below, so that it holds what the backup saved. One file is then
    // changed and the other deleted, because a restore has to replace the first and create the
    // second.
    const std::map<std::string, std::string> original = flatFiles("C:\\Program Files\\ICQ\\Db99b");
    prefix.writeFile(db / "12345678.dat", "changed since");
    fs::remove(db / "Db99b.idx");
    const Result restore = run({"restore", "--from", "D:\\Backups\\Vellorin", "--items", "contacts",
                                "--release", "99b", "--yes"});
    EXPECT_EQ(restore.exitCode, 0) << restore.err;
    EXPECT_EQ(
        restore.lines,
        (std::vector<std::string>{
            kConfirmation, "Tarnwick Vellorin v3.5: Your ICQ Contact List(s) is now restored."}));
    EXPECT_EQ(flatFiles("C:\\Program Files\\ICQ\\Db99b"), original);
}

// Each refusal prints the box the window would show, copies nothing and ends with 3.
TEST_F(ConsoleOperationTest, RefusalsPrintTheWindowsBoxAndEndWith3) {
    // The cases also pin the order of the checks. An ICQ that is not registered gives two lines,
    // the failed search and then the refusal. A restore with nothing selected is refused before
    // the confirmation, so its missing --yes does not matter. A missing folder and a missing drive
    // have different errors: "Path not found" and "Device unavailable".
    const struct {
        const char* name;
        bool icqInstalled;
        std::vector<std::string> arguments;
        std::vector<std::string> lines;
    } cases[] = {
        {"no ICQ registered",
         false,
         {"backup", "--to", "D:\\Backups", "--items", "all", "--release", "99b"},
         {kCouldNotFindIcq, kIcqNotFound}},
        {"--icq without Icq.exe",
         true,
         {"backup", "--to", "D:\\Backups", "--icq", "D:\\", "--items", "all", "--release", "99b"},
         {kIcqNotFound}},
        {"nothing to back up",
         true,
         {"backup", "--to", "D:\\Backups", "--release", "98a"},
         {kNothingToBackUp}},
        {"no release", true, {"backup", "--to", "D:\\Backups", "--items", "uins"}, {kNoRelease}},
        {"the save folder is not there",
         true,
         {"backup", "--to", "D:\\Nowhere", "--items", "all", "--release", "99b"},
         {"vellorin: D:\\Nowhere: Path not found"}},
        {"the drive is not there",
         true,
         {"backup", "--to", "q:\\", "--items", "all", "--release", "99b"},
         {"vellorin: q:\\: Device unavailable"}},
        {"--icq not there",
         true,
         {"backup", "--to", "D:\\", "--icq", "C:\\Nowhere", "--items", "all", "--release", "99b"},
         {"vellorin: C:\\Nowhere: Path not found"}},
        {"not a backup set",
         true,
         {"restore", "--from", "D:\\Backups", "--items", "all", "--release", "99b", "--yes"},
         {kSetNotFound}},
        {"nothing to restore", true, {"restore", "--from", "D:\\", "--release", "99b"}, {}},
        {"not confirmed",
         true,
         {"restore", "--from", "D:\\", "--items", "all", "--release", "99b"},
         {kConfirmation, kNotConfirmed}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share one prefix, so the installation and the registry file of the case before
        // are removed. Without this, a case that has no ICQ would find the one an earlier case
        // registered.
        fs::remove_all(files.hostPath(kIcq));
        fs::remove(prefix.root() / "system.reg");
        if (test.icqInstalled)
            installIcq();
        prefix.writeFile(prefix.root() / "drive_d" / "Vellorin.txt", "a set on D:\\");
        const auto before = tree(prefix.root() / "drive_d");
        const Result result = run(test.arguments);
        EXPECT_EQ(result.exitCode, 3);
        // The row of this case leaves `lines` empty, and the line it expects is named here
        // instead.
        if (std::string(test.name) == "nothing to restore")
            EXPECT_EQ(result.lines, std::vector<std::string>{kNothingToRestore});
        else
            EXPECT_EQ(result.lines, test.lines);
        EXPECT_EQ(tree(prefix.root() / "drive_d"), before);
    }
}

TEST_F(ConsoleOperationTest, AFileNotCopiedOrAFailedFlushEndsWith1) {
    installIcq();
    // Both files lie below a subfolder of Uin, the second one folder deeper. The first is made to
    // fail, and the second shows that all of Uin waits for it, not just the folder the failed file
    // is in.
    prefix.writeFile(files.hostPath(kIcq) / "Uin" / "12345678" / "history.dat", "history");
    prefix.writeFile(files.hostPath(kIcq) / "Uin" / "12345678" / "Old" / "contacts.dat", "old");
    files.failingName = "history.dat";
    const Result belowUin =
        run({"backup", "--to", "D:\\Backups", "--items", "uins", "--release", "98a"});
    // 1 stands for an operation that ran and could not do all of its work, while 3 stands for one
    // that was refused.
    EXPECT_EQ(belowUin.exitCode, 1);
    EXPECT_EQ(belowUin.lines,
              (std::vector<std::string>{
                  "Error copying the file 12345678\\history.dat: Permission denied",
                  "Back up incomplete: A back up of your UIN(s) in D:\\Backups\\Vellorin is "
                  "incomplete. 1 file was not copied: Uin\\12345678\\history.dat The folder Uin "
                  "kept its earlier files: its files are put in place together, and not all of "
                  "them could be copied."}));
    // The folder's other files waited for it: none of them is in the set.
    EXPECT_FALSE(
        fs::exists(files.hostPath("D:\\Backups\\Vellorin\\3\\12345678\\Old") / "contacts.dat"));

    files.failingName = "Bookmark.idx";
    const Result failedFile =
        run({"backup", "--to", "D:\\Backups", "--items", "all", "--release", "98a"});
    EXPECT_EQ(failedFile.exitCode, 1);
    ASSERT_FALSE(failedFile.lines.empty());
    EXPECT_EQ(failedFile.lines.front(), "Error copying the file Bookmark.idx: Permission denied");

    // The failing name has to go first, so that the failed flush is the error under test and not
    // another file that cannot be copied.
    files.failingName.clear();
    files.failFlush = true;
    // The set is marked incomplete by the backups above.
    const Result failedFlush =
        run({"restore", "--from", "D:\\Backups\\Vellorin", "--items", "bookmarks", "--release",
             "98a", "--yes", "--accept-incomplete"});
    EXPECT_EQ(failedFlush.exitCode, 1);
    // The boxes of a confirmed restore come before it, so the last line is the one to compare.
    EXPECT_EQ(failedFlush.lines.back(), "Tarnwick Vellorin v3.5: Device I/O error");
}

// While a Wine server runs for the prefix a backup goes on with a line that says so, and a
// restore is refused before anything is asked.
TEST_F(ConsoleOperationTest, WhileWineRunsInThePrefixABackupGoesOnAndARestoreIsRefusedWith3) {
    installIcq();
    // The set is made before the server runs. The restore below then has a complete set to work
    // on, and its refusal can come from the running server alone.
    ASSERT_EQ(run({"backup", "--to", "D:\\Backups", "--items", "all", "--release", "99b"}).exitCode,
              0);
    // The places where a server is looked for lie inside the temporary prefix, so a Wine server
    // that really runs on the machine cannot change the result.
    const platform::WineServerLocations places{prefix.root() / "tmp", prefix.root() / "run",
                                               std::nullopt};
    platform::WineProgramActivity activity(prefix.prefix(), places);
    // The fixture's platform keeps just a pointer to this local object, so the runs that use it
    // must end within this test.
    platform.programs = &activity;
    // Stands for a running server for as long as it lives. Its folder is built from the user's
    // number and the prefix, the way Wine names it, and it has to outlast both runs below.
    FakeWineServer running(places.tmp / (".wine-" + std::to_string(::getuid())) /
                           serverFolderName(prefix.root()));
    // A nightly backup goes on beside the messenger, and says so.
    const Result backup =
        run({"backup", "--to", "D:\\Backups", "--items", "all", "--release", "99b"});
    EXPECT_EQ(backup.exitCode, 0);
    ASSERT_EQ(backup.lines.size(), 2u);
    EXPECT_EQ(backup.lines[0],
              "vellorin: ICQ or another Windows program is running in this Wine prefix and may "
              "change the contact lists while they are copied; a file that changes while it is "
              "copied is copied again.");
    const Result result = run({"restore", "--from", "D:\\Backups\\Vellorin", "--items", "all",
                               "--release", "99b", "--yes"});
    // The restore is refused although --yes is given: the option answers the confirmation and does
    // not override this check. The single line shows that the confirmation was not printed.
    EXPECT_EQ(result.exitCode, 3);
    ASSERT_EQ(result.lines.size(), 1u);
    EXPECT_EQ(result.lines[0],
              "Close ICQ first!: ICQ or another Windows program is still running in this Wine "
              "prefix. When it ends, it would write its old data over the restored files. Close "
              "ICQ and the other Windows programs of this prefix, or end them all with this "
              "command: WINEPREFIX='" +
                  prefix.root().string() + "' wineserver -k Then click \"Restore now\" again.");
}

TEST_F(ConsoleOperationTest, TheConfirmationIsAskedOnATerminal) {
    installIcq();
    ASSERT_EQ(
        run({"backup", "--to", "D:\\Backups", "--items", "uins", "--release", "99a"}).exitCode, 0);
    const std::vector<std::string> restore{
        "restore", "--from", "D:\\Backups\\Vellorin", "--items", "uins", "--release", "99a"};
    // "y", "yes" and "ok" mean OK in either case of letters. An empty line takes the default of
    // [y/N], which is no. The last answer is no input at all: the end of the input has to count as
    // Cancel too, not leave the program waiting.
    const struct {
        std::string typed;
        int exitCode;
    } answers[] = {{"y\n", 0}, {"YES\n", 0}, {"ok\n", 0}, {"n\n", 3}, {"\n", 3}, {"", 3}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.typed);
        const Result result = run(restore, true, false, answer.typed);
        EXPECT_EQ(result.exitCode, answer.exitCode);
        ASSERT_GE(result.lines.size(), 2u);
        EXPECT_EQ(result.lines[0], kConfirmation);
        // The start of the line is compared, because the typed line end is not echoed into `err`:
        // whatever is printed after the answer may continue on the line of the question.
        EXPECT_TRUE(result.lines[1].starts_with("OK or Cancel? [y/N] ")) << result.lines[1];
    }
}

TEST_F(ConsoleOperationTest, TheProgressLineIsDrawnOnATerminalOnly) {
    installIcq();
    const std::vector<std::string> backup{"backup", "--to",      "D:\\Backups", "--items",
                                          "all",    "--release", "99b"};
    const Result quiet = run(backup, false, false);
    // The escape character starts the terminal's control sequences, which would be noise in a log
    // file. Not one may be printed when standard error is not a terminal.
    EXPECT_EQ(quiet.err.find('\033'), std::string::npos);
    EXPECT_EQ(quiet.lines.size(), 1u);

    const Result drawn = run(backup, false, true);
    EXPECT_EQ(drawn.exitCode, 0);
    // The carriage return goes back to the start of the line and ESC[K erases to its end, so that
    // a shorter step leaves nothing of a longer one behind it.
    EXPECT_NE(drawn.err.find("\r\033[KCopying Contact List(s)..."), std::string::npos) << drawn.err;
    // The steps show the files and bytes copied of the totals measured before the first copy.
    EXPECT_NE(drawn.err.find("\r\033[KCopying UIN(s)...  "), std::string::npos) << drawn.err;
    EXPECT_NE(drawn.err.find(" files, "), std::string::npos) << drawn.err;
    EXPECT_NE(drawn.err.find(" kB of "), std::string::npos) << drawn.err;
    // The closing box starts on a line of its own.
    EXPECT_NE(drawn.err.find("\r\033[KTarnwick Vellorin v3.5: A back up of your ICQ"),
              std::string::npos);
}

TEST_F(ConsoleOperationTest, AStopBetweenTwoFilesEndsWith130AndKeepsEveryFileWhole) {
    installIcq();
    // The signal is noted as soon as one file has been copied, which puts the stop in the middle
    // of the backup whatever the order of the files. The hook may run on another thread, and it
    // touches nothing but the atomic.
    files.afterCopy = [this] { stop = SIGINT; };
    const Result result =
        run({"backup", "--to", "D:\\Backups", "--items", "all", "--release", "99b"});
    // 130 is 128 plus 2, the number of SIGINT: the status a shell gives for a program that Ctrl+C
    // ended.
    EXPECT_EQ(result.exitCode, 130);
    ASSERT_EQ(result.lines.size(), 1u);
    EXPECT_EQ(result.lines[0],
              "vellorin: Interrupted: the operation stopped between two files, and every file it "
              "copied is whole.");
    // Fewer files than the backup holds, each of them whole.
    const auto made = tree(prefix.root() / "drive_d" / "Backups" / "Vellorin");
    // A finished backup of these items has 8 files. The exact number is left open here, because
    // other copies may be under way when the signal is noted.
    EXPECT_LT(made.size(), 7u);
    const std::map<std::string, std::string> folders{
        {"5", "Db99b"}, {"2", "Bookmark"}, {"3", "Uin"}};
    // A path such as "5/Db99b.idx" leads back to its source: the first character picks the folder
    // Db99b, and the rest after the slash is the file's name in it. A half-written copy would
    // differ from that source.
    for (const auto& [path, bytes] : made) {
        if (path.find('/') == std::string::npos)
            continue;  // the information file, and the mark of a backup that has not finished
        const fs::path source =
            files.hostPath(kIcq) / folders.at(path.substr(0, 1)) / path.substr(2);
        EXPECT_EQ(bytes, prefix.readFile(source)) << path;
    }
}

}  // namespace
}  // namespace vellorin::testing

namespace vellorin::testing {
namespace {

// Standard input at the question, interrupted by Ctrl+C: the read ends and the signal is noted.
class InterruptedInput : public std::streambuf {
public:
    explicit InterruptedInput(std::atomic<int>& stop) : stop_(stop) {}

protected:
    // The buffer is never given any characters, so the first read comes here. The signal is thus
    // noted while the question waits, not before it, and the end of input lets the read return.
    int_type underflow() override {
        stop_ = SIGINT;
        return traits_type::eof();
    }

private:
    // This must be the flag that is also handed to runOperation, or the operation would see just
    // an end of input and take it for Cancel.
    std::atomic<int>& stop_;
};

TEST_F(ConsoleOperationTest, CtrlCAtTheQuestionEndsWith130AndNothingDone) {
    installIcq();
    ASSERT_EQ(
        run({"backup", "--to", "D:\\Backups", "--items", "uins", "--release", "99a"}).exitCode, 0);
    const fs::path uin = files.hostPath(kIcq) / "Uin" / "Uin.idx";
    // The set holds "Uin" for this file, so the changed text tells afterwards whether a restore
    // touched it.
    prefix.writeFile(uin, "changed since");
    InterruptedInput interrupted(stop);
    std::istream in(&interrupted);
    std::ostringstream err, out;
    const cli::ParsedCommandLine parsed =
        cli::parseCommandLine({"vellorin", "restore", "--from", "D:\\Backups\\Vellorin", "--items",
                               "uins", "--release", "99a"});
    ASSERT_TRUE(parsed.commandLine);
    // Called directly because `run` can only feed a fixed text. Standard input counts as a
    // terminal, so the question is asked. An end of input alone ends with 3, as the answers above
    // show; the noted signal makes it 130.
    EXPECT_EQ(cli::runOperation(*parsed.commandLine, platform, {in, err, true, false, out}, stop),
              130);
    // The line feed after the question comes from the program, so that the message starts on its
    // own line although no answer was typed.
    EXPECT_TRUE(
        err.str().ends_with("OK or Cancel? [y/N] \nvellorin: Interrupted: nothing was "
                            "done.\n"))
        << err.str();
    EXPECT_EQ(prefix.readFile(uin), "changed since");
}

// --yes confirms a restore, but only --accept-incomplete restores from a set whose last backup
// did not finish; without it nothing changes.
TEST_F(ConsoleOperationTest, AnUnfinishedSetNeedsAcceptIncompleteNotYes) {
    installIcq();
    ASSERT_EQ(
        run({"backup", "--to", "D:\\Backups", "--items", "uins", "--release", "99a"}).exitCode, 0);
    // The set itself is complete; this file alone makes it count as unfinished. That is why the
    // accepted restore further down can end with 0.
    prefix.writeFile(prefix.root() / "drive_d" / "Backups" / "Vellorin" / "Vellorin.unfinished",
                     "cut short");
    const fs::path uin = files.hostPath(kIcq) / "Uin" / "Uin.idx";
    prefix.writeFile(uin, "changed since");
    const std::vector<std::string> restore{"restore", "--from", "D:\\Backups\\Vellorin",
                                           "--items", "uins",   "--release",
                                           "99a",     "--yes"};
    const Result refused = run(restore);
    EXPECT_EQ(refused.exitCode, 3);
    // The warning and the refusal are the only lines: the restore ends before the IMPORTANT! box,
    // so --yes has nothing to answer.
    ASSERT_EQ(refused.lines.size(), 2u) << refused.err;
    EXPECT_TRUE(refused.lines[0].starts_with("Back up not finished!: The last back up into "));
    EXPECT_EQ(refused.lines[1],
              "Not restored: this back up may be incomplete; give --accept-incomplete to restore "
              "from it anyway.");
    EXPECT_EQ(prefix.readFile(uin), "changed since");

    std::vector<std::string> accepting = restore;
    accepting.push_back("--accept-incomplete");
    const Result accepted = run(accepting);
    EXPECT_EQ(accepted.exitCode, 0) << accepted.err;
    // The warning, IMPORTANT!, the closing box, and the checksums the mark made untrustworthy.
    ASSERT_EQ(accepted.lines.size(), 4u) << accepted.err;
    EXPECT_EQ(accepted.lines[3],
              "vellorin: D:\\Backups\\Vellorin could not be verified: it has no current checksum "
              "file, so the restored files were not checked against one.");
    // installIcq writes the folder's name into its .idx file, so "Uin" is the saved text come
    // back.
    EXPECT_EQ(prefix.readFile(uin), "Uin");
}

// SIGTERM while the complete set is flushed: the flush is waited for and the set reported as it
// is, complete.
TEST_F(ConsoleOperationTest, AStopDuringTheFlushWaitsForItAndReportsTheSet) {
    installIcq();
    // By the time of the flush the copies are made, so this signal comes too late to stop between
    // two files, unlike the SIGINT of the test above.
    files.beforeFlush = [this] { stop = SIGTERM; };
    const Result result =
        run({"backup", "--to", "D:\\Backups", "--items", "bookmarks", "--release", "99a"});
    // The status is 0 and not 130, because the set is whole. The closing box has to come before
    // the notice of the interruption, which refers to "the message above".
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.lines,
              (std::vector<std::string>{
                  "Tarnwick Vellorin v3.5: A back up of your ICQ Bookmarks is now saved in "
                  "D:\\Backups\\Vellorin.",
                  "vellorin: Interrupted while the copies were being written to the disk: that "
                  "was waited for, and the message above says what the back up or restore "
                  "holds."}));
    EXPECT_TRUE(fs::exists(prefix.root() / "drive_d" / "Backups" / "Vellorin" / "Vellorin.txt"));
}

// A file name that holds a line break cannot forge a line of the program's own.
TEST_F(ConsoleOperationTest, ANameWithALineBreakStaysOnItsBoxsLine) {
    installIcq();
    // The host's file system allows a line feed in a name. Printed as it is, it would start a new
    // line that reads like the program's own closing box.
    const std::string name = "x\nTarnwick Vellorin v3.5: forged";
    prefix.writeFile(files.hostPath(kIcq) / "Bookmark" / name, "bookmark");
    files.failingName = name;
    const Result result =
        run({"backup", "--to", "D:\\Backups", "--items", "bookmarks", "--release", "99a"});
    EXPECT_EQ(result.exitCode, 1);
    ASSERT_FALSE(result.lines.empty());
    EXPECT_EQ(result.lines.front(),
              "Error copying the file x\\nTarnwick Vellorin v3.5: forged: Permission denied");
    // All lines are searched, not just the first, because the box of an incomplete backup names
    // the failed file again.
    for (const std::string& line : result.lines)
        EXPECT_FALSE(line.starts_with("Tarnwick Vellorin v3.5: forged")) << line;
}

// A restore cut short between two renames: without a terminal, no option finishes it, so the
// default puts the earlier files back before the backup runs, and a line says why.
TEST_F(ConsoleOperationTest, ARestoreCutShortIsUndoneByTheDefaultWithoutATerminal) {
    installIcq();
    const fs::path db = files.hostPath(kIcq) / "Db";
    // The state after the second rename: the restored contents already have the real name, and the
    // earlier ones wait under the ".vellorin-old-" name. Release 98a keeps its contacts in Db, so
    // the backup below reads this very folder.
    prefix.writeFile(db / "12345678.dat", "restored contacts");
    prefix.writeFile(db / ".vellorin-old-aaaaaaaaaaaa", "the contacts before");
    // A row of the record has five fields with tabs between them: the folder, the temporary name,
    // the real name, the name of the earlier file, and the step that was under way. There is no
    // file of the temporary name here, since it has already become 12345678.dat.
    prefix.writeFile(files.hostPath(kIcq) / "Vellorin.pending",
                     "heading\r\n"
                     "Db\t.vellorin-tmp-cccccccccccc\t12345678.dat\t.vellorin-old-aaaaaaaaaaaa\t"
                     "replacing\r\n");
    const Result result =
        run({"backup", "--to", "D:\\Backups", "--items", "contacts", "--release", "98a"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The four lines are the question, the answer taken for it, the result of the undoing, and the
    // closing box of the backup.
    ASSERT_EQ(result.lines.size(), 4u) << result.err;
    EXPECT_TRUE(result.lines[0].starts_with("Restore not finished!: A restore into "));
    EXPECT_EQ(result.lines[1],
              "Answered with the default button, Cancel: standard input is not a terminal.");
    EXPECT_EQ(result.lines[2],
              "Tarnwick Vellorin v3.5: The files of Db are as they were before the restore.");
    EXPECT_EQ(prefix.readFile(db / "12345678.dat"), "the contacts before");
    // The set holds the earlier contacts, which proves the order: had the backup copied before the
    // undoing, it would have saved "restored contacts".
    EXPECT_EQ(
        prefix.readFile(prefix.root() / "drive_d" / "Backups" / "Vellorin" / "1" / "12345678.dat"),
        "the contacts before");
}

// A notice that names a folder is one line too, whatever the folder's name holds.
TEST(CommandHost, ANoticeStaysOnItsLine) {
    std::ostringstream err;
    // Not drawn on a terminal, so the notice comes out without control sequences and can be
    // compared whole.
    cli::ProgressLine progress(err, false);
    const std::atomic<int> noStop{0};
    cli::CommandHost host("C:\\ICQ", "D:\\", {}, progress, noStop);
    host.showNotice("Waiting for D:\\a\nvellorin: forged...");
    // The line break of the name is printed as a backslash and an n, and the one real line feed is
    // the notice's own at the end.
    EXPECT_EQ(err.str(), "vellorin: Waiting for D:\\a\\nvellorin: forged...\n");
}

}  // namespace
}  // namespace vellorin::testing
