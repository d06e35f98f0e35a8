// The real program run as a nightly script runs it: a backup and then a restore on a real
// temporary prefix, with no display and no terminal, the set and the restored files compared
// byte for byte, and the exit statuses a script reads.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <QProcess>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/wine/registry/wine_registry.h"
#include "program_run.h"
#include "registry_values.h"
#include "temp_prefix.h"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;

// A prefix is filled with ICQ files and a registry entry, the program is run three times on it as
// a separate process, and the folders are compared as maps from file name to content. The order
// matters: the backup makes the set that both restores read, and the damage done after it is what
// the refused restore must leave and the confirmed one must mend. Sub-folders are left out of the
// maps.
std::map<std::string, std::string> filesIn(const TempPrefix& prefix, const fs::path& folder) {
    std::map<std::string, std::string> result;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            result[entry.path().filename().string()] = prefix.readFile(entry.path());
    return result;
}

// The libraries the dynamic loader started in a run under LD_DEBUG=libs, by file name.
std::vector<std::string> librariesStarted(const std::string& loaderOutput) {
    std::vector<std::string> started;
    const std::string mark = "calling init: ";
    for (std::size_t at = loaderOutput.find(mark); at != std::string::npos;
         at = loaderOutput.find(mark, at + 1)) {
        const std::size_t start = at + mark.size();
        const std::string path = loaderOutput.substr(start, loaderOutput.find('\n', start) - start);
        started.push_back(fs::path(path).filename().string());
    }
    return started;
}

TEST(ProgramBackupRestore, ABackupLoadsNoWindowLibrary) {
    TempPrefix prefix;
    const fs::path icq = prefix.driveC() / "ICQ";
    prefix.writeFile(icq / "Icq.exe", "MZ");
    prefix.writeFile(icq / "Bookmark" / "links.htm", "<a href=x>x</a>");
    fs::create_directories(prefix.driveC() / "Saves");
    const ProgramRun backup =
        runProgram({"--prefix", QString::fromStdString(prefix.root()), "backup", "--to",
                    "C:\\Saves", "--icq", "C:\\ICQ", "--items", "bookmarks", "--release", "99b"},
                   {"LD_DEBUG=libs"});
    EXPECT_EQ(backup.exitCode, 0) << backup.err;
    const std::vector<std::string> started = librariesStarted(backup.err);
    // The trace is read: the program's own libraries are in it.
    EXPECT_TRUE(std::any_of(started.begin(), started.end(), [](const std::string& name) {
        return name.starts_with("libstdc++");
    })) << backup.err;
    // No library of the toolkit, not even its core with the libraries it brings.
    for (const std::string& name : started)
        for (const char* windowLibrary :
             {"libQt6", "libicu", "libglib", "libpcre2-16", "libzstd", "libdouble-conversion",
              "libX11", "libxcb", "libGL", "libEGL", "libOpenGL", "libfontconfig",
              "vellorin-windows"})
            EXPECT_FALSE(name.starts_with(windowLibrary)) << name;
}

TEST(ProgramBackupRestore, ANightlyBackupAndARestoreKeepEveryByte) {
    TempPrefix prefix;
    const fs::path icq = prefix.driveC() / "Program Files" / "ICQ";
    prefix.writeFile(icq / "Icq.exe", "MZ");
    std::string database(1 << 20, '\0');
    for (std::size_t i = 0; i < database.size(); ++i)
        database[i] = char((i * 2654435761u) >> 13);
    prefix.writeFile(icq / "NewDB" / "12345678.dat", database);
    prefix.writeFile(icq / "NewDB" / "12345678.idx", std::string("\0\1\2\r\n", 5));
    prefix.writeFile(icq / "Bookmark" / "links.htm", "<a href=x>x</a>");
    {
        platform::WineRegistry registry(prefix.prefix());
        ASSERT_EQ(writeRegistryString(registry,
                                      "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App "
                                      "Paths\\ICQ.exe",
                                      "Path", "C:\\Program Files\\ICQ"),
                  0);
    }
    const fs::path backups = prefix.addDrive('e') / "Nightly";
    fs::create_directories(backups);
    const QString prefixEnvironment =
        QStringLiteral("WINEPREFIX=") + QString::fromStdString(prefix.root());

    const ProgramRun backup = runProgram(
        {"backup", "--to", "E:\\Nightly", "--items", "contacts,bookmarks", "--release", "99a"},
        {prefixEnvironment});
    EXPECT_EQ(backup.exitCode, 0) << backup.err;
    EXPECT_EQ(backup.out, "");
    EXPECT_EQ(backup.err,
              "Tarnwick Vellorin v3.5: A back up of your ICQ Contact List(s) and Bookmarks is "
              "now saved in E:\\Nightly\\Vellorin.\n");
    EXPECT_EQ(filesIn(prefix, backups / "Vellorin" / "4"), filesIn(prefix, icq / "NewDB"));
    EXPECT_EQ(filesIn(prefix, backups / "Vellorin" / "2"), filesIn(prefix, icq / "Bookmark"));

    // The contact list is lost; the restore, confirmed by --yes, brings it back.
    const auto saved = filesIn(prefix, icq / "NewDB");
    fs::remove(icq / "NewDB" / "12345678.dat");
    prefix.writeFile(icq / "NewDB" / "12345678.idx", "damaged");
    const QStringList restore{"--prefix",
                              QString::fromStdString(prefix.root()),
                              "restore",
                              "--from",
                              "E:\\Nightly\\Vellorin",
                              "--items",
                              "contacts",
                              "--release",
                              "99a"};
    const ProgramRun unconfirmed = runProgram(restore);
    EXPECT_EQ(unconfirmed.exitCode, 3);
    EXPECT_NE(unconfirmed.err.find("give --yes to answer OK"), std::string::npos);
    EXPECT_EQ(prefix.readFile(icq / "NewDB" / "12345678.idx"), "damaged");

    const ProgramRun confirmed = runProgram(restore + QStringList{"--yes"});
    EXPECT_EQ(confirmed.exitCode, 0) << confirmed.err;
    EXPECT_NE(confirmed.err.find("Your ICQ Contact List(s) is now restored.\n"), std::string::npos)
        << confirmed.err;
    EXPECT_EQ(filesIn(prefix, icq / "NewDB"), saved);
}

// --prefix names the prefix even where WINEPREFIX names another that exists: the ICQ folder is
// the one --prefix's registry names, the set goes there, and the other prefix is not touched.
TEST(ProgramBackupRestore, ThePrefixOptionWinsOverAnotherPrefixInTheEnvironment) {
    TempPrefix prefix;
    TempPrefix other;
    prefix.writeFile(prefix.driveC() / "Messenger" / "Icq.exe", "MZ");
    prefix.writeFile(prefix.driveC() / "Messenger" / "Bookmark" / "links.htm", "<a href=x>x</a>");
    {
        platform::WineRegistry registry(prefix.prefix());
        ASSERT_EQ(writeRegistryString(registry,
                                      "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App "
                                      "Paths\\ICQ.exe",
                                      "Path", "C:\\Messenger"),
                  0);
    }
    const ProgramRun backup =
        runProgram({"--prefix", QString::fromStdString(prefix.root()), "backup", "--to", "C:\\",
                    "--items", "bookmarks", "--release", "99b"},
                   {QStringLiteral("WINEPREFIX=") + QString::fromStdString(other.root())});
    EXPECT_EQ(backup.exitCode, 0) << backup.err;
    EXPECT_EQ(prefix.readFile(prefix.driveC() / "Vellorin" / "2" / "links.htm"), "<a href=x>x</a>");
    EXPECT_FALSE(fs::exists(other.root() / "system.reg"));
    EXPECT_FALSE(fs::exists(other.driveC() / "Vellorin"));
}

// Every file and folder below `folder` (relative path -> content, "<dir>" for a folder).
std::map<std::string, std::string> treeIn(const TempPrefix& prefix, const fs::path& folder) {
    std::map<std::string, std::string> result;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        result[fs::relative(entry.path(), folder).generic_string()] =
            entry.is_regular_file() ? prefix.readFile(entry.path()) : "<dir>";
    return result;
}

// The per-account data below Uin, three levels deep with an empty folder, backed up and restored
// whole by the real program.
TEST(ProgramBackupRestore, UinFoldersKeepEveryByteAtEveryLevelBothWays) {
    TempPrefix prefix;
    const fs::path icq = prefix.driveC() / "ICQ";
    prefix.writeFile(icq / "Icq.exe", "MZ");
    std::string history(300000, '\0');
    for (std::size_t i = 0; i < history.size(); ++i)
        history[i] = char((i * 2654435761u) >> 11);
    prefix.writeFile(icq / "Uin" / "12345678.ini", "[Settings]");
    prefix.writeFile(icq / "Uin" / "12345678" / "history.dat", history);
    prefix.writeFile(icq / "Uin" / "12345678" / "Archive" / "2001" / "old.dat", "old\r\n");
    fs::create_directories(icq / "Uin" / "87654321" / "Empty");
    const fs::path driveE = prefix.addDrive('e');
    const QStringList environment{QStringLiteral("WINEPREFIX=") +
                                  QString::fromStdString(prefix.root())};

    const ProgramRun backup = runProgram(
        {"backup", "--icq", "C:\\ICQ", "--to", "E:\\", "--items", "uins", "--release", "98a"},
        environment);
    EXPECT_EQ(backup.exitCode, 0) << backup.err;
    EXPECT_EQ(backup.err,
              "Tarnwick Vellorin v3.5: A back up of your UIN(s) is now saved in "
              "E:\\Vellorin.\n");
    const std::map<std::string, std::string> saved = treeIn(prefix, icq / "Uin");
    EXPECT_EQ(treeIn(prefix, driveE / "Vellorin" / "3"), saved);

    fs::remove_all(icq / "Uin" / "12345678");
    fs::remove_all(icq / "Uin" / "87654321");
    const ProgramRun restore = runProgram({"restore", "--icq", "C:\\ICQ", "--from", "E:\\Vellorin",
                                           "--items", "uins", "--release", "98a", "--yes"},
                                          environment);
    EXPECT_EQ(restore.exitCode, 0) << restore.err;
    EXPECT_EQ(treeIn(prefix, icq / "Uin"), saved);
}

// A session's soft limit of open files (often 1024) is lower than the folders of a large tree
// need while they are copied; the program raises it to the hard limit.
TEST(ProgramBackupRestore, ATreeOfMoreFoldersThanTheSoftOpenFileLimitIsBackedUpWhole) {
    struct rlimit was {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &was), 0);
    if (was.rlim_max != RLIM_INFINITY && was.rlim_max < 4096)
        GTEST_SKIP() << "the hard limit of open files is too low to show it";
    TempPrefix prefix;
    const fs::path icq = prefix.driveC() / "ICQ";
    prefix.writeFile(icq / "Icq.exe", "MZ");
    for (int i = 0; i < 700; ++i)
        prefix.writeFile(icq / "Uin" / ("account" + std::to_string(i)) / "history.dat",
                         std::to_string(i));
    const fs::path driveE = prefix.addDrive('e');

    struct rlimit session = was;
    session.rlim_cur = 1024;  // inherited by the program
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &session), 0);
    const ProgramRun backup = runProgram(
        {"backup", "--icq", "C:\\ICQ", "--to", "E:\\", "--items", "uins", "--release", "98a"},
        {QStringLiteral("WINEPREFIX=") + QString::fromStdString(prefix.root())});
    ::setrlimit(RLIMIT_NOFILE, &was);
    EXPECT_EQ(backup.exitCode, 0) << backup.err;
    EXPECT_EQ(treeIn(prefix, driveE / "Vellorin" / "3"), treeIn(prefix, icq / "Uin"));
}

// Ctrl+C while the restore waits for its answer on a terminal: the program ends as shells expect
// of an interrupt, says so, and leaves the ICQ folder as it was.
TEST(ProgramBackupRestore, CtrlCAtTheConfirmationEndsWith130AndChangesNothing) {
    TempPrefix prefix;
    const fs::path icq = prefix.driveC() / "ICQ";
    prefix.writeFile(icq / "Icq.exe", "MZ");
    prefix.writeFile(icq / "Bookmark" / "links.htm", "saved");
    const QString prefixOption = QString::fromStdString(prefix.root());
    ASSERT_EQ(runProgram({"--prefix", prefixOption, "backup", "--to", "C:\\", "--icq", "C:\\ICQ",
                          "--items", "bookmarks", "--release", "98a"})
                  .exitCode,
              0);
    prefix.writeFile(icq / "Bookmark" / "links.htm", "changed since");

    // Standard input is a terminal of its own, which the test never types into.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    QProcess process;
    process.setStandardInputFile(QString::fromLocal8Bit(::ptsname(terminal)));
    process.start(QStringLiteral(VELLORIN_PROGRAM),
                  {"--prefix", prefixOption, "restore", "--from", "C:\\Vellorin", "--icq",
                   "C:\\ICQ", "--items", "bookmarks", "--release", "98a"});
    ASSERT_TRUE(process.waitForStarted(10000));
    QByteArray err;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!err.contains("OK or Cancel? [y/N] ") && std::chrono::steady_clock::now() < deadline) {
        process.waitForReadyRead(100);
        err += process.readAllStandardError();
    }
    ASSERT_TRUE(err.contains("OK or Cancel? [y/N] ")) << err.toStdString();
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(30000));
    ::close(terminal);
    err += process.readAllStandardError();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 130);
    EXPECT_TRUE(err.endsWith("OK or Cancel? [y/N] \nvellorin: Interrupted: nothing was done.\n"))
        << err.toStdString();
    EXPECT_EQ(prefix.readFile(icq / "Bookmark" / "links.htm"), "changed since");
}

// SIGTERM (a timer stopped, the machine shutting down) while the copies run: the backup stops
// between two files and ends with 143; the cut-short first backup is no set at all.
TEST(ProgramBackupRestore, SigtermWhileCopyingEndsWith143) {
    TempPrefix prefix;
    const fs::path icq = prefix.driveC() / "ICQ";
    prefix.writeFile(icq / "Icq.exe", "MZ");
    const std::string page(4096, 'p');
    for (int i = 0; i < 5000; ++i)
        prefix.writeFile(icq / "Db99b" / ("f" + std::to_string(i) + ".dat"), page);
    QProcess process;
    process.setProcessEnvironment(QProcessEnvironment());
    process.start(QStringLiteral(VELLORIN_PROGRAM),
                  {"--prefix", QString::fromStdString(prefix.root()), "backup", "--to", "C:\\",
                   "--icq", "C:\\ICQ", "--items", "contacts", "--release", "99b"});
    ASSERT_TRUE(process.waitForStarted(10000));
    const auto pid = static_cast<pid_t>(process.processId());  // taken while it runs
    const fs::path set = prefix.driveC() / "Vellorin";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The copies go to the numbered folder, or to a folder beside it that takes its place once
    // every file is there.
    const auto copiesBegun = [&set] {
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(set, missing)) {
            const std::string name = entry.path().filename().string();
            if ((name == "5" || name.rfind(".vellorin-tmp-", 0) == 0) &&
                entry.is_directory(missing) && !fs::is_empty(entry.path(), missing))
                return true;
        }
        return false;
    };
    const auto nothingCopied = [&] { return !copiesBegun(); };
    while (nothingCopied() && process.state() == QProcess::Running &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(pid, SIGTERM);
    ASSERT_TRUE(process.waitForFinished(30000));
    const std::string err = process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 143) << err;
    EXPECT_EQ(err,
              "vellorin: Interrupted: the operation stopped between two files, and every file it "
              "copied is whole.\n");
    EXPECT_FALSE(fs::exists(set / "Vellorin.txt"));
    EXPECT_FALSE(copiesBegun());  // nothing half-done is left of the folder
}

}  // namespace
}  // namespace vellorin::testing
