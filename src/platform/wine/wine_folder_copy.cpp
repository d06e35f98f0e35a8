#include "platform/wine/wine_folder_copy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/name_case.h"
#include "platform/runtime_error.h"
#include "platform/wine/dos_attributes.h"
#include "platform/wine/entry_shares.h"
#include "platform/wine/file_descriptor.h"
#include "platform/wine/folder_index.h"
#include "platform/wine/folder_stream.h"
#include "platform/wine/leftover_files.h"
#include "platform/wine/path_resolver.h"
#include "platform/wine/safe_copy.h"

namespace vellorin::platform {

namespace fs = std::filesystem;

namespace {

// A batch of replaced files waits for its flush until it holds as many files as a quarter of
// the descriptors the process may open (each holds one), at most this many, or the bytes below:
// enough to make the syncfs cheap per file (it writes whatever the file system holds unwritten).
constexpr std::size_t kMaxBatchFiles = 2048;
constexpr off_t kMaxBatchBytes = off_t{64} << 20;

// Every entry of the open folder `dirFd`, read through a description of its own (a duplicate
// would share and move the folder's read position).
std::vector<ListedEntry> entriesOf(int dirFd) {
    FileDescriptor own(::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!own.valid())
        throwFromErrno(errno);
    FolderStream dir(::fdopendir(own.get()));
    if (!dir)
        throwFromErrno(errno);
    own.release();
    return listedEntries(dir.get());
}

std::vector<std::string> namesOf(const std::vector<ListedEntry>& entries) {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const ListedEntry& entry : entries)
        names.push_back(entry.name);
    return names;
}

// The plain files of the open folder `dirFd` at `host`: regular files and links to them, not
// hidden, not system files; in directory order.
std::vector<std::string> plainFilesOf(int dirFd, const fs::path& host) {
    const std::vector<ListedEntry> entries = entriesOf(dirFd);
    std::vector<char> plain(entries.size(), 0);
    lookInShares(entries.size(), [&](std::size_t i) {
        const ListedEntry& entry = entries[i];
        plain[i] = isPlainFileAt(dirFd, entry.name, entry.type, host / entry.name) ? 1 : 0;
    });
    std::vector<std::string> names;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (plain[i])
            names.push_back(entries[i].name);
    return names;
}

std::size_t batchFilesAllowed() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kMaxBatchFiles;
    return std::clamp<std::size_t>(static_cast<std::size_t>(limit.rlim_cur / 4), 16,
                                   kMaxBatchFiles);
}

off_t batchBytesFor(int dirFd) {
    struct statvfs info {};
    if (::fstatvfs(dirFd, &info) != 0)
        return kMaxBatchBytes;
    // The old files still take their room while their replacements wait: at most a quarter of
    // what is free.
    const auto freeBytes = static_cast<off_t>(info.f_bavail) * static_cast<off_t>(info.f_frsize);
    return std::min(kMaxBatchBytes, freeBytes / 4);
}

}  // namespace

struct WineFolderCopy::OpenFolder {
    FileDescriptor fd;
    dev_t device = 0;
    ino_t inode = 0;
    int failure = 0;  // the run-time error every file of the folder gets; 0 when usable
    fs::path host;

    bool sameAs(const OpenFolder& other) const {
        return failure == other.failure &&
               (failure != 0 || (device == other.device && inode == other.inode));
    }
};

struct WineFolderCopy::Folders {
    OpenFolder source;
    OpenFolder target;
    std::unique_ptr<TargetMedium> medium;  // what the target's medium can do, when it is open
};

struct WineFolderCopy::Waiting {
    std::size_t index;
    std::shared_ptr<const Folders> folders;  // outlives `file`, which writes into them
    std::unique_ptr<TemporaryFile> file;
    std::uint64_t bytes;
    std::int64_t heard;  // told in parts
    Done done;
};

namespace {

using OpenFolder = WineFolderCopy::OpenFolder;

int failureFor(int error) {
    return error == ENOENT || error == ENOTDIR ? err::kPathNotFound : runtimeErrorFromErrno(error);
}

// The folder a Windows path names, opened. The folders above it are reached however their
// paths lead (links included); the folder itself only when it lies in its parent folder.
OpenFolder openCopyFolder(const Prefix& prefix, FolderIndex& index, std::string_view path) {
    OpenFolder folder;
    ResolvedPath resolved;
    try {
        resolved = resolveWindowsPath(prefix, path, &index);
    } catch (const RuntimeError& error) {
        folder.failure = error.number();
        return folder;
    }
    folder.host = resolved.host;
    if (!resolved.found()) {
        folder.failure = err::kPathNotFound;
        return folder;
    }
    if (resolved.isRoot()) {
        folder.fd =
            FileDescriptor(::open(resolved.host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    } else {
        const FileDescriptor parent(
            ::open(resolved.host.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!parent.valid()) {
            folder.failure = failureFor(errno);
            return folder;
        }
        folder.fd = FileDescriptor(
            openBeneath(parent.get(), resolved.host.filename().string(), O_RDONLY | O_DIRECTORY));
    }
    struct stat st {};
    if (!folder.fd.valid() || ::fstat(folder.fd.get(), &st) != 0) {
        folder.failure = failureFor(errno);
        folder.fd.reset();
        return folder;
    }
    folder.device = st.st_dev;
    folder.inode = st.st_ino;
    return folder;
}

}  // namespace

WineFolderCopy::WineFolderCopy(const Prefix& prefix, FolderIndex& index, FileWrites& writes,
                               std::string_view source, std::string_view target)
    : prefix_(prefix), index_(index), writes_(writes), sourcePath_(source), targetPath_(target) {
    auto folders = std::make_shared<Folders>();
    folders->source = openCopyFolder(prefix, index, source);
    const OpenFolder& from = folders->source;
    // The listing reports a drive that is missing or without a disk as a bad file name.
    if (from.failure == err::kDeviceUnavailable || from.failure == err::kBadFileName)
        throw RuntimeError(err::kBadFileName);
    if (from.fd.valid()) {
        names_ = plainFilesOf(from.fd.get(), from.host);
    } else if (from.failure == err::kPathFileAccess) {
        // A copy folder that leads out of its parent: its names are listed so that each file is
        // reported, but nothing in it is read.
        const FileDescriptor outside(::open(from.host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (outside.valid())
            names_ = plainFilesOf(outside.get(), from.host);
    }

    folders->target = openCopyFolder(prefix, index, target);
    std::vector<std::string> targetNames;
    if (folders->target.fd.valid() && !names_.empty()) {
        const int dirFd = folders->target.fd.get();
        targetNames = namesOf(entriesOf(dirFd));
        removeLeftovers(dirFd, targetNames);
        folders->medium = std::make_unique<TargetMedium>(dirFd);
        batchBytes_ = batchBytesFor(dirFd);
        batchFiles_ = batchFilesAllowed();
    }
    planTargets(targetNames);
    done_.assign(names_.size(), 0);
    folders_ = std::move(folders);
}

WineFolderCopy::~WineFolderCopy() {
    abandon();
}

void WineFolderCopy::planTargets(const std::vector<std::string>& targetNames) {
    std::unordered_set<std::string> exact(targetNames.begin(), targetNames.end());
    std::unordered_map<std::string, std::string> byFolded;
    for (const std::string& name : targetNames)
        byFolded.emplace(foldName(name), name);  // the first in directory order wins
    std::unordered_map<std::string, std::size_t> writtenBy;

    plans_.resize(names_.size());
    for (std::size_t i = 0; i < names_.size(); ++i) {
        Plan& plan = plans_[i];
        const std::string& name = names_[i];
        const auto folded = byFolded.find(foldName(name));
        if (exact.count(name) != 0) {
            plan = {name, true, {}};
        } else if (folded != byFolded.end()) {
            plan = {folded->second, true, {}};
        } else {
            plan = {name, false, {}};
        }
        const auto earlier = writtenBy.find(plan.targetName);
        if (earlier != writtenBy.end())
            plan.after = earlier->second;
        writtenBy[plan.targetName] = i;
        if (exact.insert(plan.targetName).second)
            byFolded.emplace(foldName(plan.targetName), plan.targetName);
    }
}

std::shared_ptr<const WineFolderCopy::Folders> WineFolderCopy::folders() const {
    std::lock_guard lock(mutex_);
    return folders_;
}

void WineFolderCopy::copy(std::size_t index, const Done& done) {
    const std::shared_ptr<const Folders> current = folders();
    std::int64_t heard = 0;
    try {
        copyOne(index, current, done, heard);
    } catch (const std::exception&) {
        finish(index, done, 0, std::current_exception(), heard);
    }
}

void WineFolderCopy::copyOne(std::size_t index, const std::shared_ptr<const Folders>& current,
                             const Done& done, std::int64_t& heard) {
    if (current->source.failure != 0)
        throw RuntimeError(current->source.failure);
    if (current->target.failure != 0)
        throw RuntimeError(current->target.failure);
    const Plan& plan = plans_[index];
    if (plan.after)
        waitForEarlier(*plan.after);

    const FileDescriptor in(
        openBeneath(current->source.fd.get(), names_[index], O_RDONLY | O_NONBLOCK | O_NOCTTY));
    if (!in.valid())
        throwFromErrno(errno);
    const struct stat st = regularFileStatus(in.get());

    const int targetFd = current->target.fd.get();
    bool replacing = plan.replacing && checkReplaceableAt(targetFd, plan.targetName);
    std::unique_ptr<TemporaryFile> temporary = filledTemporary(
        *current, modeFor(st, targetFd, plan.targetName, replacing), in.get(), st, heard);
    const auto bytes = static_cast<std::uint64_t>(st.st_size);
    if (!replacing) {
        if (temporary->placeAsNew(plan.targetName)) {
            finish(index, done, bytes, nullptr, heard);
            return;
        }
        // A file of that name appeared since the target was listed: it is replaced as usual.
        replacing = checkReplaceableAt(targetFd, plan.targetName);
    }
    if (current->medium->ordersReplacingRenames()) {
        temporary->placeOver(plan.targetName);
        finish(index, done, bytes, nullptr, heard);
        return;
    }
    stage({index, current, std::move(temporary), bytes, heard, done});
    heard = 0;  // the batch takes it back
}

WantedMode WineFolderCopy::modeFor(const struct stat& st, int targetFd,
                                   const std::string& targetName, bool replacing) const {
    if (modes_ == CopyModes::FromSource)
        return WantedMode::exactly(st.st_mode);
    return replacing ? modeKeptAt(targetFd, targetName) : WantedMode::newFile();
}

std::unique_ptr<TemporaryFile> WineFolderCopy::filledTemporary(const Folders& folders,
                                                               WantedMode mode, int source,
                                                               const struct stat& st,
                                                               std::int64_t& heard) {
    auto temporary =
        std::make_unique<TemporaryFile>(folders.target.fd.get(), *folders.medium, writes_, mode);
    std::function<void(off_t)> part;
    if (parts_) {
        part = [&](off_t bytes) {
            heard += bytes;
            parts_(bytes);
        };
    }
    temporary->fillWithCopy(source, st, part);
    return temporary;
}

void WineFolderCopy::waitForEarlier(std::size_t index) {
    std::unique_lock lock(mutex_);
    while (!done_[index]) {
        // The earlier file may be waiting for its flush in a batch nobody else will close.
        lock.unlock();
        settle();
        lock.lock();
        finished_.wait_for(lock, std::chrono::milliseconds(1), [&] { return done_[index] != 0; });
    }
}

void WineFolderCopy::stage(Waiting waiting) {
    std::vector<Waiting> batch;
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(waiting));
        waitingBytes_ += static_cast<off_t>(waiting_.back().bytes);
        if (waiting_.size() < batchFiles_ && waitingBytes_ < batchBytes_)
            return;
        batch.swap(waiting_);
        waitingBytes_ = 0;
    }
    commit(std::move(batch));
}

void WineFolderCopy::settle() {
    std::vector<Waiting> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(waiting_);
        waitingBytes_ = 0;
    }
    commit(std::move(batch));
}

void WineFolderCopy::abandon() {
    std::vector<Waiting> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(waiting_);
    waitingBytes_ = 0;
}

void WineFolderCopy::commit(std::vector<Waiting> batch) {
    if (batch.empty())
        return;
    // One flush for every file system the batch was written to (one, unless a folder moved).
    std::vector<dev_t> flushed;
    for (const Waiting& waiting : batch) {
        const OpenFolder& target = waiting.folders->target;
        if (std::find(flushed.begin(), flushed.end(), target.device) != flushed.end())
            continue;
        try {
            writes_.flushFileSystem(target.fd.get());
        } catch (const std::exception&) {
            // Data that may not be on the disk never replaces a file.
            for (Waiting& failed : batch)
                finish(failed.index, failed.done, 0, std::current_exception(), failed.heard);
            return;
        }
        flushed.push_back(target.device);
    }
    for (Waiting& waiting : batch) {
        try {
            waiting.file->placeOver(plans_[waiting.index].targetName);
            finish(waiting.index, waiting.done, waiting.bytes, nullptr, waiting.heard);
        } catch (const std::exception&) {
            finish(waiting.index, waiting.done, 0, std::current_exception(), waiting.heard);
        }
    }
}

void WineFolderCopy::finish(std::size_t index, const Done& done, std::uint64_t bytes,
                            std::exception_ptr failure, std::int64_t heard) {
    {
        std::lock_guard lock(mutex_);
        done_[index] = 1;
    }
    finished_.notify_all();
    done(index, bytes, std::move(failure));
    if (heard != 0)
        parts_(-heard);
}

void WineFolderCopy::recheck() {
    const std::shared_ptr<const Folders> current = folders();
    auto fresh = std::make_shared<Folders>();
    fresh->source = openCopyFolder(prefix_, index_, sourcePath_);
    fresh->target = openCopyFolder(prefix_, index_, targetPath_);
    if (fresh->source.sameAs(current->source) && fresh->target.sameAs(current->target))
        return;
    if (fresh->target.fd.valid())
        fresh->medium = std::make_unique<TargetMedium>(fresh->target.fd.get());
    std::lock_guard lock(mutex_);
    folders_ = std::move(fresh);
}

}  // namespace vellorin::platform
