// Remembered folder contents for matching names without regard to case.
//
// Resolving a name that is not there exactly means reading the whole folder; copying n new files
// into one folder would read it n times. The index keeps each folder's names by their folded
// form and is used as long as the folder's modification and change times, inode and device are
// those it was read at; any change made by someone else makes it read the folder again. A folder
// read within moments of its last change is read again next time, since a second change within
// the same clock tick would leave its times as they were. Changes the program makes itself are
// recorded with noteAdded, so a copy loop keeps its index.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vellorin::platform {

class FolderIndex {
public:
    // The first entry (in directory order) of `folder` equal to `name` without regard to case.
    // Nothing when there is none or the folder cannot be read.
    std::optional<std::string> find(const std::filesystem::path& folder, std::string_view name);

    // Records that the program has just created `name` in `folder`.
    void noteAdded(const std::filesystem::path& folder, const std::string& name);

    // Drops what is remembered of `folder`, after the program removed something from it: its
    // times alone may not show the change, so it is read again at the next look.
    void forget(const std::filesystem::path& folder);

private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const Stamp& other) const;
    };
    struct Entry {
        Stamp stamp;
        bool recent = false;  // changed too shortly before it was read to trust the times
        std::unordered_map<std::string, std::string> namesByFolded;
    };

    static std::optional<Stamp> stampOf(const std::filesystem::path& folder);
    static std::optional<Entry> read(const std::filesystem::path& folder, const Stamp& stamp);

    std::mutex mutex_;
    std::unordered_map<std::string, Entry> folders_;
};

}  // namespace vellorin::platform
