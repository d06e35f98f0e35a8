#include "engine/file_methods.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/concurrent_copy.h"
#include "engine/operation_messages.h"
#include "platform/name_case.h"
#include "platform/runtime_error.h"
#include "platform/translation.h"
#include "platform/workers.h"

namespace vellorin {

namespace {

// Pending events are handled at least this often while files are copied, and each round checks
// that the two folders are still what their paths name.
constexpr std::chrono::milliseconds kEventRound{10};

void appendBackslash(std::string& path) {
    if (path.empty() || path.back() != '\\')
        path += '\\';
}

// Which files of `names` share their name, without regard to case, with an earlier one: such a
// file may be copied only once it is known whether the earlier one was.
std::vector<bool> twinsOfEarlier(const std::vector<std::string>& names) {
    std::vector<bool> twins(names.size(), false);
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < names.size(); ++i)
        twins[i] = !seen.insert(platform::foldName(names[i])).second;
    return twins;
}

// A file the target can never hold as it is (a name the medium refuses or finds too long, a file
// larger than it takes): refused alone, since it would keep its folder from ever being copied.
bool targetNeverHolds(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const platform::RuntimeError& error) {
        const platform::ErrorCause cause = error.cause();
        return cause == platform::ErrorCause::NameRefused ||
               cause == platform::ErrorCause::NameOutsideAscii ||
               cause == platform::ErrorCause::NameTooLong ||
               cause == platform::ErrorCause::FileTooLarge;
    } catch (...) {
        return false;
    }
}

bool changedWhileCopied(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const platform::ChangedWhileCopied&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

// One CopyFile call: its copy running, its outcomes reported in listing order, its rounds of
// pending events.
class FileMethods::CopyRun {
public:
    CopyRun(FileMethods& methods, platform::FolderCopy& copy)
        : methods_(methods),
          copy_(copy),
          copying_(copy, copyThreads(copy.names().size()), twinsOfEarlier(copy.names()),
                   methods.listener_),
          lastRound_(std::chrono::steady_clock::now()) {}

    // The files are in place, their read-back left to ReadBackPlaced.
    bool readBackPending() const { return readBackPending_; }

    CopyReport run(std::int16_t& NumFiles, bool whole) {
        const std::vector<std::string>& names = copy_.names();
        CopyReport report;
        std::vector<char> ready(names.size(), 0);
        for (std::size_t i = 0; i < names.size(); ++i) {
            reportFoldersBefore(i, report);
            std::exception_ptr failure = outcomeOf(i);
            if (!failure) {
                ready[i] = 1;
                count(NumFiles);
                stopIfClosing();
                continue;
            }
            if (targetNeverHolds(failure))
                ++refusedAlone_;
            reportFile(i, failure, report);
        }
        reportFoldersBefore(names.size(), report);
        if (whole)
            placeWhole(report, ready, NumFiles);
        // Sized once: a large folder's list would otherwise be held twice while it grows.
        report.copied.reserve(static_cast<std::size_t>(std::count(ready.begin(), ready.end(), 1)));
        for (std::size_t i = 0; i < names.size(); ++i)
            if (ready[i])
                if (const std::optional<platform::Sha256Digest> digest = copy_.digestOf(i))
                    report.copied.emplace_back(names[i], *digest);
        eventRound();
        return report;
    }

private:
    // The counter stops at its largest value instead of wrapping.
    static void count(std::int16_t& NumFiles) {
        if (NumFiles < std::numeric_limits<std::int16_t>::max())
            ++NumFiles;
    }

    void reportFile(std::size_t i, const std::exception_ptr& failure, CopyReport& report) {
        const std::string& name = copy_.names()[i];
        (changedWhileCopied(failure) ? report.changed : report.notCopied).push_back(name);
        methods_.reportFailure(
            platform::withArguments(platform::translate("FileMethods", "Error copying the file %1"),
                                    {name}),
            failureDescription(failure));
        eventRound();
    }

    // The files held ready go in place together, or none when any file of the folder failed.
    void placeWhole(CopyReport& report, std::vector<char>& ready, std::int16_t& NumFiles) {
        // A twin that can never share the target with its first, and a file the target can
        // never hold, are refused alone: they would keep the folder from ever being copied.
        if (report.notCopied.size() + report.changed.size() > refusedAlone_) {
            copy_.abandon();
            // Said only where a file was held back: a folder none of whose files could be
            // copied has nothing it could have kept from.
            report.keptEarlier = std::find(ready.begin(), ready.end(), 1) != ready.end();
            std::fill(ready.begin(), ready.end(), 0);
            NumFiles = 0;
            return;
        }
        const platform::WholePlacement placement = copy_.placeWhole();
        readBackPending_ = placement.readBackPending;
        for (const auto& [index, failure] : placement.failures) {
            ready[index] = 0;
            reportFile(index, failure, report);
        }
        if (placement.failures.empty())
            return;
        report.keptEarlier = placement.placed == 0;
        NumFiles = 0;
        for (std::size_t i = 0; i < placement.placed; ++i)
            count(NumFiles);
        if (report.keptEarlier)
            std::fill(ready.begin(), ready.end(), 0);
    }

    // The boxes of the folders left out that the listing puts before file `index`.
    void reportFoldersBefore(std::size_t index, CopyReport& report) {
        const std::vector<platform::FolderNotCopied>& folders = copy_.foldersNotCopied();
        for (; nextFolder_ < folders.size() && folders[nextFolder_].before <= index;
             ++nextFolder_) {
            const platform::FolderNotCopied& folder = folders[nextFolder_];
            report.foldersNotCopied.push_back(folder);
            methods_.reportFailure(
                platform::withArguments(
                    platform::translate("FileMethods", "Error copying the folder %1"),
                    {folder.path}),
                failureDescription(platform::RuntimeError(folder.error, folder.cause)));
            eventRound();
        }
    }

    // Waits for file i, handling pending events meanwhile; notes its name when it was copied.
    std::exception_ptr outcomeOf(std::size_t i) {
        if (copying_.kept(i)) {
            // Names this call has copied, folded: on a host folder that holds both "Case.dat"
            // and "case.dat", the second would replace the first in a target matched without
            // regard to case.
            if (copiedNames_.contains(platform::foldName(copy_.names()[i]))) {
                copying_.take(i);
                ++refusedAlone_;
                return std::make_exception_ptr(
                    platform::RuntimeError(platform::err::kFileAlreadyExists));
            }
            copying_.copyHere(i);
        }
        for (;;) {
            if (std::chrono::steady_clock::now() >= lastRound_ + kEventRound)
                eventRound();
            if (copying_.waitFor(i, lastRound_ + kEventRound))
                break;
        }
        std::exception_ptr failure = copying_.take(i);
        if (!failure)
            copiedNames_.insert(platform::foldName(copy_.names()[i]));
        return failure;
    }

    void eventRound() {
        methods_.dialogs_.processPendingEvents();
        stopIfClosing();
        copy_.recheck();
        lastRound_ = std::chrono::steady_clock::now();
    }

    // Ends the copy between two files once the window is closing.
    void stopIfClosing() {
        if (methods_.stopRequested_ && methods_.stopRequested_()) {
            copying_.stop();
            throw OperationAbandoned{};
        }
    }

    FileMethods& methods_;
    platform::FolderCopy& copy_;
    ConcurrentCopy copying_;
    std::unordered_set<std::string> copiedNames_;
    std::size_t refusedAlone_ = 0;  // files refused without keeping the folder back
    bool readBackPending_ = false;
    std::size_t nextFolder_ = 0;  // the first of copy_.foldersNotCopied() not yet reported
    std::chrono::steady_clock::time_point lastRound_;
};

FileMethods::FileMethods(platform::FileSystem& files, UserDialogs& dialogs,
                         std::function<bool()> stopRequested, CopyListener* listener)
    : files_(files),
      dialogs_(dialogs),
      stopRequested_(std::move(stopRequested)),
      listener_(listener) {}

FileMethods::StartedCopy::StartedCopy(FileMethods& methods,
                                      std::unique_ptr<platform::FolderCopy> copy, bool whole)
    : copy_(std::move(copy)), whole_(whole), run_(std::make_unique<CopyRun>(methods, *copy_)) {}

FileMethods::StartedCopy::~StartedCopy() = default;

std::size_t FileMethods::StartedCopy::files() const {
    return copy_->names().size();
}

CopyReport FileMethods::StartedCopy::finish(std::int16_t& NumFiles) {
    CopyReport report = run_->run(NumFiles, whole_);
    if (run_->readBackPending()) {
        run_.reset();
        report.unchecked = std::move(copy_);
    }
    return report;
}

CopyReport FileMethods::CopyFile(std::string SrcDir, std::string TrgtDir, std::int16_t& NumFiles,
                                 const CopyOptions& options) {
    NumFiles = 0;
    const std::unique_ptr<StartedCopy> started =
        StartCopy(std::move(SrcDir), std::move(TrgtDir), options);
    return FinishCopy(*started, NumFiles);
}

std::unique_ptr<FileMethods::StartedCopy> FileMethods::StartCopy(std::string SrcDir,
                                                                 std::string TrgtDir,
                                                                 const CopyOptions& options) {
    appendBackslash(SrcDir);
    appendBackslash(TrgtDir);
    // This copy's own listing, taken whole before the first copy: a copy started from the
    // pending events cannot disturb it. A failing listing passes to the caller.
    std::unique_ptr<platform::FolderCopy> copy = files_.openFolderCopy(SrcDir, TrgtDir);
    copy->giveModes(options.modes);
    const bool whole = options.whole && copy->holdWhole(*options.whole);
    return std::make_unique<StartedCopy>(*this, std::move(copy), whole);
}

CopyReport FileMethods::FinishCopy(StartedCopy& started, std::int16_t& NumFiles) {
    NumFiles = 0;
    return started.finish(NumFiles);
}

std::vector<CopyReport> FileMethods::ReadBackPlaced(
    const std::vector<platform::FolderCopy*>& copies) {
    // All copies at once, sharing the medium's readers: the slowest file of one folder does not
    // hold the next folder's read-back up.
    std::vector<platform::WholePlacement> placements(copies.size());
    platform::forEachOnThreads(copies.size(), copies.size(), [&](std::size_t i) {
        placements[i] = copies[i]->readBackPlaced(copies.size());
    });
    std::vector<CopyReport> reports(copies.size());
    for (std::size_t i = 0; i < copies.size(); ++i) {
        for (const auto& [index, failure] : placements[i].failures) {
            const std::string& name = copies[i]->names()[index];
            reports[i].notCopied.push_back(name);
            reportFailure(
                platform::withArguments(
                    platform::translate("FileMethods", "Error copying the file %1"), {name}),
                failureDescription(failure));
        }
        reports[i].keptEarlier = !placements[i].failures.empty() && placements[i].placed == 0;
    }
    return reports;
}

void FileMethods::reportFailure(const std::string& title, const std::string& description) {
    dialogs_.beep();
    MessageBox box;
    box.text = description;
    box.icon = MessageIcon::Critical;
    box.title = title;
    dialogs_.showMessage(box);
}

void FileMethods::CreateNewDirectory(std::string& DirName) {
    appendBackslash(DirName);
    const std::size_t length = DirName.size();
    // Positions are 1-based; the scan starts after a drive root such as "C:\".
    std::size_t scan = 4;
    do {
        const std::size_t found = scan <= length ? DirName.find('\\', scan - 1) : std::string::npos;
        const std::size_t position = found == std::string::npos ? 0 : found + 1;
        if (position >= 2) {
            try {
                files_.createFolder(std::string_view(DirName).substr(0, position - 1));
            } catch (const std::exception&) {
                // A folder that exists or cannot be made is skipped; the copies into it will
                // report each file.
            }
        }
        scan = position + 1;
    } while (scan < length);
}

bool FileMethods::FileExists(std::string_view FileName) const {
    return files_.fileExists(FileName);
}

}  // namespace vellorin
