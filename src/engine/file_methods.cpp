#include "engine/file_methods.h"

#include <limits>
#include <utility>
#include <vector>

#include "engine/operation_messages.h"

namespace vellorin {

namespace {

void appendBackslash(std::string& path) {
    if (path.empty() || path.back() != '\\')
        path += '\\';
}

}  // namespace

FileMethods::FileMethods(platform::FileSystem& files, UserDialogs& dialogs,
                         std::function<bool()> stopRequested, CopyListener* listener)
    : files_(files),
      dialogs_(dialogs),
      stopRequested_(std::move(stopRequested)),
      listener_(listener) {}

void FileMethods::CopyFile(std::string SrcDir, std::string TrgtDir, std::int16_t& NumFiles) {
    appendBackslash(SrcDir);
    appendBackslash(TrgtDir);
    NumFiles = 0;
    // This call's own listing, taken whole before the first copy: a copy started from the
    // pending events below cannot disturb it. A failing listing passes to the caller.
    const std::vector<std::string> names = files_.listPlainFiles(SrcDir);
    for (const std::string& name : names) {
        try {
            const std::uint64_t bytes = files_.copyFile(SrcDir + name, TrgtDir + name);
            if (listener_ != nullptr)
                listener_->fileCopied(bytes);
            // The counter stops at its largest value instead of wrapping.
            if (NumFiles < std::numeric_limits<std::int16_t>::max())
                ++NumFiles;
        } catch (const std::exception& failure) {
            dialogs_.beep();
            MessageBox box;
            box.text = failureDescription(failure);
            box.icon = MessageIcon::Critical;
            box.title = "Error copying the file " + name;
            dialogs_.showMessage(box);
        }
        dialogs_.processPendingEvents();
        if (stopRequested_ && stopRequested_())
            throw OperationAbandoned{};
    }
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
