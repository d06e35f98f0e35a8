/*
 * These tests run the registry store against a Wine prefix in a temporary folder and check both
 * the result code of each call and what ends up in system.reg. Each test starts from the same
 * sample file, and several WineRegistry objects on one prefix stand in for separate programs
 * sharing it, so a change made through one has to reach the others by way of the file. The main
 * themes are rereading after outside edits, locking between writers, refusing changes while a Wine
 * server runs, and respecting permissions and file types. Tests that expect a refusal usually also
 * compare the file's text or type, so a write that fails but still touches the disk is caught.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "fake_wine_server.h"
#include "ordinary_user.h"
#include "platform/wine/registry/registry_file_lock.h"
#include "platform/wine/registry/wine_registry.h"
#include "platform/wine/registry/wine_server_probe.h"
#include "registry_test_fixture.h"
#include "temp_prefix.h"

namespace fs = std::filesystem;

namespace vellorin::platform {
namespace {

// Fixture shared by the tests. GoogleTest builds a new one per test, so edits, permissions and
// links made by one test do not carry over to the next.
class RegistryStoreTest : public ::testing::Test {
protected:
    // Writes the sample text that later comparisons with testing::wineSystemReg() rely on; tests
    // that need a missing or odd file remove it first.
    RegistryStoreTest() { prefix.writeFile(systemReg(), testing::wineSystemReg()); }

    fs::path systemReg() const { return prefix.root() / "system.reg"; }
    std::string fileText() const { return prefix.readFile(systemReg()); }
    // Puts the places searched for a running server below the prefix, so the outcome does not
    // depend on a Wine server that happens to run on the test machine.
    WineServerLocations serverLocations() const {
        return {prefix.root() / "tmp", prefix.root() / "run", prefix.root() / "tmpdir"};
    }
    // Each call gives an independent registry over the same file, with its own handles and its own
    // view of the text.
    std::unique_ptr<WineRegistry> newRegistry() const {
        return std::make_unique<WineRegistry>(prefix.prefix(), serverLocations());
    }

    // The size passed is the text length plus one, because REG_SZ data includes its terminating
    // NUL: "one" is stored as 4 bytes.
    static LONG setString(Registry& registry, HKEY key, const char* name, const std::string& text) {
        return registry.RegSetValueExA(key, name, 0, REG_SZ,
                                       reinterpret_cast<const BYTE*>(text.c_str()),
                                       static_cast<DWORD>(text.size() + 1));
    }
    // Any result other than ERROR_SUCCESS becomes "<missing>", so a bad handle and an absent value
    // look the same here. The buffer takes 255 characters plus the NUL, enough for the
    // 200-character values used below.
    static std::string query(Registry& registry, HKEY key, const char* name) {
        char buffer[256] = {};
        DWORD size = sizeof buffer;
        if (registry.RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer),
                                      &size) != ERROR_SUCCESS)
            return "<missing>";
        return std::string(buffer);
    }

    testing::TempPrefix prefix;
};

// Both registries have already used the file before the other one changes it, so a text remembered
// from an earlier call would give a stale answer.
TEST_F(RegistryStoreTest, AFileChangedOnDiskIsReadAgain) {
    auto first = newRegistry();
    auto second = newRegistry();
    ASSERT_EQ(setString(*first, HKEY_LOCAL_MACHINE, "v", "one"), ERROR_SUCCESS);
    EXPECT_EQ(query(*second, HKEY_LOCAL_MACHINE, "v"), "one");
    ASSERT_EQ(setString(*second, HKEY_LOCAL_MACHINE, "v", "two"), ERROR_SUCCESS);
    EXPECT_EQ(query(*first, HKEY_LOCAL_MACHINE, "v"), "two");

    // Another program rewrites the file in place, same size.
    std::string text = fileText();
    // Both strings are 9 characters long, so the file size stays the same and a check of the size
    // alone would miss the edit.
    text.replace(text.find("\"v\"=\"two\""), 9, "\"v\"=\"six\"");
    prefix.writeFile(systemReg(), text);
    EXPECT_EQ(query(*first, HKEY_LOCAL_MACHINE, "v"), "six");
}

TEST_F(RegistryStoreTest, ASystemRegOfMegabytesIsReadAndRewrittenLikeASmallOne) {
    std::string text = testing::wineSystemReg();
    // Each block is roughly 244 bytes, so 3,000,000 bytes take about 12,000 keys, which is why
    // Key9999 is sure to exist below.
    for (int i = 0; text.size() < 3'000'000; ++i)
        text += "\n[Software\\\\Bulk\\\\Key" + std::to_string(i) + "] 1\n#time=1\n\"v\"=\"" +
                std::string(200, 'x') + "\"\n";
    prefix.writeFile(systemReg(), text);
    auto registry = newRegistry();
    HKEY key{};
    ASSERT_EQ(registry->RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Bulk\\Key9999", 0,
                                      KEY_ALL_ACCESS, &key),
              ERROR_SUCCESS);
    EXPECT_EQ(query(*registry, key, "v"), std::string(200, 'x'));
    ASSERT_EQ(setString(*registry, key, "v", "changed"), ERROR_SUCCESS);
    registry->RegCloseKey(key);
    EXPECT_EQ(testing::differingLines(text, fileText()).size(), 3u);  // header, #time, value
    // The key's header must survive the rewrite with its name intact and a space after the
    // bracket; the number that follows is free to change.
    EXPECT_NE(fileText().find("Key9999] "), std::string::npos);

    // Another program rewrites the file in place, same size: the next change is made on its text.
    std::string edited = fileText();
    edited.replace(edited.find("\"v\"=\"changed\""), 13, "\"v\"=\"CHANGED\"");
    prefix.writeFile(systemReg(), edited);
    // This writes a different value under a different key. If the registry built the new file from
    // the text it held after its own last write, "changed" would come back in place of "CHANGED".
    ASSERT_EQ(setString(*registry, HKEY_LOCAL_MACHINE, "w", "1"), ERROR_SUCCESS);
    EXPECT_NE(fileText().find("\"v\"=\"CHANGED\""), std::string::npos);
}

TEST_F(RegistryStoreTest, AWriterNeverLosesAnotherWritersChange) {
    auto first = newRegistry();
    auto second = newRegistry();
    HKEY key{};
    // The first registry reads the file here, before the second one writes. Its later write must
    // start from the newer text, or fromSecond would be lost.
    ASSERT_EQ(first->RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Classes\\.chm", 0, KEY_ALL_ACCESS,
                                   &key),
              ERROR_SUCCESS);
    ASSERT_EQ(setString(*second, HKEY_LOCAL_MACHINE, "fromSecond", "2"), ERROR_SUCCESS);
    ASSERT_EQ(setString(*first, key, "fromFirst", "1"), ERROR_SUCCESS);
    // A registry with no earlier state shows what really reached the file.
    auto third = newRegistry();
    EXPECT_EQ(query(*third, HKEY_LOCAL_MACHINE, "fromSecond"), "2");
    EXPECT_EQ(query(*third, key, "fromFirst"), "<missing>");  // handles belong to one registry
    HKEY chm{};
    ASSERT_EQ(
        third->RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Classes\\.chm", 0, KEY_READ, &chm),
        ERROR_SUCCESS);
    EXPECT_EQ(query(*third, chm, "fromFirst"), "1");
}

// Two processes write 25 differently named values each, with no coordination but the store's own.
// A read and rewrite that overlapped with the other process's would drop some of the 50 values.
TEST_F(RegistryStoreTest, ConcurrentWritersInTwoProcessesKeepEveryChange) {
    constexpr int kWrites = 25;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        // The child builds its registry after the fork, so nothing is shared through a copied
        // object. It leaves through _exit, which keeps it from running the rest of the test or
        // tearing down the fixture that the parent still uses.
        if (children[c] == 0) {
            WineRegistry registry(prefix.prefix(), serverLocations());
            // Becomes the exit status, which holds 8 bits; at most 25 failures fit without
            // wrapping round to 0.
            int failures = 0;
            for (int i = 0; i < kWrites; ++i) {
                const std::string name = "p" + std::to_string(c) + "_" + std::to_string(i);
                failures +=
                    setString(registry, HKEY_LOCAL_MACHINE, name.c_str(), name) != ERROR_SUCCESS;
            }
            ::_exit(failures);
        }
    }
    // Both children must have ended before the file is checked, and a child killed by a signal
    // counts as a failure too.
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    auto registry = newRegistry();
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < kWrites; ++i) {
            const std::string name = "p" + std::to_string(c) + "_" + std::to_string(i);
            EXPECT_EQ(query(*registry, HKEY_LOCAL_MACHINE, name.c_str()), name);
        }
    // A key the writers did not touch, with escaped brackets in its name, must come through 50
    // rewrites with its escapes unchanged.
    EXPECT_NE(fileText().find("[Software\\\\WineFmtTest\\\\Sub\\[1\\]]"), std::string::npos);
}

using testing::FakeWineServer;

std::string serverName(const fs::path& prefixRoot) {
    return testing::serverFolderName(prefixRoot);
}

TEST_F(RegistryStoreTest, WhileAWineServerRunsChangesFailWith33AndReadsWork) {
    const std::string uid = std::to_string(::getuid());
    const std::string server = serverName(prefix.root());
    // Names the folder used by the last two places below; the first two are built from the user id
    // instead.
    prefix.writeFile(prefix.root() / "wineserver", "wine-AbC123");
    const WineServerLocations where = serverLocations();
    const fs::path places[] = {
        where.tmp / (".wine-" + uid) / server,   // Wine's own builds
        where.runUser / uid / "wine" / server,   // Debian's, with /run/user/<uid>
        *where.tmpDir / "wine-AbC123" / server,  // Debian's fallback below $TMPDIR
        where.tmp / "wine-AbC123" / server,      // ... or below /tmp
    };
    for (const fs::path& place : places) {
        SCOPED_TRACE(place.string());
        // Created before the server starts and used again after it stops, so the same object has
        // to notice both changes.
        auto registry = newRegistry();
        // Read anew on each pass, since the previous pass ended with a successful write of "v".
        const std::string before = fileText();
        {
            // The inner block sets the server's lifetime: it ends at the closing brace, before the
            // checks that expect changes to work again.
            FakeWineServer running(place);
            EXPECT_TRUE(WineServerProbe(prefix.root(), where).serverRunning());
            EXPECT_EQ(setString(*registry, HKEY_LOCAL_MACHINE, "v", "x"), ERROR_LOCK_VIOLATION);
            HKEY key{};
            EXPECT_EQ(registry->RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\New", &key),
                      ERROR_LOCK_VIOLATION);
            EXPECT_EQ(registry->RegDeleteKeyA(HKEY_LOCAL_MACHINE, "Software\\Classes\\.chm"),
                      ERROR_LOCK_VIOLATION);
            // Opening with full access still succeeds while the server runs; the refusal comes
            // when a change is attempted through the handle.
            ASSERT_EQ(registry->RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Classes\\.chm", 0,
                                              KEY_ALL_ACCESS, &key),
                      ERROR_SUCCESS);
            EXPECT_EQ(query(*registry, key, "Content Type"), "application/x-chm");
            EXPECT_EQ(registry->RegDeleteValueA(key, "Content Type"), ERROR_LOCK_VIOLATION);
            EXPECT_EQ(registry->RegCloseKey(key), ERROR_SUCCESS);
            EXPECT_EQ(fileText(), before);
        }
        // The server's folder stays behind when it exits; its lock does not.
        EXPECT_FALSE(WineServerProbe(prefix.root(), where).serverRunning());
        EXPECT_EQ(setString(*registry, HKEY_LOCAL_MACHINE, "v", "x"), ERROR_SUCCESS);
    }
}

// The text of the wineserver file becomes part of a path, so a value with parent steps must not
// show up in the folders to be searched.
TEST_F(RegistryStoreTest, TheWineserverFileCannotLeadTheProbeElsewhere) {
    prefix.writeFile(prefix.root() / "wineserver", "../../etc");
    for (const fs::path& folder : WineServerProbe(prefix.root(), serverLocations()).serverFolders())
        EXPECT_EQ(folder.string().find(".."), std::string::npos) << folder;
}

// The kernel lets root write a file whatever its write bits say, so for root this result cannot
// come from a failed open; the store has to look at the mode itself.
TEST_F(RegistryStoreTest, AReadOnlyFileIsReadOnlyForEveryoneRootIncluded) {
    ::chmod(systemReg().c_str(), 0444);
    auto registry = newRegistry();
    HKEY key{};
    EXPECT_EQ(registry->RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Classes\\.chm", 0,
                                      KEY_ALL_ACCESS, &key),
              ERROR_ACCESS_DENIED);
    ASSERT_EQ(
        registry->RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Classes\\.chm", 0, KEY_READ, &key),
        ERROR_SUCCESS);
    EXPECT_EQ(query(*registry, key, "Content Type"), "application/x-chm");
    EXPECT_EQ(setString(*registry, HKEY_LOCAL_MACHINE, "v", "x"), ERROR_ACCESS_DENIED);
    HKEY existing{};
    // Creating a key that exists changes nothing in the file and so succeeds, but the handle it
    // returns still cannot be used to write, as the next check shows.
    EXPECT_EQ(registry->RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\Classes", &existing),
              ERROR_SUCCESS);
    EXPECT_EQ(setString(*registry, existing, "v", "x"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(registry->RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\New", &key),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(fileText(), testing::wineSystemReg());
}

TEST_F(RegistryStoreTest, AUserWhoCannotWriteTheFileGets5) {
    // Root's prefix, readable by all: an ordinary user may read the registry but not change it.
    ::chmod(prefix.root().c_str(), 0755);
    ::chmod(systemReg().c_str(), 0644);
    // Without root the test's own user owns the files, so ownership would not stop a write. Taking
    // the write bits off both file and folder brings about the same refusal.
    if (::geteuid() != 0) {
        ::chmod(systemReg().c_str(), 0444);
        ::chmod(prefix.root().c_str(), 0555);
    }
    const WineServerLocations where = serverLocations();
    // The checks report by number: 1 to 5 names the first that failed, and 0 means they all
    // passed.
    const int failedCheck = testing::runAsOrdinaryUser([&] {
        WineRegistry registry(prefix.prefix(), where);
        HKEY key{};
        if (registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Classes\\.chm", 0, KEY_ALL_ACCESS,
                                   &key) != ERROR_ACCESS_DENIED)
            return 1;
        if (registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Classes\\.chm", 0, KEY_READ,
                                   &key) != ERROR_SUCCESS)
            return 2;
        if (query(registry, key, "Content Type") != "application/x-chm")
            return 3;
        if (setString(registry, HKEY_LOCAL_MACHINE, "v", "x") != ERROR_ACCESS_DENIED)
            return 4;
        if (registry.RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\New", &key) !=
            ERROR_ACCESS_DENIED)
            return 5;
        return 0;
    });
    ::chmod(prefix.root().c_str(), 0700);
    // 201 lies outside the range of the checks and means that they did not run. The folder's
    // permissions are restored before this point because the skip leaves the test at once.
    if (failedCheck == 201)
        GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(failedCheck, 0);
    EXPECT_EQ(fileText(), testing::wineSystemReg());
}

TEST_F(RegistryStoreTest, AWriterWaitsForTheLockAndGivesUpInTime) {
    const fs::path lockFile = prefix.root() / "system.reg.lock";
    RegistryFileLock::Failure failure{};
    // A wait of 0 ms is enough here because nobody else holds the lock.
    auto held = RegistryFileLock::acquire(lockFile, std::chrono::milliseconds(0), failure);
    ASSERT_TRUE(held.has_value());
    // Another writer (another open of the file) cannot take it meanwhile.
    EXPECT_FALSE(RegistryFileLock::acquire(lockFile, std::chrono::milliseconds(30), failure));
    EXPECT_EQ(failure, RegistryFileLock::Failure::TimedOut);
    // Destroying the holder releases the lock, so the next attempt succeeds without waiting.
    held.reset();
    EXPECT_TRUE(RegistryFileLock::acquire(lockFile, std::chrono::milliseconds(0), failure));
}

TEST_F(RegistryStoreTest, ANewFileBelongsToThePrefixsUser) {
    fs::remove(systemReg());
    // As root, the folder is given to another user first; otherwise folder and process would have
    // the same owner and the comparison would prove nothing.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(prefix.root().c_str(), 65534, 65534), 0);
    }
    struct stat folder {};
    ASSERT_EQ(::stat(prefix.root().c_str(), &folder), 0);
    auto registry = newRegistry();
    // With system.reg removed, this write has to create the file.
    ASSERT_EQ(setString(*registry, HKEY_LOCAL_MACHINE, "v", "x"), ERROR_SUCCESS);
    struct stat file {};
    ASSERT_EQ(::stat(systemReg().c_str(), &file), 0);
    EXPECT_EQ(file.st_uid, folder.st_uid);
    EXPECT_EQ(file.st_gid, folder.st_gid);
}

TEST_F(RegistryStoreTest, AWriteKeepsTheFilesPermissions) {
    ::chmod(systemReg().c_str(), 0640);
    auto registry = newRegistry();
    ASSERT_EQ(setString(*registry, HKEY_LOCAL_MACHINE, "v", "x"), ERROR_SUCCESS);
    struct stat status {};
    ASSERT_EQ(::stat(systemReg().c_str(), &status), 0);
    // The mask drops the file type bits from st_mode and keeps the permission bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // No temporary file is left beside it; only the writers' lock file stays.
    for (const auto& entry : fs::directory_iterator(prefix.root())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(!name.starts_with("system.reg.") || name == "system.reg.lock") << name;
    }
}

// The names in `folder` that start with "system.reg.", the writers' lock file aside.
std::vector<std::string> temporaryFiles(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("system.reg.") && name != "system.reg.lock")
            names.push_back(name);
    }
    return names;
}

TEST_F(RegistryStoreTest, AnythingButARegularFileReadsEmptyAtOnceAndIsNeverWritten) {
    const fs::path fifo = prefix.root() / "fifo";
    const struct {
        const char* what;
        // Runs once the loop has cleared both paths. An ASSERT that fails inside it leaves the
        // lambda, not the test.
        std::function<void()> make;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(systemReg().c_str(), 0644), 0); }},
        {"a link to a FIFO",
         [&] {
             ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
             fs::create_symlink("fifo", systemReg());
         }},
        {"a folder", [&] { fs::create_directory(systemReg()); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", systemReg()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes a link itself rather than its target, so /dev/null is left alone, and copes with
        // the folder case as well as with a missing file.
        fs::remove_all(systemReg());
        fs::remove(fifo);
        c.make();
        // Looks at the entry without following links, so a link replaced by a regular file shows
        // up as a different type afterwards.
        const fs::file_type type = fs::symlink_status(systemReg()).type();

        // Opening a FIFO for reading can block until a writer appears. Running the calls on
        // another thread lets the test report that instead of hanging.
        auto calls = std::async(std::launch::async, [&] {
            auto registry = newRegistry();
            HKEY key{};
            return std::vector<LONG>{
                registry->RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software", 0, KEY_READ, &key),
                setString(*registry, HKEY_LOCAL_MACHINE, "v", "x"),
                registry->RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\New", &key)};
        });
        if (calls.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the registry waits for a writer of the FIFO";
            // Lets the blocked open go on, so the test can end.
            for (const fs::path& path : {systemReg(), fifo})
                if (const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0)
                    ::close(fd);
        }
        // The results follow the order in the braces: the read finds an empty registry and so no
        // Software key, while both changes are refused with ERROR_BADDB.
        EXPECT_EQ(calls.get(), (std::vector<LONG>{ERROR_FILE_NOT_FOUND, ERROR_BADDB, ERROR_BADDB}));
        EXPECT_EQ(fs::symlink_status(systemReg()).type(), type);
        EXPECT_TRUE(temporaryFiles(prefix.root()).empty());
    }
}

TEST_F(RegistryStoreTest, ASymbolicLinkIsWrittenThrough) {
    // system.reg -> link -> elsewhere/real.reg, as a prefix whose registry lives on another disk.
    const fs::path real =
        prefix.writeFile(prefix.root() / "elsewhere" / "real.reg", testing::wineSystemReg());
    ::chmod(real.c_str(), 0640);
    // The fixture's own file has to go first, since a link cannot be created over an existing
    // name.
    fs::remove(systemReg());
    fs::create_symlink("elsewhere/real.reg", prefix.root() / "link");
    fs::create_symlink("link", systemReg());

    auto registry = newRegistry();
    ASSERT_EQ(setString(*registry, HKEY_LOCAL_MACHINE, "through", "the link"), ERROR_SUCCESS);
    // Renaming a new file over system.reg would replace the link and leave real.reg with its old
    // text, so both links are checked as well as the target.
    EXPECT_TRUE(fs::is_symlink(systemReg()));
    EXPECT_EQ(fs::read_symlink(systemReg()), "link");
    EXPECT_EQ(fs::read_symlink(prefix.root() / "link"), "elsewhere/real.reg");
    EXPECT_NE(prefix.readFile(real).find("\"through\"=\"the link\"\n"), std::string::npos);
    struct stat status {};
    // lstat does not follow links, so this shows that real.reg is itself still a regular file.
    ASSERT_EQ(::lstat(real.c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_TRUE(temporaryFiles(prefix.root()).empty());
    EXPECT_TRUE(temporaryFiles(real.parent_path()).empty());
    EXPECT_EQ(query(*newRegistry(), HKEY_LOCAL_MACHINE, "through"), "the link");
}

}  // namespace
}  // namespace vellorin::platform
