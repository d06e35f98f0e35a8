#include "platform/wine/wine_folder_copy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/name_case.h"
#include "platform/processors.h"
#include "platform/runtime_error.h"
#include "platform/wine/dos_attributes.h"
#include "platform/wine/entry_shares.h"
#include "platform/wine/file_descriptor.h"
#include "platform/wine/flush_record.h"
#include "platform/wine/folder_index.h"
#include "platform/wine/folder_stream.h"
#include "platform/wine/gone_drive.h"
#include "platform/wine/leftover_files.h"
#include "platform/wine/path_resolver.h"
#include "platform/wine/safe_copy.h"
#include "platform/wine/tree_removal.h"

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

// The plain files and the visible folders of the open folder `dirFd` at `host`, each in
// directory order.
struct VisibleEntries {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

VisibleEntries visibleEntriesOf(int dirFd, const fs::path& host) {
    enum Kind : char { kOther, kFile, kFolder };
    const std::vector<ListedEntry> entries = entriesOf(dirFd);
    std::vector<char> kinds(entries.size(), kOther);
    lookInShares(entries.size(), [&](std::size_t i) {
        const ListedEntry& entry = entries[i];
        const fs::path path = host / entry.name;
        if (isPlainFileAt(dirFd, entry.name, entry.type, path))
            kinds[i] = kFile;
        else if (isVisibleFolderAt(dirFd, entry.name, entry.type, path))
            kinds[i] = kFolder;
    });
    VisibleEntries visible;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (kinds[i] == kFile)
            visible.files.push_back(entries[i].name);
        else if (kinds[i] == kFolder)
            visible.folders.push_back(entries[i].name);
    }
    return visible;
}

// What the copy finds in a source folder. A copy folder that leads out of its parent has its
// files listed, so that each one is reported, but nothing in it is read.
VisibleEntries sourceEntriesOf(const OpenFolder& source, bool isCopiedFolder) {
    if (source.fd.valid())
        return visibleEntriesOf(source.fd.get(), source.host);
    if (!isCopiedFolder || source.failure != err::kPathFileAccess)
        return {};
    const FileDescriptor outside(::open(source.host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!outside.valid())
        return {};
    return {visibleEntriesOf(outside.get(), source.host).files, {}};
}

// The target's spelling of each of `names` where the target holds it without regard to case
// (the first in directory order wins); the name itself where it does not.
class TargetNames {
public:
    // Views the names, holding none: `names`, and every name added, must outlive it (a large
    // folder's listing is paid for in memory once).
    explicit TargetNames(const std::vector<std::string>& names) {
        exact_.reserve(names.size());
        byFolded_.reserve(names.size());
        for (const std::string& name : names)
            add(name);
    }

    // The name `name` takes in the target (`name` itself, or the spelling of the entry it meets),
    // and whether an entry of that name is there.
    std::pair<std::string_view, bool> spellingOf(const std::string& name) const {
        if (exact_.count(name) != 0)
            return {name, true};
        const auto folded = byFolded_.find(foldName(name));
        if (folded != byFolded_.end())
            return {folded->second, true};
        return {name, false};
    }

    // Takes `name` as written by this copy.
    void add(std::string_view name) {
        if (exact_.insert(name).second)
            byFolded_.emplace(foldName(name), name);
    }

    void reserve(std::size_t more) {
        exact_.reserve(exact_.size() + more);
        byFolded_.reserve(byFolded_.size() + more);
    }

private:
    std::unordered_set<std::string_view> exact_;
    std::unordered_map<std::string, std::string_view> byFolded_;
};

std::string pathBelow(const std::string& folderPath, const std::string& name) {
    return folderPath.empty() ? name : folderPath + "\\" + name;
}

// How often a file that changed while it was copied is copied again before it is given up.
constexpr int kCopiesAgain = 3;

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether the source file `name` in `folderFd`, open as `fd`, is as it was when it was opened
// (`opened`): the same size, modification and status-change times, and still the file of that
// name.
bool unchangedSince(const struct stat& opened, int fd, int folderFd, const std::string& name) {
    struct stat now {};
    struct stat named {};
    return ::fstat(fd, &now) == 0 && now.st_size == opened.st_size &&
           sameTime(now.st_mtim, opened.st_mtim) && sameTime(now.st_ctim, opened.st_ctim) &&
           ::fstatat(folderFd, name.c_str(), &named, 0) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

std::size_t batchFilesAllowed() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kMaxBatchFiles;
    return std::clamp<std::size_t>(static_cast<std::size_t>(limit.rlim_cur / 4), 16,
                                   kMaxBatchFiles);
}

// How many files a whole-folder copy may hold open: half of the descriptors the process may
// open, after it has asked for as many as it is allowed.
std::size_t heldFilesAllowed() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 0;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    return limit.rlim_cur == RLIM_INFINITY ? std::size_t{1} << 20
                                           : static_cast<std::size_t>(limit.rlim_cur / 2);
}

// Whether a new file made under its name costs less than an unnamed one and its link. One
// create is one call where the unnamed file takes two, but the threads that make names in one
// folder wait for each other on its lock, which an unnamed file takes only for its link: on two
// processors names are cheaper (5,000 x 4 KiB: 0.195 s against 0.203 s), on fifteen the unnamed
// files are (0.132 s against 0.158 s).
bool namesBeatUnnamedFiles() {
    return usableProcessors() <= 2;
}

// The files of every folder copy that are in place and wait, open, for their read-back after
// the operation's flush.
std::atomic<std::size_t> filesAwaitingReadBack{0};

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

struct WineFolderCopy::Waiting {
    std::size_t index;
    std::shared_ptr<const Folders> folders;  // outlives `file`, which writes into them
    std::unique_ptr<TemporaryFile> file;
    std::uint64_t bytes;
    std::int64_t heard;  // told in parts
    Done done;
};

// A folder waiting to be listed: where it lies, its names in the source and the target, and the
// run-time error that keeps it out before it is opened (58 for a second folder whose name
// differs only in case from one before it).
struct WineFolderCopy::Subfolder {
    std::size_t parent;
    std::string sourceName;
    std::string targetName;
    int refused = 0;
};

WineFolderCopy::WineFolderCopy(const Prefix& prefix, FolderIndex& index, FileWrites& writes,
                               std::string_view source, std::string_view target)
    : prefix_(prefix), index_(index), writes_(writes), sourcePath_(source), targetPath_(target) {
    auto folders = std::make_shared<Folders>();
    folders->pairs.resize(1);
    FolderPair& top = folders->pairs.front();
    top.source = openCopyFolder(prefix, index, source);
    // The listing reports a drive that is missing or without a disk as a bad file name.
    if (top.source.failure == err::kDeviceUnavailable || top.source.failure == err::kBadFileName)
        throw RuntimeError(err::kBadFileName);
    top.target = openCopyFolder(prefix, index, target);
    tree_.push_back({});
    list(*folders);
    const FolderPair& copied = folders->pairs.front();
    if (copied.target.fd.valid() && !names_.empty()) {
        batchBytes_ = batchBytesFor(copied.target.fd.get());
        batchFiles_ = batchFilesAllowed();
    }
    done_.assign(names_.size(), 0);
    digests_.resize(names_.size());
    folders_ = std::move(folders);
}

WineFolderCopy::~WineFolderCopy() {
    if (pendingReadBacks_ != 0) {
        // Never read back (the operation stopped before its flush): a folder of new files keeps
        // them, unchecked, as any file in place does when an operation stops; one whose files
        // replace earlier ones keeps the earlier ones, whole.
        if (held_->allNamed())
            held_->release();
        else
            held_->drop();
        filesAwaitingReadBack -= pendingReadBacks_;
        pendingReadBacks_ = 0;
    }
    abandon();
    unstage();
}

void WineFolderCopy::list(Folders& folders) {
    std::vector<Subfolder> pending;  // the next one to list last
    std::size_t current = 0;
    for (;;) {
        FolderPair& pair = folders.pairs[current];
        const VisibleEntries entries = sourceEntriesOf(pair.source, current == 0);
        std::vector<std::string> targetNames;
        if (pair.target.fd.valid() && (!entries.files.empty() || !entries.folders.empty())) {
            targetNames = namesOf(entriesOf(pair.target.fd.get()));
            removeLeftovers(pair.target.fd.get(), targetNames);
            if (current == 0)
                targetWasEmpty_ = targetNames.empty();
        }
        if (!entries.files.empty())
            pair.judgeTarget();
        listFiles(current, entries.files, targetNames);

        // The folders of this one go to the stack in reverse, so that they are listed in order.
        const TargetNames inTarget(targetNames);
        std::unordered_set<std::string> seen;
        std::vector<Subfolder> below;
        for (const std::string& name : entries.folders) {
            const bool twin = !seen.insert(foldName(name)).second;
            below.push_back({current, name, std::string(inTarget.spellingOf(name).first),
                             twin ? err::kFileAlreadyExists : 0});
        }
        pending.insert(pending.end(), below.rbegin(), below.rend());

        // The next folder that opens; those that do not are named and left out.
        for (;;) {
            if (pending.empty())
                return;
            Subfolder next = std::move(pending.back());
            pending.pop_back();
            const std::string path = pathBelow(tree_[next.parent].path, next.sourceName);
            FolderPair opened;
            if (std::optional<FolderNotCopied> leftOut = openListed(folders, next, path, opened)) {
                skipped_.push_back(std::move(*leftOut));
                continue;
            }
            tree_.push_back({next.parent, next.sourceName, next.targetName, path});
            folders.pairs.push_back(std::move(opened));
            current = tree_.size() - 1;
            break;
        }
    }
}

std::optional<FolderNotCopied> WineFolderCopy::openListed(const Folders& folders,
                                                          const Subfolder& next,
                                                          const std::string& path,
                                                          FolderPair& pair) const {
    const auto leftOut = [&](bool unreadable, int error, ErrorCause cause = ErrorCause::None) {
        return FolderNotCopied{path, unreadable, error, names_.size(), cause};
    };
    if (next.refused != 0)
        return leftOut(false, next.refused);
    const FolderPair& parent = folders.pairs[next.parent];
    pair.source = openSubfolder(parent.source, next.sourceName);
    if (pair.source.failure != 0)
        return leftOut(true, pair.source.failure);
    // A link back up to a folder of the copy would list it again and again.
    for (std::size_t above = next.parent;; above = tree_[above].parent) {
        const OpenFolder& ancestor = folders.pairs[above].source;
        if (ancestor.device == pair.source.device && ancestor.inode == pair.source.inode)
            return leftOut(true, err::kPathFileAccess);
        if (above == 0)
            break;
    }
    pair.target = openOrMakeSubfolder(parent.target, next.targetName);
    // Where the copied folder's target is not usable, each file reports it, as at the top.
    if (parent.target.failure == 0 && pair.target.failure != 0)
        return leftOut(false, pair.target.failure, pair.target.cause);
    return std::nullopt;
}

void WineFolderCopy::listFiles(std::size_t folder, const std::vector<std::string>& files,
                               const std::vector<std::string>& targetNames) {
    // The names are viewed in `files` and `targetNames`, which outlive both tables.
    TargetNames inTarget(targetNames);
    inTarget.reserve(files.size());
    std::unordered_map<std::string_view, std::size_t> writtenBy;
    writtenBy.reserve(files.size());
    names_.reserve(names_.size() + files.size());
    plans_.reserve(plans_.size() + files.size());
    for (const std::string& name : files) {
        const std::size_t index = names_.size();
        names_.push_back(pathBelow(tree_[folder].path, name));
        const auto [targetName, replacing] = inTarget.spellingOf(name);
        Plan plan{folder, name, std::string(targetName), replacing, {}};
        const auto earlier = writtenBy.find(targetName);
        if (earlier != writtenBy.end())
            plan.after = earlier->second;
        writtenBy[targetName] = index;
        inTarget.add(targetName);
        plans_.push_back(std::move(plan));
    }
}

std::shared_ptr<const WineFolderCopy::Folders> WineFolderCopy::folders() const {
    std::lock_guard lock(mutex_);
    return folders_;
}

void WineFolderCopy::copy(std::size_t index, const Done& done) {
    const std::shared_ptr<const Folders> current = folders();
    std::int64_t heard = 0;
    // A failure is handed on only once its catch block has ended (see finish).
    std::exception_ptr failure;
    try {
        copyOne(index, current, done, heard);
        return;
    } catch (const RuntimeError& error) {
        // A read-only medium, and one that went away, is named by its drive.
        const bool named = error.cause() == ErrorCause::ReadOnlyMedium && targetPath_.size() >= 2 &&
                           targetPath_[1] == ':';
        failure = std::make_exception_ptr(
            named ? error.onDrive(targetPath_.front())
                  : namingGoneDrive(error, prefix_, {targetPath_, sourcePath_}));
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    finish(index, done, 0, std::move(failure), heard);
}

void WineFolderCopy::copyOne(std::size_t index, const std::shared_ptr<const Folders>& current,
                             const Done& done, std::int64_t& heard) {
    const Plan& plan = plans_[index];
    const FolderPair& pair = current->pairs[plan.folder];
    if (pair.source.failure != 0)
        throw RuntimeError(pair.source.failure);
    if (pair.target.failure != 0)
        throw RuntimeError(pair.target.failure, pair.target.cause);
    if (plan.after)
        waitForEarlier(*plan.after);

    struct stat entry {};
    const bool replacing =
        plan.replacing && checkReplaceableAt(pair.target.fd.get(), plan.targetName, &entry);
    std::uint64_t bytes = 0;
    std::unique_ptr<TemporaryFile> temporary =
        checkedCopy(index, pair, keptMode(replacing ? &entry : nullptr, pair.target.fd.get(), plan),
                    bytes, heard);
    if (whole_)
        hold({index, current, std::move(temporary), bytes, heard, done}, replacing);
    else
        place({index, current, std::move(temporary), bytes, heard, done}, replacing);
    heard = 0;  // taken back with the outcome
}

std::unique_ptr<TemporaryFile> WineFolderCopy::checkedCopy(std::size_t index,
                                                           const FolderPair& pair,
                                                           const std::optional<WantedMode>& kept,
                                                           std::uint64_t& bytes,
                                                           std::int64_t& heard) {
    const Plan& plan = plans_[index];
    const std::optional<Sha256Digest> expected =
        expected_ ? expected_(names_[index]) : std::nullopt;
    struct stat opened {};
    std::unique_ptr<TemporaryFile> temporary =
        steadyCopy(pair, plan, kept, expected, bytes, heard, opened);
    if (expected && *expected != temporary->digest())
        throw DamagedInBackup();
    digests_[index] = temporary->digest();
    if (!opened_.empty())  // a whole folder's, for its pairs
        opened_[index] = {opened.st_dev, opened.st_ino, opened.st_size, opened.st_mtim,
                          opened.st_ctim};
    return temporary;
}

void WineFolderCopy::hold(Waiting whole, bool replacing) {
    const Plan& plan = plans_[whole.index];
    const FolderPair& pair = whole.folders->pairs[plan.folder];
    // Journaled renames (a restore) name every file only once all are ready.
    held_->holdOrName(
        {whole.index, whole.folders, std::move(whole.file), whole.bytes, pair.target.fd.get(),
         pair.target.device, &plan.targetName, &tree_[plan.folder].path, replacing},
        whole_->journal == nullptr);
    finish(whole.index, whole.done, whole.bytes, nullptr, whole.heard);
}

void WineFolderCopy::place(Waiting whole, bool replacing) {
    const Plan& plan = plans_[whole.index];
    const FolderPair& pair = whole.folders->pairs[plan.folder];
    if (!replacing) {
        if (whole.file->placeAsNew(plan.targetName)) {
            finish(whole.index, whole.done, whole.bytes, nullptr, whole.heard);
            return;
        }
        // A file of that name appeared since the target was listed: it is replaced as usual.
        checkReplaceableAt(pair.target.fd.get(), plan.targetName);
    }
    if (pair.medium->ordersReplacingRenames()) {
        whole.file->placeOver(plan.targetName);
        finish(whole.index, whole.done, whole.bytes, nullptr, whole.heard);
        return;
    }
    stage(std::move(whole));
}

std::unique_ptr<TemporaryFile> WineFolderCopy::steadyCopy(
    const FolderPair& pair, const Plan& plan, const std::optional<WantedMode>& kept,
    const std::optional<Sha256Digest>& expected, std::uint64_t& bytes, std::int64_t& heard,
    struct stat& opened) {
    const int folderFd = pair.source.fd.get();
    const std::string& name = plan.sourceName;
    for (int copies = 0;; ++copies) {
        const FileDescriptor in(openBeneath(folderFd, name, O_RDONLY | O_NONBLOCK | O_NOCTTY));
        if (!in.valid())
            throwFromErrno(errno);
        opened = regularFileStatus(in.get());
        const WantedMode mode = modeFor(opened, kept);
        std::unique_ptr<TemporaryFile> temporary =
            filledTemporary(pair, plan, mode, in.get(), opened, heard);
        // Bytes that are the ones expected are whole, whatever happened to the source meanwhile.
        if ((expected && *expected == temporary->digest()) ||
            unchangedSince(opened, in.get(), folderFd, name)) {
            bytes = static_cast<std::uint64_t>(opened.st_size);
            return temporary;
        }
        takeBack(heard);
        if (copies == kCopiesAgain)
            throw ChangedWhileCopied();
    }
}

WantedMode WineFolderCopy::modeFor(const struct stat& st,
                                   const std::optional<WantedMode>& kept) const {
    if (modes_ == CopyModes::FromSource)
        return WantedMode::exactly(st.st_mode);
    return kept.value_or(WantedMode::newFile());
}

std::optional<WantedMode> WineFolderCopy::keptMode(const struct stat* entry, int targetFd,
                                                   const Plan& plan) const {
    if (modes_ == CopyModes::FromSource || entry == nullptr)
        return std::nullopt;
    return modeKeptBy(*entry, targetFd, plan.targetName);
}

std::unique_ptr<TemporaryFile> WineFolderCopy::filledTemporary(const FolderPair& pair,
                                                               const Plan& plan, WantedMode mode,
                                                               int source, const struct stat& st,
                                                               std::int64_t& heard) {
    const bool underItsName = staging_ || (namedAtOnce_ && !plan.replacing);
    auto temporary =
        underItsName
            ? std::make_unique<TemporaryFile>(pair.target.fd.get(), *pair.medium, writes_, mode,
                                              plan.targetName)
            : std::make_unique<TemporaryFile>(pair.target.fd.get(), *pair.medium, writes_, mode);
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

void WineFolderCopy::takeBack(std::int64_t& heard) {
    if (heard != 0)
        parts_(-heard);
    heard = 0;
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

bool WineFolderCopy::holdWhole(WholeFolder how) {
    // Each held file keeps a descriptor open until the folder is placed; a folder of more files
    // than that allows goes in place file by file.
    expected_ = how.expected;
    if (names_.size() + filesAwaitingReadBack > heldFilesAllowed())
        return false;
    whole_ = std::move(how);
    held_ = std::make_unique<HeldFiles>();
    opened_.resize(names_.size());
    partners_.resize(names_.size());
    findPairs();
    if (whole_->flushedByOperation && whole_->readBack && whole_->journal == nullptr &&
        targetWasEmpty_ && whole_->unusedUntilDone) {
        // A target that nobody uses before the operation ends may take each file under its name
        // at once, where no staging folder does better (fusefat loses what a renamed folder
        // holds) and where that is cheaper than an unnamed file (namesBeatUnnamedFiles).
        const bool unnamed = makesUnnamedFiles();
        if (!unnamed)
            stage();
        namedAtOnce_ = !staging_ && (!unnamed || namesBeatUnnamedFiles());
    } else if (whole_->flushedByOperation && whole_->readBack && whole_->journal == nullptr &&
               targetWasEmpty_ && !makesUnnamedFiles()) {
        stage();
    }
    return true;
}

std::optional<Sha256Digest> WineFolderCopy::digestOf(std::size_t index) const {
    return index < digests_.size() ? digests_[index] : std::nullopt;
}

void WineFolderCopy::findPairs() {
    std::unordered_map<std::string, std::size_t> stems;  // folder and folded stem -> first index
    for (std::size_t i = 0; i < plans_.size(); ++i) {
        const std::string& name = plans_[i].sourceName;
        const std::size_t dot = name.rfind('.');
        if (dot == std::string::npos)
            continue;
        const std::string extension = foldName(name.substr(dot));
        if (extension != ".DAT" && extension != ".IDX")
            continue;
        const std::string key =
            std::to_string(plans_[i].folder) + "/" + foldName(name.substr(0, dot));
        const auto [first, added] = stems.emplace(key, i);
        if (!added && foldName(plans_[first->second].sourceName.substr(dot)) != extension) {
            partners_[i] = first->second;
            partners_[first->second] = i;
        }
    }
}

bool WineFolderCopy::sourceUnchanged(std::size_t index, const Folders& folders) const {
    const Plan& plan = plans_[index];
    const SourceLook& opened = opened_[index];
    struct stat now {};
    return ::fstatat(folders.pairs[plan.folder].source.fd.get(), plan.sourceName.c_str(), &now,
                     0) == 0 &&
           now.st_dev == opened.device && now.st_ino == opened.inode &&
           now.st_size == opened.size && sameTime(now.st_mtim, opened.modified) &&
           sameTime(now.st_ctim, opened.changed);
}

std::vector<std::pair<std::size_t, std::exception_ptr>> WineFolderCopy::recopyChangedPairs() {
    const std::shared_ptr<const Folders> current = folders();
    for (int copies = 0;; ++copies) {
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < partners_.size(); ++i) {
            const std::optional<std::size_t> partner = partners_[i];
            if (partner && digests_[i] && digests_[*partner] &&
                (!sourceUnchanged(i, *current) || !sourceUnchanged(*partner, *current)))
                changed.push_back(i);
        }
        if (changed.empty())
            return {};
        std::vector<std::pair<std::size_t, std::exception_ptr>> failures;
        if (copies == kCopiesAgain) {
            for (const std::size_t i : changed)
                failures.emplace_back(i, std::make_exception_ptr(ChangedWhileCopied()));
            return failures;
        }
        for (const std::size_t i : changed) {
            std::unique_ptr<HeldFile> held = held_->take(i);
            if (!held)
                continue;
            try {
                const FolderPair& pair = current->pairs[plans_[i].folder];
                std::uint64_t bytes = 0;
                std::int64_t heard = 0;
                std::optional<WantedMode> kept;
                if (held->replacing && modes_ == CopyModes::KeptOrNew)
                    kept = modeKeptAt(pair.target.fd.get(), plans_[i].targetName);
                held->file = checkedCopy(i, pair, kept, bytes, heard);
                held->bytes = bytes;
                takeBack(heard);
                held_->hold(std::move(*held));
            } catch (const std::exception&) {
                failures.emplace_back(i, std::current_exception());
            }
        }
        if (!failures.empty())
            return failures;
    }
}

WholePlacement WineFolderCopy::placeWhole() {
    if (!whole_) {
        settle();
        return {};
    }
    std::vector<std::pair<std::size_t, std::exception_ptr>> failures = recopyChangedPairs();
    if (!failures.empty()) {
        held_->drop();
        return {std::move(failures), 0};
    }
    if (staging_) {
        // Every file is in the staging folder under its name: the folder goes in place whole.
        if (std::optional<WholePlacement> failed = placeStaged())
            return std::move(*failed);
    }
    // The folder waits, its new files in place already and the others beside their targets,
    // for the operation's flush and then its read-back, as long as all the files that wait stay
    // within what one folder may hold open (holdWhole counts them against the next folder).
    const std::size_t held = names_.size();
    if (whole_->flushedByOperation && whole_->readBack && whole_->journal == nullptr &&
        filesAwaitingReadBack + held <= heldFilesAllowed()) {
        pendingReadBacks_ = held;
        filesAwaitingReadBack += held;
        heldSince_ = flushMomentNow();
        return {{}, 0, true};
    }
    return held_->placeAll(writes_, whole_->readBack, whole_->journal);
}

WholePlacement WineFolderCopy::readBackPlaced(std::size_t together) {
    if (pendingReadBacks_ == 0)
        return {};
    // The operation's flush has covered the files, unless they lie on another file system.
    WholePlacement outcome =
        held_->placeAll(writes_, /*readBack=*/true, nullptr, heldSince_, together);
    filesAwaitingReadBack -= pendingReadBacks_;
    pendingReadBacks_ = 0;
    return outcome;
}

void WineFolderCopy::abandon() {
    // Files waiting for the operation's flush are let go only with the copy.
    if (held_ && pendingReadBacks_ == 0)
        held_->drop();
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
        const OpenFolder& target = waiting.folders->pairs[plans_[waiting.index].folder].target;
        if (std::find(flushed.begin(), flushed.end(), target.device) != flushed.end())
            continue;
        std::exception_ptr failure;
        try {
            writes_.flushFileSystem(target.fd.get());
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
        if (failure) {
            // Data that may not be on the disk never replaces a file.
            for (Waiting& failed : batch)
                finish(failed.index, failed.done, 0, failure, failed.heard);
            return;
        }
        flushed.push_back(target.device);
    }
    for (Waiting& waiting : batch) {
        std::exception_ptr failure;
        try {
            waiting.file->placeOver(plans_[waiting.index].targetName);
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
        finish(waiting.index, waiting.done, failure ? 0 : waiting.bytes, failure, waiting.heard);
    }
}

// Called outside the catch block that caught `failure`: the thread that takes it over may
// drop the last reference to the exception, and the end of a catch block here must come before
// that, not race with it.
void WineFolderCopy::finish(std::size_t index, const Done& done, std::uint64_t bytes,
                            std::exception_ptr failure, std::int64_t heard) {
    {
        std::lock_guard lock(mutex_);
        done_[index] = 1;
    }
    finished_.notify_all();
    done(index, bytes, std::move(failure));
    takeBack(heard);
}

namespace {

// A new folder of the temporaries' form in `parent`, opened and locked (leftover_files.h); one
// whose failure is set when none can be made.
OpenFolder madeStagingFolder(const OpenFolder& parent, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = newTemporaryName();
        if (::mkdirat(parent.fd.get(), name.c_str(), 0777) != 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        OpenFolder folder = openSubfolder(parent, name);
        if (!folder.fd.valid())
            break;
        ::flock(folder.fd.get(), LOCK_EX);
        // Between its making and the lock, a cleaner may have taken it for a leftover.
        struct stat st {};
        if (::fstat(folder.fd.get(), &st) == 0 && st.st_nlink == 0)
            continue;
        return folder;
    }
    OpenFolder none;
    none.failure = err::kPathFileAccess;
    return none;
}

}  // namespace

bool WineFolderCopy::makesUnnamedFiles() const {
    const std::shared_ptr<const Folders> current = folders();
    const FileDescriptor unnamed(::openat(current->pairs.front().target.fd.get(), ".",
                                          O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR));
    return unnamed.valid();
}

void WineFolderCopy::stage() {
    const std::shared_ptr<const Folders> current = folders();
    const OpenFolder& target = current->pairs.front().target;
    OpenFolder parent;
    parent.host = target.host.parent_path();
    parent.fd = FileDescriptor(
        ::openat(target.fd.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
    const std::string targetName = target.host.filename().string();
    struct stat named {};
    if (!parent.fd.valid() || targetName.empty() || !keepsRenamedFolders(parent.fd.get()) ||
        ::fstatat(parent.fd.get(), targetName.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        named.st_dev != target.device || named.st_ino != target.inode)
        return;
    std::string name;
    OpenFolder staged = madeStagingFolder(parent, name);
    if (staged.failure != 0)
        return;

    auto fresh = std::make_shared<Folders>();
    FolderPair top;
    top.source = openCopyFolder(prefix_, index_, sourcePath_);
    top.target = std::move(staged);
    fresh->pairs.push_back(std::move(top));
    openBelowTop(*fresh);
    // The empty folders the listing made in the target: the staging folder brings its own.
    for (std::size_t i = tree_.size(); i-- > 1;)
        ::unlinkat(current->pairs[tree_[i].parent].target.fd.get(), tree_[i].targetName.c_str(),
                   AT_REMOVEDIR);
    staging_ = Staging{std::move(parent), std::move(name), targetName, false};
    std::lock_guard lock(mutex_);
    folders_ = std::move(fresh);
}

void WineFolderCopy::openBelowTop(Folders& folders) const {
    for (std::size_t i = 1; i < tree_.size(); ++i) {
        const FolderPair& parent = folders.pairs[tree_[i].parent];
        FolderPair pair;
        pair.source = openSubfolder(parent.source, tree_[i].sourceName);
        pair.target = openOrMakeSubfolder(parent.target, tree_[i].targetName);
        folders.pairs.push_back(std::move(pair));
    }
    for (FolderPair& pair : folders.pairs)
        pair.judgeTarget();
}

std::optional<WholePlacement> WineFolderCopy::placeStaged() {
    std::exception_ptr failure;
    try {
        // It replaces the target, which is empty: nothing is lost.
        writes_.rename(staging_->parent.fd.get(), staging_->name, staging_->targetName);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (!failure) {
        staging_->placed = true;
        return std::nullopt;
    }
    WholePlacement outcome{held_->dropFailing(failure), 0, false};
    unstage();
    return outcome;
}

void WineFolderCopy::unstage() {
    if (!staging_ || staging_->placed || staging_->removed)
        return;
    try {
        removeTreeAt(staging_->parent.fd.get(), staging_->name);
    } catch (const RuntimeError&) {
        // Left as it is, it is a leftover the next copy into that folder removes.
    }
    staging_->removed = true;
}

void WineFolderCopy::recheck() {
    if (staging_ && staging_->removed)
        return;  // the copy is over: nothing more goes anywhere
    const std::shared_ptr<const Folders> current = folders();
    FolderPair top;
    top.source = openCopyFolder(prefix_, index_, sourcePath_);
    // A staging folder lies beside the target, and moves with the folder that holds both.
    top.target = staging_ ? openSubfolder(staging_->parent, staging_->name)
                          : openCopyFolder(prefix_, index_, targetPath_);
    const FolderPair& was = current->pairs.front();
    if (top.source.sameAs(was.source) && top.target.sameAs(was.target))
        return;
    auto fresh = std::make_shared<Folders>();
    fresh->pairs.push_back(std::move(top));
    // The folders below, as they are now in the new places.
    openBelowTop(*fresh);
    std::lock_guard lock(mutex_);
    folders_ = std::move(fresh);
}

}  // namespace vellorin::platform
