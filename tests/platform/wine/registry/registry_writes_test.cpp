// How system.reg is written: once per change or per group of changes, the changed registry
// kept in memory, the edits of a program that changes the file without the writers' lock kept,
// and the temporary files of killed writers removed.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "fake_wine_server.h"
#include "file_write_counter.h"
#include "platform/registry_change_group.h"
#include "platform/wine/registry/registry_store.h"
#include "platform/wine/registry/registry_unicode.h"
#include "platform/wine/registry/wine_registry.h"
#include "registry_test_fixture.h"
#include "temp_prefix.h"

namespace fs = std::filesystem;

namespace vellorin::platform {
namespace {

constexpr std::uint64_t kNow = 1800000000ull * 10'000'000ull + 116'444'736'000'000'000ull;

class RegistryWritesTest : public ::testing::Test {
protected:
    RegistryWritesTest() { prefix.writeFile(systemReg(), testing::wineSystemReg()); }

    fs::path systemReg() const { return prefix.root() / "system.reg"; }
    std::string fileText() const { return prefix.readFile(systemReg()); }
    WineServerLocations serverLocations() const {
        return {prefix.root() / "tmp", prefix.root() / "run", prefix.root() / "tmpdir"};
    }
    RegistryStore newStore() const {
        return RegistryStore(systemReg(), WineServerProbe(prefix.root(), serverLocations()));
    }
    static LONG setString(Registry& registry, HKEY key, const char* name, const std::string& text) {
        return registry.RegSetValueExA(key, name, 0, REG_SZ,
                                       reinterpret_cast<const BYTE*>(text.c_str()),
                                       static_cast<DWORD>(text.size() + 1));
    }
    static bool has(const std::string& text, const std::string& line) {
        return text.find(line) != std::string::npos;
    }

    testing::TempPrefix prefix;
};

// A change that sets the string value `name` of the root key.
RegistryStore::Change setRootValue(std::u16string name) {
    return [name](RegistryFile& registry, bool& changed) {
        registry.setValue(registry.root(), name, REG_SZ,
                          utf16ToBytes(u"ours" + std::u16string(1, 0)), kNow);
        changed = true;
        return ERROR_SUCCESS;
    };
}

TEST_F(RegistryWritesTest, AGroupWritesOnceAndEachCallKeepsItsStatus) {
    WineRegistry registry(prefix.prefix(), serverLocations());
    testing::FileWriteCounter writes(prefix.root(), "system.reg");
    HKEY key{};
    HKEY readOnly{};
    ASSERT_EQ(registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Classes\\.chm", 0, KEY_READ,
                                     &readOnly),
              ERROR_SUCCESS);
    {
        RegistryChangeGroup group(registry);
        EXPECT_EQ(registry.RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\A\\B", &key),
                  ERROR_SUCCESS);
        EXPECT_EQ(setString(registry, key, "first", "1"), ERROR_SUCCESS);
        EXPECT_EQ(registry.RegCloseKey(key), ERROR_SUCCESS);
        EXPECT_EQ(setString(registry, readOnly, "refused", "x"), ERROR_ACCESS_DENIED);
        EXPECT_EQ(registry.RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\A\\C", &key),
                  ERROR_SUCCESS);
        EXPECT_EQ(setString(registry, key, "second", "2"), ERROR_SUCCESS);
        EXPECT_EQ(registry.RegDeleteValueA(key, "missing"), ERROR_FILE_NOT_FOUND);
        // Inside the group the registry reads with its changes; the file has none yet.
        char data[8] = {};
        DWORD size = sizeof data;
        EXPECT_EQ(registry.RegQueryValueExA(key, "second", nullptr, nullptr,
                                            reinterpret_cast<BYTE*>(data), &size),
                  ERROR_SUCCESS);
        EXPECT_STREQ(data, "2");
        EXPECT_EQ(registry.RegCloseKey(key), ERROR_SUCCESS);
        EXPECT_EQ(writes.take(), 0);
        EXPECT_EQ(group.end(), ERROR_SUCCESS);
    }
    EXPECT_EQ(writes.take(), 1);
    const std::string text = fileText();
    EXPECT_TRUE(has(text, "[Software\\\\A\\\\B] ") && has(text, "\"first\"=\"1\"\n"));
    EXPECT_TRUE(has(text, "[Software\\\\A\\\\C] ") && has(text, "\"second\"=\"2\"\n"));
    EXPECT_FALSE(has(text, "refused"));

    // A group whose calls all fail writes nothing and ends with 0.
    const std::string uid = std::to_string(::getuid());
    testing::FakeWineServer running(serverLocations().tmp / (".wine-" + uid) /
                                    testing::serverFolderName(prefix.root()));
    RegistryChangeGroup group(registry);
    EXPECT_EQ(setString(registry, HKEY_LOCAL_MACHINE, "v", "x"), ERROR_LOCK_VIOLATION);
    EXPECT_EQ(group.end(), ERROR_SUCCESS);
    EXPECT_EQ(writes.take(), 0);
    EXPECT_EQ(fileText(), text);
}

TEST_F(RegistryWritesTest, AValueSetToWhatItHoldsWritesNothing) {
    WineRegistry registry(prefix.prefix(), serverLocations());
    HKEY key{};
    ASSERT_EQ(registry.RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\A", &key), ERROR_SUCCESS);
    ASSERT_EQ(setString(registry, key, "Path", "C:\\Backup"), ERROR_SUCCESS);
    ASSERT_EQ(registry.RegSetValueExA(key, "Empty", 0, REG_SZ, nullptr, 0), ERROR_SUCCESS);
    const std::string written = fileText();
    testing::FileWriteCounter writes(prefix.root(), "system.reg");
    {
        RegistryChangeGroup group(registry);
        EXPECT_EQ(registry.RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\A", &key), ERROR_SUCCESS);
        EXPECT_EQ(setString(registry, key, "Path", "C:\\Backup"), ERROR_SUCCESS);
        EXPECT_EQ(group.end(), ERROR_SUCCESS);
    }
    EXPECT_EQ(writes.take(), 0);
    EXPECT_EQ(fileText(), written);

    // Other data, another type, or a value without bytes (as Wine) are changes.
    const auto setAgain = [&](DWORD type, const std::string& data) {
        return registry.RegSetValueExA(key, "Path", 0, type,
                                       reinterpret_cast<const BYTE*>(data.c_str()),
                                       static_cast<DWORD>(data.size() + 1));
    };
    EXPECT_EQ(setAgain(REG_SZ, "C:\\Other"), ERROR_SUCCESS);
    EXPECT_EQ(setAgain(REG_EXPAND_SZ, "C:\\Other"), ERROR_SUCCESS);
    EXPECT_EQ(registry.RegSetValueExA(key, "Empty", 0, REG_SZ, nullptr, 0), ERROR_SUCCESS);
    EXPECT_EQ(writes.take(), 3);
    EXPECT_TRUE(has(fileText(), "\"Path\"=str(2):\"C:\\\\Other\"\n"));
    // While a Wine server owns the file, even an unchanged value is refused, as any change.
    const std::string uid = std::to_string(::getuid());
    testing::FakeWineServer running(serverLocations().tmp / (".wine-" + uid) /
                                    testing::serverFolderName(prefix.root()));
    EXPECT_EQ(setAgain(REG_EXPAND_SZ, "C:\\Other"), ERROR_LOCK_VIOLATION);
    EXPECT_EQ(registry.RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegistryWritesTest, TheChangedRegistryIsKeptAfterAWrite) {
    RegistryStore store = newStore();
    const RegistryFile* before = &store.current();
    ASSERT_EQ(store.modify(setRootValue(u"kept")), ERROR_SUCCESS);
    // The same registry, not one read again from the file, and it is what the file says.
    EXPECT_EQ(&store.current(), before);
    EXPECT_EQ(store.current().text(), fileText());
    EXPECT_TRUE(findValue(store.current().root(), u"KEPT"));
}

TEST_F(RegistryWritesTest, AFileThatStopsBeingARegistryBeforeTheWriteIsLeftAsItIs) {
    // Another program puts something else in system.reg's place after a group's calls and
    // before its write: the write reads it again at once, without waiting for a FIFO's writer.
    const struct {
        const char* what;
        void (*replace)(const fs::path& file);
        fs::file_type type;
    } cases[] = {
        {"a text that is not a registry",
         [](const fs::path& file) { std::ofstream(file, std::ios::trunc) << "not a registry\n"; },
         fs::file_type::regular},
        {"a FIFO",
         [](const fs::path& file) {
             fs::remove(file);
             ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
         },
         fs::file_type::fifo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(systemReg());
        prefix.writeFile(systemReg(), testing::wineSystemReg());
        WineRegistry registry(prefix.prefix(), serverLocations());
        RegistryChangeGroup group(registry);
        ASSERT_EQ(setString(registry, HKEY_LOCAL_MACHINE, "v", "x"), ERROR_SUCCESS);
        c.replace(systemReg());
        auto written = std::async(std::launch::async, [&] { return group.end(); });
        if (written.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the write waits for a writer of the FIFO";
            if (const int fd = ::open(systemReg().c_str(), O_WRONLY | O_NONBLOCK); fd >= 0)
                ::close(fd);
        }
        EXPECT_EQ(written.get(), ERROR_BADDB);
        EXPECT_EQ(fs::symlink_status(systemReg()).type(), c.type);
        for (const auto& entry : fs::directory_iterator(prefix.root())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(!name.starts_with("system.reg.") || name == "system.reg.lock") << name;
        }
    }
}

// The kernel's own "disk full": system.reg on a small file system of its own, filled up.
// Mounting needs rights that not every machine gives; the test skips where it is refused.
TEST_F(RegistryWritesTest, AFullDiskFailsTheWriteAndLeavesTheFileAndTheRegistryAsTheyWere) {
    const fs::path disk = prefix.root() / "small-disk";
    fs::create_directories(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    const struct Unmount {
        fs::path path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{disk};
    const fs::path file = disk / "system.reg";
    const std::string original = testing::wineSystemReg();
    prefix.writeFile(file, original);
    const fs::path filler = disk / "filler";
    {
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }
    const auto leftAsItWas = [&] {
        EXPECT_EQ(prefix.readFile(file), original);
        for (const auto& entry : fs::directory_iterator(disk)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(!name.starts_with("system.reg.") || name == "system.reg.lock") << name;
        }
    };

    WineRegistry registry(platform::Prefix(disk), serverLocations());
    HKEY key{};
    ASSERT_EQ(registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Classes\\.chm", 0,
                                     KEY_QUERY_VALUE | KEY_SET_VALUE, &key),
              ERROR_SUCCESS);
    const auto present = [&](const char* name) {
        return registry.RegQueryValueExA(key, name, nullptr, nullptr, nullptr, nullptr) ==
               ERROR_SUCCESS;
    };
    EXPECT_EQ(setString(registry, key, "alone", "x"), ERROR_REGISTRY_IO_FAILED);
    leftAsItWas();
    EXPECT_FALSE(present("alone"));
    {
        RegistryChangeGroup group(registry);
        EXPECT_EQ(setString(registry, key, "grouped", "x"), ERROR_SUCCESS);
        EXPECT_EQ(group.end(), ERROR_REGISTRY_IO_FAILED);
    }
    leftAsItWas();
    EXPECT_FALSE(present("grouped"));

    fs::remove(filler);
    EXPECT_EQ(setString(registry, key, "after", "x"), ERROR_SUCCESS);
    EXPECT_TRUE(has(prefix.readFile(file), "\"after\"=\"x\"\n"));
    EXPECT_TRUE(present("after"));
    EXPECT_EQ(registry.RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegistryWritesTest, AnEditMadeWithoutTheLockWhileAChangeIsWrittenIsKept) {
    // Another program changes the file after this one read it and before it puts its new file
    // in place: by replacing the file, or by rewriting it in place with the same size.
    prefix.writeFile(systemReg(), testing::wineSystemReg() + "\"editor\"=\"0\"\n");
    const struct {
        const char* how;
        void (*edit)(const fs::path& file, const std::string& text);
    } editors[] = {
        {"renames a new file over it",
         [](const fs::path& file, const std::string& text) {
             const std::string temporary = file.string() + ".editor";
             std::ofstream(temporary, std::ios::binary) << text;
             ASSERT_EQ(::rename(temporary.c_str(), file.c_str()), 0);
         }},
        {"rewrites it in place",
         [](const fs::path& file, const std::string& text) {
             const int fd = ::open(file.c_str(), O_WRONLY);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(::pwrite(fd, text.data(), text.size(), 0),
                       static_cast<ssize_t>(text.size()));
             ::close(fd);
         }},
    };
    int round = 0;
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.how);
        ++round;
        RegistryStore store = newStore();
        store.current();
        const std::string before = fileText();
        std::string edited = before;
        const std::string was = "\"editor\"=\"" + std::to_string(round - 1) + "\"";
        edited.replace(edited.find(was), was.size(),
                       "\"editor\"=\"" + std::to_string(round) + "\"");
        int applied = 0;
        const RegistryStore::Change ours =
            setRootValue(u"ours" + utf8ToUtf16(std::to_string(round)));
        ASSERT_EQ(store.modify([&](RegistryFile& registry, bool& changed) {
            if (applied++ == 0)
                editor.edit(systemReg(), edited);
            return ours(registry, changed);
        }),
                  ERROR_SUCCESS);
        EXPECT_EQ(applied, 2);  // made again on the edited file
        const std::string text = fileText();
        EXPECT_TRUE(has(text, "\"editor\"=\"" + std::to_string(round) + "\"\n")) << text;
        EXPECT_TRUE(has(text, "\"ours" + std::to_string(round) + "\"=\"ours\"\n")) << text;
    }
}

// A program that edits system.reg without the writers' lock, in a child process, `edits` times:
// each edit adds the line `"e<i>"="x"` at the end of the file (the last key's section).
pid_t startEditor(const fs::path& file, int edits, bool inPlace) {
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    for (int i = 0; i < edits; ++i) {
        const std::string text =
            testing::readWholeFile(file.string()) + "\"e" + std::to_string(i) + "\"=\"x\"\n";
        if (inPlace) {
            const int fd = ::open(file.c_str(), O_WRONLY);
            [[maybe_unused]] const ssize_t written = ::pwrite(fd, text.data(), text.size(), 0);
            ::close(fd);
        } else {
            const std::string temporary = file.string() + ".editor";
            const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
            ::close(fd);
            ::rename(temporary.c_str(), file.c_str());
        }
        ::usleep(500);
    }
    ::_exit(0);
}

// The file is checked just before the rename, but another program may still rename its own
// file in place, or read the file, in the microseconds between: a very few of its edits may be
// lost (once 68 of 300).
TEST_F(RegistryWritesTest, AConcurrentEditorWithoutTheLockLosesAlmostNoEdit) {
    constexpr int kEdits = 300;
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "by rename");
        prefix.writeFile(systemReg(), testing::wineSystemReg());
        WineRegistry registry(prefix.prefix(), serverLocations());
        const pid_t editor = startEditor(systemReg(), kEdits, inPlace);
        // Ours: as many writes as fit while the editor runs (a write that keeps meeting a file
        // changed under it gives up with 33), then one more.
        std::vector<std::string> written;
        int tried = 0;
        for (int status = 0; ::waitpid(editor, &status, WNOHANG) == 0; ++tried) {
            const std::string name = "ours" + std::to_string(tried);
            if (setString(registry, HKEY_LOCAL_MACHINE, name.c_str(), "x") == ERROR_SUCCESS)
                written.push_back(name);
        }
        ASSERT_EQ(setString(registry, HKEY_LOCAL_MACHINE, "last", "x"), ERROR_SUCCESS);
        const std::string text = fileText();
        int lost = 0;
        for (int i = 0; i < kEdits; ++i)
            lost += !has(text, "\"e" + std::to_string(i) + "\"=\"x\"\n");
        EXPECT_LE(lost, kEdits / 100) << "of " << kEdits << " edits, beside " << written.size()
                                      << " of " << tried << " writes of ours";
        // The editor may lose ours, which it reads and overwrites without the lock; the last one
        // comes after it.
        EXPECT_TRUE(has(text, "\"last\"=\"x\"\n"));
    }
}

TEST_F(RegistryWritesTest, AWriteRemovesTheTemporaryFilesOfKilledWriters) {
    // A writer that no longer runs: a child process that has ended.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const std::string dead = std::to_string(ended);
    const std::string alive = std::to_string(::getppid());
    const std::vector<std::string> leftovers = {"system.reg." + dead + "-0-3fa9c2",
                                                "system.reg." + dead + "-1a-ffffffff"};
    const std::vector<std::string> kept = {
        "system.reg." + alive + "-0-3fa9c2",  // its writer still runs
        "system.reg.lock",
        "system.reg.bak",
        "system.reg." + dead + "-0-3FA9C2",  // not a name this program makes
        "system.reg." + dead + "-0",
        "user.reg." + dead + "-0-3fa9c2",
    };
    for (const std::vector<std::string>* names : {&leftovers, &kept})
        for (const std::string& name : *names)
            prefix.writeFile(prefix.root() / name, "left over");

    WineRegistry registry(prefix.prefix(), serverLocations());
    ASSERT_EQ(setString(registry, HKEY_LOCAL_MACHINE, "v", "x"), ERROR_SUCCESS);
    for (const std::string& name : leftovers)
        EXPECT_FALSE(fs::exists(prefix.root() / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(prefix.root() / name)) << name;
}

}  // namespace
}  // namespace vellorin::platform
