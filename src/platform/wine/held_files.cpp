#include "platform/wine/held_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "platform/runtime_error.h"
#include "platform/wine/file_descriptor.h"
#include "platform/wine/safe_copy.h"
#include "platform/wine/target_medium.h"
#include "platform/workers.h"

namespace vellorin::platform {

namespace {

// Calls `work(i)` for every i below `count` on up to eight of the process's threads, each taking
// the next i as it is free: a read-back or a rename waits on the disk more than it computes, and
// large files and small ones come mixed.
template <typename Work>
void onSeveralThreads(std::size_t count, Work work, std::size_t most = 8) {
    forEachOnThreads(count, most, work);
}

// Reading back waits on the medium, not on the processors. Every file's read is queued before
// any is waited for, which keeps the medium's queue full; the threads that queue and then hash
// what arrives are one for every 16 files or every 256 KiB, whichever gives more, at most 16:
// starting one costs more than hashing a few small files, and the files of a contact list are
// hashed side by side (a real installation's 1 MiB read back in 0.94 ms instead of 1.10 ms on
// one thread a folder). Folders read back at the same time (`together`) share the 16: more only
// wait for each other.
std::size_t readBackThreads(const std::vector<HeldFile>& files, std::size_t together) {
    constexpr std::uint64_t kBytesPerThread = std::uint64_t{256} << 10;
    constexpr std::uint64_t kMostThreads = 16;
    std::uint64_t bytes = 0;
    for (const HeldFile& held : files)
        bytes += held.bytes;
    const std::uint64_t byFiles = (files.size() + 15) / 16;
    const std::uint64_t byBytes = (bytes + kBytesPerThread - 1) / kBytesPerThread;
    const std::uint64_t share =
        std::max<std::uint64_t>(1, kMostThreads / std::max<std::size_t>(1, together));
    return static_cast<std::size_t>(
        std::clamp<std::uint64_t>(std::max(byFiles, byBytes), 1, share));
}

std::string pathBelow(const std::string& folderPath, const std::string& name) {
    return folderPath.empty() ? name : folderPath + "\\" + name;
}

std::vector<std::pair<std::size_t, std::exception_ptr>> allFailWith(
    const std::vector<HeldFile>& files, const std::exception_ptr& failure) {
    std::vector<std::pair<std::size_t, std::exception_ptr>> failures;
    failures.reserve(files.size());
    for (const HeldFile& file : files)
        failures.emplace_back(file.index, failure);
    return failures;
}

// One flush for every file system the files were written to (one, unless a folder moved),
// where none has begun since `writtenBy`.
void flushAll(const std::vector<HeldFile>& files, FileWrites& writes, FlushMoment writtenBy) {
    std::vector<dev_t> flushed;
    for (const HeldFile& file : files) {
        if (std::find(flushed.begin(), flushed.end(), file.device) != flushed.end() ||
            flushedSince(file.device, writtenBy))
            continue;
        writes.flushFileSystem(file.targetFolderFd);
        flushed.push_back(file.device);
    }
}

// The file `fd` as it is read back: through an open of its own where the medium may show what
// was written through `fd` only to a new open (target_medium.h).
FileDescriptor openForReadBack(int fd, bool ownOpen) {
    if (!ownOpen)
        return {};
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return FileDescriptor(::open(self.c_str(), O_RDONLY | O_CLOEXEC));
}

// The files whose bytes the medium gives back other than they were copied.
std::vector<std::pair<std::size_t, std::exception_ptr>> readBackAll(
    const std::vector<HeldFile>& files, FileWrites& writes, std::size_t together) {
    std::vector<dev_t> ownOpens;  // the devices whose files are read through a new open
    std::vector<dev_t> judged;
    for (const HeldFile& file : files) {
        if (std::find(judged.begin(), judged.end(), file.device) != judged.end())
            continue;
        judged.push_back(file.device);
        if (!readsBackThroughWriter(file.targetFolderFd))
            ownOpens.push_back(file.device);
    }
    const auto ownOpen = [&](const HeldFile& held) {
        return std::find(ownOpens.begin(), ownOpens.end(), held.device) != ownOpens.end();
    };
    const std::size_t threads = readBackThreads(files, together);
    // A file read through an open of its own is queued through that open, when it is made.
    onSeveralThreads(
        files.size(),
        [&](std::size_t i) {
            if (!ownOpen(files[i]))
                writes.queueReadBack(files[i].file->fd());
        },
        threads);
    std::vector<std::exception_ptr> outcomes(files.size());
    onSeveralThreads(
        files.size(),
        [&](std::size_t i) {
            try {
                const HeldFile& held = files[i];
                const FileDescriptor own = openForReadBack(held.file->fd(), ownOpen(held));
                const int fd = own.valid() ? own.get() : held.file->fd();
                if (ownOpen(held))
                    writes.queueReadBack(fd);
                if (writes.readBack(fd, static_cast<off_t>(held.bytes)) != held.file->digest())
                    throw DamagedOnMedium();
            } catch (const std::exception&) {
                outcomes[i] = std::current_exception();
            }
        },
        threads);
    std::vector<std::pair<std::size_t, std::exception_ptr>> failures;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (outcomes[i])
            failures.emplace_back(files[i].index, outcomes[i]);
    return failures;
}

void place(HeldFile& held) {
    if (held.named)
        return;  // took its name when it was held
    if (!held.replacing && held.file->placeAsNew(*held.targetName))
        return;
    held.file->placeOver(*held.targetName);
}

// Removes the new file that `held` named at once, when the name still holds it (the file is
// still open, so its identity is at hand).
void unname(const HeldFile& held) {
    if (!held.named)
        return;
    struct stat own {};
    struct stat st {};
    if (::fstat(held.file->fd(), &own) == 0 &&
        ::fstatat(held.targetFolderFd, held.targetName->c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        st.st_dev == own.st_dev && st.st_ino == own.st_ino)
        ::unlinkat(held.targetFolderFd, held.targetName->c_str(), 0);
}

// ".vellorin-old-" and twelve random letters and digits.
std::string randomEarlierName() {
    static constexpr char kAlphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::string name(kEarlierPrefix);
    for (int i = 0; i < 12; ++i)
        name += kAlphabet[generator() % (sizeof kAlphabet - 1)];
    return name;
}

// A second name for the file `name` in `dirFd`, under which it stays while its replacement
// takes its place; empty where the medium has no second names (the file cannot be undone).
std::string keepEarlier(int dirFd, const std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string earlier = randomEarlierName();
        if (::linkat(dirFd, name.c_str(), dirFd, earlier.c_str(), 0) == 0)
            return earlier;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

}  // namespace

HeldFiles::HeldFiles() = default;
HeldFiles::~HeldFiles() = default;

void HeldFiles::hold(HeldFile file) {
    std::lock_guard lock(mutex_);
    files_.push_back(std::move(file));
}

void HeldFiles::holdOrName(HeldFile file, bool mayTakeName) {
    if (mayTakeName && !file.replacing) {
        // Left open, to be read back through.
        if (file.file->placeAsNew(*file.targetName, /*staysOpen=*/true)) {
            file.named = true;
        } else {
            // Someone took the name since the folder was listed: the file replaces theirs.
            file.replacing = true;
        }
    }
    hold(std::move(file));
}

std::unique_ptr<HeldFile> HeldFiles::take(std::size_t index) {
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(files_.begin(), files_.end(),
                                    [&](const HeldFile& file) { return file.index == index; });
    if (found == files_.end())
        return nullptr;
    auto taken = std::make_unique<HeldFile>(std::move(*found));
    files_.erase(found);
    unname(*taken);
    taken->named = false;
    return taken;
}

bool HeldFiles::allNamed() {
    std::lock_guard lock(mutex_);
    return std::all_of(files_.begin(), files_.end(),
                       [](const HeldFile& file) { return file.named && !file.replacing; });
}

std::vector<std::pair<std::size_t, std::exception_ptr>> HeldFiles::dropFailing(
    const std::exception_ptr& failure) {
    std::lock_guard lock(mutex_);
    std::sort(files_.begin(), files_.end(),
              [](const HeldFile& a, const HeldFile& b) { return a.index < b.index; });
    std::vector<std::pair<std::size_t, std::exception_ptr>> failures = allFailWith(files_, failure);
    dropLocked();
    return failures;
}

void HeldFiles::release() {
    std::lock_guard lock(mutex_);
    files_.clear();
}

void HeldFiles::drop() {
    std::lock_guard lock(mutex_);
    dropLocked();
}

void HeldFiles::dropLocked() {
    std::vector<HeldFile> dropped;
    dropped.swap(files_);
    for (const HeldFile& held : dropped)
        unname(held);
}

WholePlacement HeldFiles::placeAll(FileWrites& writes, bool readBack, PlacementJournal* journal,
                                   FlushMoment writtenBy, std::size_t together) {
    std::lock_guard lock(mutex_);
    // In the listing's order, so that the renames go as the files were listed.
    std::sort(files_.begin(), files_.end(),
              [](const HeldFile& a, const HeldFile& b) { return a.index < b.index; });
    WholePlacement outcome;
    try {
        flushAll(files_, writes, writtenBy);
    } catch (const std::exception&) {
        // Data that may not be on the disk never replaces a file.
        outcome.failures = allFailWith(files_, std::current_exception());
        dropLocked();
        return outcome;
    }
    if (readBack) {
        outcome.failures = readBackAll(files_, writes, together);
        if (!outcome.failures.empty()) {
            dropLocked();
            return outcome;
        }
    }
    if (journal != nullptr) {
        outcome = placeJournaled(*journal, writes);
        files_.clear();
        return outcome;
    }
    std::vector<std::exception_ptr> failures(files_.size());
    // The new files have their names already: threads are started only for renames.
    std::vector<std::size_t> unplaced;
    for (std::size_t i = 0; i < files_.size(); ++i)
        if (!files_[i].named)
            unplaced.push_back(i);
    onSeveralThreads(unplaced.size(), [&](std::size_t u) {
        const std::size_t i = unplaced[u];
        try {
            place(files_[i]);
        } catch (const std::exception&) {
            failures[i] = std::current_exception();
        }
    });
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (failures[i])
            outcome.failures.emplace_back(files_[i].index, failures[i]);
        else
            ++outcome.placed;
    }
    files_.clear();
    return outcome;
}

WholePlacement HeldFiles::placeJournaled(PlacementJournal& journal, FileWrites& writes) {
    WholePlacement outcome;
    std::vector<PendingRename> renames;
    std::vector<std::pair<int, std::string>> earlierNames;  // folder and name, removed at the end
    try {
        for (HeldFile& held : files_) {
            PendingRename rename{pathBelow(*held.path, held.file->name()),
                                 pathBelow(*held.path, *held.targetName),
                                 {},
                                 held.replacing};
            if (held.replacing) {
                const std::string earlier = keepEarlier(held.targetFolderFd, *held.targetName);
                if (!earlier.empty()) {
                    rename.earlier = pathBelow(*held.path, earlier);
                    earlierNames.emplace_back(held.targetFolderFd, earlier);
                }
            }
            renames.push_back(std::move(rename));
        }
        journal.pending(renames);
    } catch (const std::exception&) {
        for (const auto& [dirFd, name] : earlierNames)
            ::unlinkat(dirFd, name.c_str(), 0);
        outcome.failures = allFailWith(files_, std::current_exception());
        return outcome;
    }
    for (std::size_t i = 0; i < files_.size(); ++i) {
        try {
            files_[i].file->placeOver(*files_[i].targetName);
            ++outcome.placed;
        } catch (const std::exception&) {
            // The rest stays pending, as the journal says: finished or undone at the next start.
            for (std::size_t rest = i; rest < files_.size(); ++rest)
                outcome.failures.emplace_back(files_[rest].index, std::current_exception());
            for (std::size_t rest = i; rest < files_.size(); ++rest)
                files_[rest].file->keepNamed();
            return outcome;
        }
    }
    // Each removal frees a replaced file's blocks, which on some disks waits for the device
    // (an online discard): several at a time, not one file after the other. The journal hears
    // that all is in place only then, so that a run cut short meanwhile leaves no kept file
    // behind unnamed by it.
    onSeveralThreads(earlierNames.size(), [&](std::size_t i) {
        writes.remove(earlierNames[i].first, earlierNames[i].second);
    });
    journal.placed();
    return outcome;
}

}  // namespace vellorin::platform
