// A temporary prefix with the real file system and registry, the recording dialogs and a small
// stand-in for the main window, for driving the backup and the restore as a user would.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "damaging_read_back.h"
#include "engine/operations.h"
#include "engine/queued_interface_thread.h"
#include "engine/registry_keys.h"
#include "fake_wine_server.h"
#include "platform/registry.h"
#include "platform/runtime_error.h"
#include "platform/wine/desktop_shell.h"
#include "platform/wine/registry/wine_program_activity.h"
#include "platform/wine/registry/wine_registry.h"
#include "platform/wine/system_user_account.h"
#include "platform/wine/wine_file_system.h"
#include "recording_dialogs.h"
#include "recording_shell.h"
#include "registry_values.h"
#include "temp_prefix.h"
#include "watched_folder_copy.h"

namespace vellorin::testing {

namespace fs = std::filesystem;

// The main window as the operations see it. Captions are logged into the dialogs' event list,
// so a test sees captions and boxes in one order.
struct FakeHost : OperationHost {
    explicit FakeHost(RecordingDialogs& dialogs) : dialogs(dialogs) {}

    std::string icqFolder() const override { return icq; }
    std::string backupFolder() const override { return backup; }
    Selection selection() const override { return chosen; }
    void setActionCaption(std::string_view caption) override {
        captions.emplace_back(caption);
        dialogs.events.push_back("caption:" + std::string(caption));
        if (onCaption)
            onCaption(caption);
    }
    void resetIcqSideToDriveC() override {
        ++resets;
        dialogs.events.push_back("reset");
        icq = "c:\\";
    }
    bool closeRequested() const override { return closing; }
    void showNotice(std::string_view text) override {
        notices.emplace_back(text);
        dialogs.events.push_back("notice:" + std::string(text));
    }
    bool unattended() const override { return withoutAnyone; }

    RecordingDialogs& dialogs;
    std::string icq;
    std::string backup;
    Selection chosen;
    std::vector<std::string> captions;
    std::vector<std::string> notices;
    bool withoutAnyone = false;  // unattended(), as the command line is
    int resets = 0;
    std::atomic<bool> closing{false};  // may be set from a copying thread
    std::function<void(std::string_view)> onCaption;
};

// The real WineFileSystem; only its flush can be told to fail. It records the paths the
// operations hand it, which the doubled backslashes of the join rules make invisible on disk.
class RecordingFileSystem : public WatchedFileSystem {
public:
    using WatchedFileSystem::WatchedFileSystem;
    bool fileExists(std::string_view path) const override {
        probed.emplace_back(path);
        return WineFileSystem::fileExists(path);
    }
    std::unique_ptr<platform::FolderCopy> openFolderCopy(std::string_view source,
                                                         std::string_view target) override {
        listed.emplace_back(source);
        return WatchedFileSystem::openFolderCopy(source, target);
    }
    void beforeFileCopy(const std::string& file) override {
        std::lock_guard lock(copyTargetsMutex);
        copyTargets.push_back(file);
    }
    void fileCopied(const std::string&) override {
        std::lock_guard lock(copyTargetsMutex);
        changed();
        if (afterCopy)
            afterCopy();
    }
    void writeFile(std::string_view path, std::string_view bytes) override {
        WineFileSystem::writeFile(path, bytes);
        changed();
    }
    void removeFile(std::string_view path) override {
        WineFileSystem::removeFile(path);
        changed();
    }
    void flushToDisk(std::string_view path) override {
        flushed.emplace_back(path);
        if (beforeFlush)
            beforeFlush();
        if (failFlush)
            throw platform::RuntimeError(platform::err::kDeviceIo);
        WineFileSystem::flushToDisk(path);
    }
    mutable std::vector<std::string> probed;  // fileExists
    std::vector<std::string> listed;          // the source folders of openFolderCopy
    std::vector<std::string> copyTargets;
    std::mutex copyTargetsMutex;
    std::vector<std::string> flushed;
    bool failFlush = false;
    std::function<void()> beforeFlush;
    // Runs after every file the operations write, copy or remove: a moment a crash could cut.
    // Copies may be put in place from several threads, but never two calls at once.
    std::function<void()> afterChange;
    // Runs after every file copied, as afterChange does.
    std::function<void()> afterCopy;

private:
    void changed() {
        if (afterChange)
            afterChange();
    }
};

inline const std::vector<std::string> kIcqDataFolders = {"Db", "NewDB", "Db99b", "Bookmark", "Uin"};

class EngineTest : public ::testing::Test {
protected:
    // A host path for a Windows path on one of the prefix's drives.
    fs::path host(std::string_view windowsPath) const { return files.hostPath(windowsPath); }

    // Every regular file below `folder` (relative path -> content).
    std::map<std::string, std::string> tree(const fs::path& folder) const {
        std::map<std::string, std::string> result;
        if (!fs::exists(folder))
            return result;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string relative = fs::relative(entry.path(), folder).generic_string();
            result[relative] = entry.is_regular_file() ? prefix.readFile(entry.path()) : "<dir>";
        }
        return result;
    }

    // The files directly in `folder` (name -> content).
    std::map<std::string, std::string> filesIn(const fs::path& folder) const {
        std::map<std::string, std::string> result;
        if (!fs::is_directory(folder))
            return result;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file())
                result[entry.path().filename().string()] = prefix.readFile(entry.path());
        return result;
    }

    // An ICQ installation at `windowsFolder`: Icq.exe and two files in each data folder, plus
    // a hidden file that no copy may take along.
    void makeIcqFolder(const std::string& windowsFolder) {
        const fs::path root = host(windowsFolder);
        prefix.writeFile(root / "Icq.exe", "MZ");
        for (const std::string& name : kIcqDataFolders) {
            prefix.writeFile(root / name / (name + "-a.dat"), name + " first file");
            prefix.writeFile(root / name / (name + "-b.idx"), std::string(300, name[0]));
            prefix.writeFile(root / name / ".hidden", "not copied");
        }
    }

    // The REG_SZ value "Path" of `key` below HKEY_LOCAL_MACHINE, read by a registry of its own;
    // "<none>" when it is not there.
    std::string registryPath(const char* key) const {
        platform::WineRegistry reader(prefix.prefix());
        return readRegistryString(reader, key, "Path").value_or("<none>");
    }

    // Where this test's Wine servers keep their folders, inside the prefix.
    platform::WineServerLocations serverLocations() const {
        return {prefix.root() / "tmp", prefix.root() / "run", prefix.root() / "tmpdir"};
    }
    // The folder a Wine server for the test's prefix would use.
    fs::path serverFolder() const {
        return serverLocations().tmp / (".wine-" + std::to_string(::getuid())) /
               serverFolderName(prefix.root());
    }

    TempPrefix prefix;
    std::shared_ptr<DamagingReadBack> medium = std::make_shared<DamagingReadBack>();
    RecordingFileSystem files{prefix.prefix(), medium};
    platform::WineRegistry registry{prefix.prefix(), serverLocations()};
    platform::SystemUserAccount user;
    RecordingShell shell;  // the backup and the restore open and start nothing
    platform::WineProgramActivity programs{prefix.prefix(), serverLocations()};
    platform::Platform platform{files, registry, user, shell, &programs};
    RecordingDialogs dialogs;
    FakeHost window{dialogs};
    QueuedInterfaceThread interfaceThread;  // this test's thread
    Operations operations{platform, dialogs, window, interfaceThread};
};

}  // namespace vellorin::testing
