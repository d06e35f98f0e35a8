/*
 * Answers name lookups without regard to case from a per-folder map of folded names, reading a
 * folder only when the remembered copy cannot be relied on. A lookup stamps the folder first, then
 * under the mutex compares that stamp with the stored one, and lists the folder again on a
 * mismatch or when the copy was marked recent. Names the program adds go into the map together
 * with a new stamp, and forgetting a folder drops its entry. The mutex guards the folder map and
 * stays held while a folder is listed.
 */
#include "platform/wine/folder_index.h"

#include <dirent.h>
#include <time.h>

#include <algorithm>
#include <memory>

#include "platform/name_case.h"
#include "platform/wine/folder_stream.h"

namespace vellorin::platform {

namespace {

// Enough for the folders of one backup or restore; beyond it the index starts afresh.
constexpr std::size_t kMaxFolders = 256;

// Longer than the coarsest clock tick file systems stamp times with.
constexpr long long kRecentNanoseconds = 100'000'000;

long long nanoseconds(const timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

bool changedRecently(const timespec& modified, const timespec& changed) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The later of the two times counts, since a rename or a permission change can move the change
    // time alone. A change 40 ms ago gives 40,000,000 < 100,000,000, so it is recent; one 250 ms
    // ago is not. A time ahead of the clock gives a negative difference and counts as recent too.
    const long long latest = std::max(nanoseconds(modified), nanoseconds(changed));
    return nanoseconds(now) - latest < kRecentNanoseconds;
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

bool FolderIndex::Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode && sameTime(modified, other.modified) &&
           sameTime(changed, other.changed);
}

std::optional<FolderIndex::Stamp> FolderIndex::stampOf(const std::filesystem::path& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    return Stamp{st.st_dev, st.st_ino, st.st_mtim, st.st_ctim};
}

std::optional<FolderIndex::Entry> FolderIndex::read(const std::filesystem::path& folder,
                                                    const Stamp& stamp) {
    FolderStream dir(::opendir(folder.c_str()));
    if (!dir)
        return std::nullopt;
    // The stamp was taken before the listing starts, so a change made during the listing shows up
    // as a newer time at the next lookup.
    Entry entry{stamp, changedRecently(stamp.modified, stamp.changed), {}};
    while (const dirent* item = ::readdir(dir.get())) {
        const std::string_view name = item->d_name;
        if (name == "." || name == "..")
            continue;
        entry.namesByFolded.emplace(foldName(name), std::string(name));  // the first one wins
    }
    return entry;
}

std::optional<std::string> FolderIndex::find(const std::filesystem::path& folder,
                                             std::string_view name) {
    const std::optional<Stamp> stamp = stampOf(folder);
    if (!stamp)
        return std::nullopt;
    std::lock_guard lock(mutex_);
    auto known = folders_.find(folder.string());
    if (known == folders_.end() || known->second.recent || !(known->second.stamp == *stamp)) {
        std::optional<Entry> fresh = read(folder, *stamp);
        if (!fresh)
            return std::nullopt;
        // Clearing invalidates `known`, which is why it is set again from the insertion below.
        if (folders_.size() >= kMaxFolders)
            folders_.clear();
        known = folders_.insert_or_assign(folder.string(), std::move(*fresh)).first;
    }
    const auto match = known->second.namesByFolded.find(foldName(name));
    if (match == known->second.namesByFolded.end())
        return std::nullopt;
    return match->second;
}

void FolderIndex::noteAdded(const std::filesystem::path& folder, const std::string& name) {
    const std::optional<Stamp> stamp = stampOf(folder);
    std::lock_guard lock(mutex_);
    const auto known = folders_.find(folder.string());
    if (known == folders_.end())
        return;
    if (!stamp) {
        folders_.erase(known);
        return;
    }
    // Without the new stamp and the cleared flag, the program's own addition would make the next
    // lookup list the whole folder again.
    known->second.stamp = *stamp;
    known->second.recent = false;
    known->second.namesByFolded.emplace(foldName(name), name);
}

void FolderIndex::forget(const std::filesystem::path& folder) {
    std::lock_guard lock(mutex_);
    folders_.erase(folder.string());
}

}  // namespace vellorin::platform
