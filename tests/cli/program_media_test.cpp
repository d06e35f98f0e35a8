// The real program backing up onto, and restoring from, the media people carry sets on: FAT32
// and exFAT sticks, NTFS disks and a folder that refuses mode changes, each a real file system
// mounted through FUSE as the drive e:. The set and the restored files are compared byte for
// byte, and the messenger's files get back the modes they had, never the bits a medium shows.
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "fuse_medium.h"
#include "platform/wine/registry/wine_registry.h"
#include "program_run.h"
#include "registry_values.h"
#include "temp_prefix.h"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;

std::string randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

mode_t modeOf(const fs::path& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    return st.st_mode & 07777;
}

std::map<std::string, std::string> filesIn(const TempPrefix& prefix, const fs::path& folder) {
    std::map<std::string, std::string> result;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            result[entry.path().filename().string()] = prefix.readFile(entry.path());
    return result;
}

// A prefix with an ICQ 99b installation registered at C:\Program Files\ICQ, the folder of drive
// e: for a medium to be mounted on, and a umask of 022 for the program it runs.
class MediaProgramTest : public ::testing::Test {
protected:
    TempPrefix prefix;
    fs::path icq = prefix.driveC() / "Program Files" / "ICQ";
    fs::path stick = prefix.addDrive('e');
    mode_t oldUmask = ::umask(022);

    ~MediaProgramTest() override { ::umask(oldUmask); }

    void SetUp() override {
        prefix.writeFile(icq / "Icq.exe", "MZ");
        platform::WineRegistry registry(prefix.prefix());
        ASSERT_EQ(writeRegistryString(registry,
                                      "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App "
                                      "Paths\\ICQ.exe",
                                      "Path", "C:\\Program Files\\ICQ"),
                  0);
    }

    fs::path writeIcqFile(const std::string& relative, const std::string& bytes, mode_t mode) {
        const fs::path file = prefix.writeFile(icq / relative, bytes);
        ::chmod(file.c_str(), mode);
        return file;
    }

    ProgramRun run(QStringList arguments) {
        return runProgram(QStringList{"--prefix", QString::fromStdString(prefix.root())} +
                          arguments);
    }
};

// A medium's name as a test's: letters and digits only.
std::string mediumTestName(const ::testing::TestParamInfo<MediumKind>& info) {
    std::string name = mediumName(info.param);
    std::erase_if(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; });
    return name;
}

// Each medium of 64 MiB as drive e:.
class ProgramMediaTest : public MediaProgramTest, public ::testing::WithParamInterface<MediumKind> {
protected:
    FuseMedium medium{GetParam(), stick, prefix.root()};
};

TEST_P(ProgramMediaTest, EveryItemGoesThereAndComesBackWithTheMessengersModes) {
    REQUIRE_MEDIUM(medium);
    const fs::path list = writeIcqFile("Db99b/12345678.dat", randomBytes(300 * 1024 + 7, 1), 0640);
    // An even second, which FAT's two-second times hold exactly.
    const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, list.c_str(), times, 0), 0);
    writeIcqFile("Db99b/12345678.idx", randomBytes(4096, 2), 0600);
    writeIcqFile("Bookmark/links.htm", "<a href=x>x</a>", 0644);
    writeIcqFile("Uin/12345678.uin", randomBytes(513, 3), 0600);
    const auto contacts = filesIn(prefix, icq / "Db99b");

    const ProgramRun backup = run({"backup", "--to", "E:\\", "--items", "all", "--release", "99b"});
    ASSERT_EQ(backup.exitCode, 0) << backup.err;
    EXPECT_EQ(backup.err,
              "Tarnwick Vellorin v3.5: A back up of your ICQ Contact List(s), Bookmarks and "
              "UIN(s) is now saved in E:\\Vellorin.\n");
    EXPECT_EQ(filesIn(prefix, stick / "Vellorin" / "5"), contacts);
    struct stat saved {};
    ASSERT_EQ(::stat((stick / "Vellorin" / "5" / "12345678.dat").c_str(), &saved), 0);
    EXPECT_EQ(saved.st_mtim.tv_sec, times[1].tv_sec);
    EXPECT_EQ(filesIn(prefix, stick / "Vellorin" / "2"), filesIn(prefix, icq / "Bookmark"));
    EXPECT_EQ(filesIn(prefix, stick / "Vellorin" / "3"), filesIn(prefix, icq / "Uin"));
    if (GetParam() == MediumKind::ChmodDenied) {  // the one medium here that holds modes
        EXPECT_EQ(modeOf(stick / "Vellorin" / "5" / "12345678.dat"), 0640u);
    }

    // One contact file damaged (and its mode changed since), the other lost; the restore gives
    // the first its own mode back and the second a new file's, whatever the medium shows.
    writeIcqFile("Db99b/12345678.dat", "damaged", 0604);
    fs::remove(icq / "Db99b" / "12345678.idx");
    const ProgramRun restore =
        run({"restore", "--from", "E:\\Vellorin", "--items", "all", "--release", "99b", "--yes"});
    ASSERT_EQ(restore.exitCode, 0) << restore.err;
    EXPECT_EQ(filesIn(prefix, icq / "Db99b"), contacts);
    EXPECT_EQ(modeOf(icq / "Db99b" / "12345678.dat"), 0604u);
    EXPECT_EQ(modeOf(icq / "Db99b" / "12345678.idx"), 0644u);
    EXPECT_EQ(modeOf(icq / "Bookmark" / "links.htm"), 0644u);
    EXPECT_EQ(modeOf(icq / "Uin" / "12345678.uin"), 0600u);
}

// A name FAT and exFAT refuse (NTFS through ntfs-3g takes it) costs that file alone, and its box
// says what the medium refuses.
class RefusingMediaTest : public ProgramMediaTest {};

TEST_P(RefusingMediaTest, ANameTheMediumRefusesIsNamedWithTheCharactersItRefuses) {
    REQUIRE_MEDIUM(medium);
    writeIcqFile("Bookmark/links.htm", "<a href=x>x</a>", 0644);
    writeIcqFile("Bookmark/a:b.htm", "refused", 0644);

    const ProgramRun backup =
        run({"backup", "--to", "E:\\", "--items", "bookmarks", "--release", "99b"});
    EXPECT_EQ(backup.exitCode, 1) << backup.err;
    EXPECT_NE(backup.err.find("Error copying the file a:b.htm: The medium does not allow this "
                              "name. FAT, exFAT and NTFS refuse the characters \" * / : < > ? \\ "
                              "| and control characters in names.\n"),
              std::string::npos)
        << backup.err;
    EXPECT_EQ(filesIn(prefix, stick / "Vellorin" / "2"),
              (std::map<std::string, std::string>{{"links.htm", "<a href=x>x</a>"}}));
}

INSTANTIATE_TEST_SUITE_P(Media, ProgramMediaTest,
                         ::testing::Values(MediumKind::Fat, MediumKind::ExFat, MediumKind::Ntfs,
                                           MediumKind::ChmodDenied),
                         mediumTestName);
INSTANTIATE_TEST_SUITE_P(Media, RefusingMediaTest,
                         ::testing::Values(MediumKind::Fat, MediumKind::ExFat), mediumTestName);

// exFAT counts a name in UTF-16 units, Linux file systems in bytes: a Cyrillic name of 200
// letters fits on the stick but not in the ICQ folder, and its box says why.
TEST_F(MediaProgramTest, ANameTooLongForTheIcqFolderIsNamedAsSuch) {
    FuseMedium medium(MediumKind::ExFat, stick, prefix.root());
    REQUIRE_MEDIUM(medium);
    writeIcqFile("Bookmark/links.htm", "<a href=x>x</a>", 0644);
    ASSERT_EQ(run({"backup", "--to", "E:\\", "--items", "bookmarks", "--release", "99b"}).exitCode,
              0);
    std::string longName;
    for (int i = 0; i < 200; ++i)
        longName += "\u0434";
    longName += ".htm";
    prefix.writeFile(stick / "Vellorin" / "2" / longName, "long");

    const ProgramRun restore = run(
        {"restore", "--from", "E:\\Vellorin", "--items", "bookmarks", "--release", "99b", "--yes"});
    EXPECT_EQ(restore.exitCode, 1) << restore.err;
    EXPECT_NE(restore.err.find("Error copying the file " + longName +
                               ": The name is too long for the medium. FAT, exFAT and NTFS allow "
                               "at most 255 characters in a name, Linux file systems 255 bytes.\n"),
              std::string::npos)
        << restore.err;
    EXPECT_EQ(prefix.readFile(icq / "Bookmark" / "links.htm"), "<a href=x>x</a>");
}

// A backup killed while it copies a new set onto a stick leaves nothing under the names of a
// set's files: the copies wait in a folder of the program's own temporary form beside their
// numbered folder, which the next backup into that set removes before it makes a whole set.
TEST_F(MediaProgramTest, AKilledFirstBackupLeavesOnlyItsOwnLeftoversForTheNextOneToRemove) {
    FuseMedium medium(MediumKind::ExFat, stick, prefix.root(), 128 << 20);
    REQUIRE_MEDIUM(medium);
    const std::string page(4096, 'p');
    for (int i = 0; i < 3000; ++i)
        prefix.writeFile(icq / "Db99b" / ("f" + std::to_string(i) + ".dat"), page);
    const QStringList arguments = {"--prefix", QString::fromStdString(prefix.root()),
                                   "backup",   "--to",
                                   "E:\\",     "--items",
                                   "contacts", "--release",
                                   "99b"};
    const fs::path set = stick / "Vellorin";
    const auto entries = [&set] {
        std::vector<std::string> names;
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(set, missing))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto staging = [&] {
        std::error_code missing;
        for (const std::string& name : entries())
            if (name.rfind(".vellorin-tmp-", 0) == 0 && fs::is_directory(set / name, missing))
                return set / name;
        return fs::path();
    };

    QProcess process;
    process.start(QStringLiteral(VELLORIN_PROGRAM), arguments);
    ASSERT_TRUE(process.waitForStarted(10000));
    // Taken now: once the program has ended, processId() is 0, and kill(0) ends the test's own
    // process group.
    const auto pid = static_cast<pid_t>(process.processId());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::error_code missing;
    while ((staging().empty() || fs::is_empty(staging(), missing)) &&
           process.state() == QProcess::Running && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(pid, SIGKILL);
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_FALSE(staging().empty());
    EXPECT_EQ(entries(), (std::vector<std::string>{staging().filename().string(), "5",
                                                   "Vellorin.unfinished"}));
    EXPECT_TRUE(fs::is_empty(set / "5"));

    const ProgramRun again = run(arguments.mid(2));
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(entries(), (std::vector<std::string>{"5", "Vellorin.sha256", "Vellorin.txt"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(set / "5"), fs::directory_iterator()), 3000);
}

// fusefat loses what a renamed folder holds, so there a first backup writes each file under its
// name at once: a kill leaves a folder without its information file, which no restore takes, and
// the next backup, which removes what the cut one left, makes it a whole set. A numbered folder new
// in a set that is one already gets each file under its name only once it is complete.
TEST_F(MediaProgramTest, AKilledBackupOnAFatStickLeavesNoPartOfAFileThatARestoreTakes) {
    FuseMedium medium(MediumKind::Fat, stick, prefix.root(), 128 << 20);
    REQUIRE_MEDIUM(medium);
    std::map<std::string, std::string> lists;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "list" + std::to_string(i) + ".dat";
        lists[name] = randomBytes(1 << 20, static_cast<unsigned>(i));
        writeIcqFile("Db99b/" + name, lists[name], 0644);
    }
    writeIcqFile("Bookmark/links.htm", "<a href=x>x</a>", 0644);
    const fs::path set = stick / "Vellorin";
    const fs::path numbered = set / "5";
    const QStringList contacts = {"backup",   "--to",      "E:\\", "--items",
                                  "contacts", "--release", "99b"};
    // Every file in the contacts' numbered folder under a name of the set's (not a leftover's).
    const auto named = [&] {
        std::map<std::string, std::string> files;
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(numbered, missing))
            if (entry.path().filename().string().rfind(".vellorin-", 0) != 0)
                files[entry.path().filename().string()] = prefix.readFile(entry.path());
        return files;
    };
    // Compared whole, but told by names and sizes: the test's printer of two maps of megabytes
    // takes more memory than the machine has.
    const auto sameFiles = [](const std::map<std::string, std::string>& files,
                              const std::map<std::string, std::string>& wanted) {
        const auto told = [](const std::map<std::string, std::string>& some) {
            std::string text;
            for (const auto& [name, bytes] : some)
                text += name + " (" + std::to_string(bytes.size()) + " bytes) ";
            return text;
        };
        return files == wanted ? ::testing::AssertionSuccess()
                               : ::testing::AssertionFailure()
                                     << "holds " << told(files) << "instead of " << told(wanted);
    };
    const auto killOnceAFileIsNamed = [&] {
        QProcess process;
        process.start(QStringLiteral(VELLORIN_PROGRAM),
                      QStringList{"--prefix", QString::fromStdString(prefix.root())} + contacts);
        ASSERT_TRUE(process.waitForStarted(10000));
        const auto pid = static_cast<pid_t>(process.processId());  // taken while it runs
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (named().empty() && process.state() == QProcess::Running &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ::kill(pid, SIGKILL);
        ASSERT_TRUE(process.waitForFinished(30000));
        ASSERT_FALSE(named().empty());
    };

    ASSERT_EQ(run({"backup", "--to", "E:\\", "--items", "bookmarks", "--release", "99b"}).exitCode,
              0);
    killOnceAFileIsNamed();
    for (const auto& [name, bytes] : named())
        EXPECT_TRUE(bytes == lists.at(name)) << name << " holds " << bytes.size() << " bytes";

    fs::remove_all(set);
    killOnceAFileIsNamed();
    EXPECT_FALSE(fs::exists(set / "Vellorin.txt"));
    const ProgramRun restore = run({"restore", "--from", "E:\\Vellorin", "--items", "contacts",
                                    "--release", "99b", "--yes", "--accept-incomplete"});
    EXPECT_NE(restore.exitCode, 0) << restore.err;
    EXPECT_TRUE(sameFiles(filesIn(prefix, icq / "Db99b"), lists));

    // A list the messenger dropped meanwhile leaves no part of itself in the set.
    const std::string dropped = named().begin()->first;
    fs::remove(icq / "Db99b" / dropped);
    lists.erase(dropped);
    const ProgramRun again = run(contacts);
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_TRUE(sameFiles(named(), lists));
}

// The stick as the desktop mounts it, given by its Linux path: the drive whose folder holds it
// names it, and both forms are told.
TEST_F(MediaProgramTest, ALinuxPathIsTheDriveWhoseFolderHoldsIt) {
    FuseMedium medium(MediumKind::ExFat, stick, prefix.root());
    REQUIRE_MEDIUM(medium);
    writeIcqFile("Bookmark/links.htm", "<a href=x>x</a>", 0644);
    const QString stickPath = QString::fromStdString(stick.string());

    const ProgramRun backup =
        run({"backup", "--to", stickPath, "--items", "bookmarks", "--release", "99b"});
    EXPECT_EQ(backup.exitCode, 0) << backup.err;
    EXPECT_EQ(backup.err,
              "vellorin: " + stick.string() +
                  " is E:\\ on the Wine prefix's drives.\n"
                  "Tarnwick Vellorin v3.5: A back up of your ICQ Bookmarks is now saved "
                  "in E:\\Vellorin.\n");
    const ProgramRun restore = run({"restore", "--from", stickPath + "/Vellorin", "--items",
                                    "bookmarks", "--release", "99b", "--yes"});
    EXPECT_EQ(restore.exitCode, 0) << restore.err;
    EXPECT_NE(restore.err.find(" is E:\\Vellorin on the Wine prefix's drives.\n"),
              std::string::npos)
        << restore.err;

    // This prefix has no z:, so a folder outside every drive is refused, with the reason.
    const ProgramRun outside =
        run({"backup", "--to", "/usr/share", "--items", "bookmarks", "--release", "99b"});
    EXPECT_EQ(outside.exitCode, 3);
    EXPECT_EQ(outside.err,
              "vellorin: /usr/share: no drive of the Wine prefix leads to this folder.\n");
}

TEST_F(MediaProgramTest, AStickThatFillsUpCostsTheFilesThatDidNotFit) {
    FuseMedium medium(MediumKind::Fat, stick, prefix.root(), 1 << 20);
    REQUIRE_MEDIUM(medium);
    writeIcqFile("Db99b/12345678.dat", randomBytes(2 << 20, 4), 0644);
    writeIcqFile("Db99b/12345678.idx", randomBytes(4096, 5), 0644);

    const ProgramRun backup =
        run({"backup", "--to", "E:\\", "--items", "contacts", "--release", "99b"});
    EXPECT_EQ(backup.exitCode, 1) << backup.err;
    EXPECT_NE(backup.err.find("Error copying the file 12345678.dat: Disk full\n"),
              std::string::npos)
        << backup.err;
    EXPECT_EQ(backup.err.find("is now saved"), std::string::npos) << backup.err;
    // The contact list's index does not go onto the stick without its data file.
    EXPECT_TRUE(filesIn(prefix, stick / "Vellorin" / "5").empty());
}

// The stick goes away while the backup writes to it (pulled out, or its FUSE daemon ended): the
// backup's closing box names the drive as not available, never a device I/O error.
// Whether the process `pid` has come to a stop (SIGSTOP) or to its end, from its state in /proc.
bool stoppedOrEnded(qint64 pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    const std::size_t name = line.rfind(')');
    return name == std::string::npos || name + 2 >= line.size() || line[name + 2] == 'T' ||
           line[name + 2] == 'Z';
}

// The history's file has bytes in the account's folder below `numbered`.
bool historyWritten(const fs::path& numbered) {
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(numbered / "12345678", missing))
        if (entry.is_regular_file(missing) && entry.file_size(missing) > 0)
            return true;
    return false;
}

// The history is being written: into the account's folder in the numbered folder, or in the
// folder beside it that takes the numbered folder's place once every file is there.
bool copyBegun(const fs::path& set) {
    if (historyWritten(set / "3"))
        return true;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(set, missing))
        if (entry.path().filename().string().rfind(".vellorin-tmp-", 0) == 0 &&
            historyWritten(entry.path()))
            return true;
    return false;
}

// Every file of the new numbered folder is copied and the folder is in place: the flush of the
// set comes next.
bool copyInPlace(const fs::path& set) {
    return historyWritten(set / "3");
}

class PulledOutMediaTest : public MediaProgramTest,
                           public ::testing::WithParamInterface<MediumKind> {
protected:
    FuseMedium medium{GetParam(), stick, prefix.root(), 256 << 20};

    // Backs up the account onto the stick and pulls the stick out once `moment` has come, then
    // expects the closing box to name the drive as not available. The program is held still
    // (SIGSTOP) for the pull, and the pull comes only while the set still has its unfinished
    // mark: the program has work on the stick left then, and cannot end before it meets the
    // stick gone. A program that got past its mark before it was held (a busy machine) ends,
    // its set is taken away, and the backup begins again.
    void expectPullOutNamedAt(bool (*moment)(const fs::path& set)) {
        writeIcqFile("Uin/12345678.uin", "account", 0600);
        writeIcqFile("Uin/12345678/history.dat", randomBytes(64 << 20, 6), 0600);
        const fs::path set = stick / "Vellorin";
        QProcess program;
        program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        bool pulledOut = false;
        for (int attempt = 0; attempt < 10 && !pulledOut; ++attempt) {
            program.start(QStringLiteral(VELLORIN_PROGRAM),
                          {"--prefix", QString::fromStdString(prefix.root()), "backup", "--to",
                           "E:\\", "--items", "uins", "--release", "99b"});
            ASSERT_TRUE(program.waitForStarted(10000));
            for (int i = 0; i < 10000 && !moment(set); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_TRUE(moment(set));
            const auto pid = static_cast<pid_t>(program.processId());
            ::kill(pid, SIGSTOP);
            while (!stoppedOrEnded(pid))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            pulledOut = fs::exists(set / "Vellorin.unfinished");
            if (pulledOut)
                medium.pullOut();
            ::kill(pid, SIGCONT);
            ASSERT_TRUE(program.waitForFinished(60000));
            if (!pulledOut)
                fs::remove_all(set);
        }
        ASSERT_TRUE(pulledOut) << "every backup ended before it could be held";

        const std::string err = program.readAllStandardError().toStdString();
        EXPECT_EQ(program.exitCode(), 1) << err;
        EXPECT_EQ(err.find("Device I/O error"), std::string::npos) << err;
        EXPECT_TRUE(
            err.ends_with("Tarnwick Vellorin v3.5: Drive e: is not available. Insert its disk "
                          "or connect it again, then try once more.\n"))
            << err;
    }
};

TEST_P(PulledOutMediaTest, AStickPulledOutDuringTheBackupIsNamedAsNotAvailable) {
    REQUIRE_MEDIUM(medium);
    expectPullOutNamedAt(copyBegun);
}

// Pulled out while what was copied is flushed to it, or while the set's own files are written
// after the flush.
TEST_P(PulledOutMediaTest, AStickPulledOutAfterTheCopyIsNamedAsNotAvailable) {
    REQUIRE_MEDIUM(medium);
    expectPullOutNamedAt(copyInPlace);
}

INSTANTIATE_TEST_SUITE_P(Media, PulledOutMediaTest,
                         ::testing::Values(MediumKind::Fat, MediumKind::ExFat, MediumKind::Ntfs),
                         mediumTestName);

TEST_F(MediaProgramTest, AReadOnlyStickIsNamedAsSuch) {
    FuseMedium medium(MediumKind::ReadOnlyFat, stick, prefix.root());
    REQUIRE_MEDIUM(medium);
    writeIcqFile("Bookmark/links.htm", "<a href=x>x</a>", 0644);

    const ProgramRun backup =
        run({"backup", "--to", "E:\\", "--items", "bookmarks", "--release", "99b"});
    EXPECT_EQ(backup.exitCode, 1) << backup.err;
    EXPECT_EQ(backup.err, "Tarnwick Vellorin v3.5: Drive e: is read-only.\n");
}

void setModificationTime(const fs::path& file, std::int64_t nanoseconds) {
    const struct timespec when {
        static_cast<time_t>(nanoseconds / 1000000000), static_cast<long>(nanoseconds % 1000000000)
    };
    const struct timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
}

// A set's medium keeps times in steps of its own (FAT two seconds, exfat-fuse whole seconds,
// NTFS 100 ns): a copy whose time differs from its source's by less than that step is as old as
// its source, and a file changed later than that is newer.
class TimeKeepingMediaTest : public ProgramMediaTest {};

TEST_P(TimeKeepingMediaTest, ACopyIsAsOldAsItsSourceWithinWhatTheMediumKeeps) {
    REQUIRE_MEDIUM(medium);
    constexpr std::int64_t kOddMoment = 1000000001'123456789;  // an odd second and a fraction
    setModificationTime(writeIcqFile("Db99b/12345678.dat", "contacts", 0644), kOddMoment);
    setModificationTime(writeIcqFile("Db99b/12345678.idx", "index", 0644), kOddMoment);
    const QStringList items{"--items", "contacts", "--release", "99b"};
    ASSERT_EQ(run(QStringList{"backup", "--to", "E:\\"} + items).exitCode, 0);

    const ProgramRun same =
        run(QStringList{"restore", "--from", "E:\\Vellorin", "--dry-run"} + items);
    EXPECT_EQ(same.out, "replace  Db99b\\12345678.dat\nreplace  Db99b\\12345678.idx\n");
    EXPECT_NE(same.err.find("newer in the ICQ folder than in the set: 0."), std::string::npos)
        << same.err;

    // Changed three seconds later, with other bytes; the index changed too, its time kept.
    setModificationTime(writeIcqFile("Db99b/12345678.dat", "contacts, and a friend", 0644),
                        kOddMoment + 3'000000000);
    setModificationTime(writeIcqFile("Db99b/12345678.idx", "index 2", 0644), kOddMoment);
    const ProgramRun newer =
        run(QStringList{"restore", "--from", "E:\\Vellorin", "--dry-run"} + items);
    EXPECT_EQ(newer.out,
              "replace  Db99b\\12345678.dat  (newer in the ICQ folder than in the set)\n"
              "replace  Db99b\\12345678.idx\n");
    const ProgramRun compared = run({"verify", "--from", "E:\\Vellorin", "--against-icq"});
    EXPECT_EQ(compared.out,
              "differs, newer in the ICQ folder  Db99b\\12345678.dat\n"
              "differs  Db99b\\12345678.idx\n")
        << compared.err;
}

INSTANTIATE_TEST_SUITE_P(Media, TimeKeepingMediaTest,
                         ::testing::Values(MediumKind::Fat, MediumKind::ExFat, MediumKind::Ntfs),
                         mediumTestName);

// Writes `file` until the medium takes no more.
void fillUp(const fs::path& file) {
    std::ofstream filler(file, std::ios::binary);
    const std::string block(1 << 20, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
        ;
}

// A FAT stick with no free cluster left (fusefat then answers EPERM): the box says the disk is
// full and names the file that did not fit.
TEST_F(MediaProgramTest, AFullFatStickSaysDiskFullAndNamesTheFile) {
    FuseMedium medium(MediumKind::Fat, stick, prefix.root());
    REQUIRE_MEDIUM(medium);
    fillUp(stick / "filler");
    writeIcqFile("Bookmark/links.htm", "<a href=x>x</a>", 0644);

    const ProgramRun backup =
        run({"backup", "--to", "E:\\", "--items", "bookmarks", "--release", "99b"});
    EXPECT_EQ(backup.exitCode, 1) << backup.err;
    EXPECT_EQ(
        backup.err,
        "Tarnwick Vellorin v3.5: Disk full: there was no room left on the medium for the "
        "file Vellorin.unfinished in E:\\Vellorin, so nothing was backed up. Make room on the "
        "medium and back up again.\n");
    EXPECT_EQ(backup.err.find("Permission denied"), std::string::npos) << backup.err;
}

// One cluster left, taken by the backup's first file: the next new entry in a folder whose
// entries fill their cluster finds no room, and that file's box says the disk is full.
TEST_F(MediaProgramTest, ANewEntryWithNoClusterLeftOnAFatStickIsDiskFull) {
    FuseMedium medium(MediumKind::Fat, stick, prefix.root());
    REQUIRE_MEDIUM(medium);
    for (int i = 10; i < 24; ++i)
        writeIcqFile("Bookmark/f" + std::to_string(i) + ".htm", "x", 0644);
    ASSERT_EQ(run({"backup", "--to", "E:\\", "--items", "bookmarks", "--release", "99b"}).exitCode,
              0);
    prefix.writeFile(stick / "spare", "x");
    fillUp(stick / "filler");
    fs::remove(stick / "spare");
    const std::string longName = "a rather long name for a bookmark file.htm";
    writeIcqFile("Bookmark/" + longName, "new", 0644);

    const ProgramRun backup =
        run({"backup", "--to", "E:\\", "--items", "bookmarks", "--release", "99b"});
    EXPECT_EQ(backup.exitCode, 1) << backup.err;
    EXPECT_NE(backup.err.find("Error copying the file " + longName + ": Disk full\n"),
              std::string::npos)
        << backup.err;
    EXPECT_EQ(backup.err.find("Permission denied"), std::string::npos) << backup.err;
}

// fusefat makes no long names outside ASCII: such a file or folder is refused alone, its box says
// why, and the rest of the backup goes on.
TEST_F(MediaProgramTest, ANameOutsideAsciiOnFusefatIsRefusedAlone) {
    FuseMedium medium(MediumKind::Fat, stick, prefix.root());
    REQUIRE_MEDIUM(medium);
    const std::string cyrillic = "\u041a\u043e\u043d\u0442\u0430\u043a\u0442\u044b.txt";
    writeIcqFile("Uin/12345678.uin", "account", 0644);
    writeIcqFile("Uin/" + cyrillic, "cyrillic", 0644);
    writeIcqFile("Uin/caf\u00e9/notes.dat", "accented folder", 0644);
    writeIcqFile("Uin/12345678/history.dat", "history", 0644);

    const ProgramRun backup =
        run({"backup", "--to", "E:\\", "--items", "uins", "--release", "99b"});
    EXPECT_EQ(backup.exitCode, 1) << backup.err;
    const std::string why =
        ": The medium does not allow this name: its file system takes only ASCII characters in "
        "names.\n";
    EXPECT_NE(backup.err.find(cyrillic + why), std::string::npos) << backup.err;
    EXPECT_NE(backup.err.find("caf\u00e9" + why), std::string::npos) << backup.err;
    EXPECT_EQ(prefix.readFile(stick / "Vellorin" / "3" / "12345678.uin"), "account");
    EXPECT_EQ(prefix.readFile(stick / "Vellorin" / "3" / "12345678" / "history.dat"), "history");
}

// fusefat shows a volume label as a file in the root; one named VELLORIN stands where the set's
// folder would go, and the box says so.
TEST_F(MediaProgramTest, AFileWhereTheSetFolderGoesIsNamed) {
    FuseMedium medium(MediumKind::Fat, stick, prefix.root(), 64 << 20, "VELLORIN");
    REQUIRE_MEDIUM(medium);
    writeIcqFile("Bookmark/links.htm", "<a href=x>x</a>", 0644);

    const ProgramRun backup =
        run({"backup", "--to", "E:\\", "--items", "bookmarks", "--release", "99b"});
    EXPECT_EQ(backup.exitCode, 1) << backup.err;
    EXPECT_EQ(backup.err,
              "Tarnwick Vellorin v3.5: The folder E:\\Vellorin cannot be made: a file of that name "
              "is there. Move or rename that file, then try once more.\n");
}

}  // namespace
}  // namespace vellorin::testing
