#include "engine/file_methods.h"

#include <chrono>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/concurrent_copy.h"
#include "engine/operation_messages.h"

namespace vellorin {

namespace {

// Pending events are handled at least this often while files are copied, and each round checks
// that the two folders are still what their paths name.
constexpr std::chrono::milliseconds kEventRound{10};

void appendBackslash(std::string& path) {
    if (path.empty() || path.back() != '\\')
        path += '\\';
}

std::string descriptionOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return failureDescription(error);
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
          copying_(copy, copyThreads(copy.names().size())),
          lastRound_(std::chrono::steady_clock::now()) {}

    void run(std::int16_t& NumFiles) {
        const std::vector<std::string>& names = copy_.names();
        for (std::size_t i = 0; i < names.size(); ++i) {
            for (;;) {
                if (std::chrono::steady_clock::now() >= lastRound_ + kEventRound)
                    eventRound();
                if (copying_.waitFor(i, lastRound_ + kEventRound))
                    break;
            }
            const std::exception_ptr failure = copying_.take(i);
            if (!failure) {
                // The counter stops at its largest value instead of wrapping.
                if (NumFiles < std::numeric_limits<std::int16_t>::max())
                    ++NumFiles;
                continue;
            }
            methods_.reportFailure(names[i], descriptionOf(failure));
            eventRound();
        }
        eventRound();
    }

private:
    void eventRound() {
        methods_.dialogs_.processPendingEvents();
        if (methods_.stopRequested_ && methods_.stopRequested_()) {
            copying_.stop();
            throw OperationAbandoned{};
        }
        copy_.recheck();
        lastRound_ = std::chrono::steady_clock::now();
    }

    FileMethods& methods_;
    platform::FolderCopy& copy_;
    ConcurrentCopy copying_;
    std::chrono::steady_clock::time_point lastRound_;
};

FileMethods::FileMethods(platform::FileSystem& files, UserDialogs& dialogs,
                         std::function<bool()> stopRequested)
    : files_(files), dialogs_(dialogs), stopRequested_(std::move(stopRequested)) {}

void FileMethods::CopyFile(std::string SrcDir, std::string TrgtDir, std::int16_t& NumFiles) {
    appendBackslash(SrcDir);
    appendBackslash(TrgtDir);
    NumFiles = 0;
    // This call's own listing, taken whole before the first copy: a copy started from the
    // pending events cannot disturb it. A failing listing passes to the caller.
    const std::unique_ptr<platform::FolderCopy> copy = files_.openFolderCopy(SrcDir, TrgtDir);
    CopyRun(*this, *copy).run(NumFiles);
}

void FileMethods::reportFailure(const std::string& name, const std::string& description) {
    dialogs_.beep();
    MessageBox box;
    box.text = description;
    box.icon = MessageIcon::Critical;
    box.title = "Error copying the file " + name;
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
