// A temporary prefix with the real file system and registry, the recording dialogs and a small
// stand-in for the main window, for driving the backup and the restore as a user would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/operations.h"
#include "platform/registry.h"
#include "platform/runtime_error.h"
#include "platform/shell.h"
#include "platform/user_account.h"
#include "platform/wine_file_system.h"
#include "platform/wine_registry.h"
#include "recording_dialogs.h"
#include "recording_shell.h"
#include "temp_prefix.h"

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

    RecordingDialogs& dialogs;
    std::string icq;
    std::string backup;
    Selection chosen;
    std::vector<std::string> captions;
    int resets = 0;
    bool closing = false;
    std::function<void(std::string_view)> onCaption;
};

// A real folder copy that records the target path of every file it is asked to copy, as the
// target folder's path and the file's name.
class RecordingFolderCopy : public platform::FolderCopy {
public:
    RecordingFolderCopy(std::unique_ptr<platform::FolderCopy> real, std::string target,
                        std::vector<std::string>& targets, std::mutex& mutex)
        : real_(std::move(real)), target_(std::move(target)), targets_(targets), mutex_(mutex) {}
    const std::vector<std::string>& names() const override { return real_->names(); }
    void copy(std::size_t index, const Done& done) override {
        {
            std::lock_guard lock(mutex_);
            targets_.push_back(target_ + real_->names()[index]);
        }
        real_->copy(index, done);
    }
    void settle() override { real_->settle(); }
    void abandon() override { real_->abandon(); }
    void recheck() override { real_->recheck(); }

private:
    std::unique_ptr<platform::FolderCopy> real_;
    std::string target_;
    std::vector<std::string>& targets_;
    std::mutex& mutex_;
};

// The real WineFileSystem; only its flush can be told to fail. It records the paths the
// operations hand it, which the doubled backslashes of the join rules make invisible on disk.
class RecordingFileSystem : public platform::WineFileSystem {
public:
    using WineFileSystem::WineFileSystem;
    bool fileExists(std::string_view path) const override {
        probed.emplace_back(path);
        return WineFileSystem::fileExists(path);
    }
    std::unique_ptr<platform::FolderCopy> openFolderCopy(std::string_view source,
                                                         std::string_view target) override {
        listed.emplace_back(source);
        return std::make_unique<RecordingFolderCopy>(WineFileSystem::openFolderCopy(source, target),
                                                     std::string(target), copyTargets,
                                                     copyTargetsMutex);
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
    // a sub-folder and a hidden file that no copy may take along.
    void makeIcqFolder(const std::string& windowsFolder) {
        const fs::path root = host(windowsFolder);
        prefix.writeFile(root / "Icq.exe", "MZ");
        for (const std::string& name : kIcqDataFolders) {
            prefix.writeFile(root / name / (name + "-a.dat"), name + " first file");
            prefix.writeFile(root / name / (name + "-b.idx"), std::string(300, name[0]));
            prefix.writeFile(root / name / "Nested" / "deep.dat", "not copied");
            prefix.writeFile(root / name / ".hidden", "not copied");
        }
    }

    // The REG_SZ value "Path" of `key` below HKEY_LOCAL_MACHINE, read by a registry of its own;
    // "<none>" when it is not there.
    std::string registryPath(const char* key) const {
        platform::WineRegistry reader(prefix.prefix());
        platform::HKEY handle{};
        if (reader.RegOpenKeyExA(platform::HKEY_LOCAL_MACHINE, key, 0, platform::KEY_READ,
                                 &handle) != 0)
            return "<none>";
        char data[1024] = {};
        platform::DWORD size = sizeof data;
        const platform::LONG status = reader.RegQueryValueExA(
            handle, "Path", nullptr, nullptr, reinterpret_cast<platform::BYTE*>(data), &size);
        reader.RegCloseKey(handle);
        return status == 0 ? std::string(data) : "<none>";
    }

    TempPrefix prefix;
    RecordingFileSystem files{prefix.prefix()};
    platform::WineRegistry registry{prefix.prefix()};
    platform::SystemUserAccount user;
    RecordingShell shell;  // the backup and the restore open and start nothing
    platform::Platform platform{files, registry, user, shell};
    RecordingDialogs dialogs;
    FakeHost window{dialogs};
    Operations operations{platform, dialogs, window};
};

inline constexpr const char* kBackUpKey = "Software\\Tarnwick Software\\Vellorin\\Back up";
inline constexpr const char* kRestoreKey = "Software\\Tarnwick Software\\Vellorin\\Restore";

}  // namespace vellorin::testing
