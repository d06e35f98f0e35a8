#include "engine/file_methods.h"

#include <limits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/operation_messages.h"
#include "platform/name_case.h"
#include "platform/runtime_error.h"
#include "platform/translation.h"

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

CopyReport FileMethods::CopyFile(std::string SrcDir, std::string TrgtDir, std::int16_t& NumFiles) {
    appendBackslash(SrcDir);
    appendBackslash(TrgtDir);
    NumFiles = 0;
    CopyReport report;
    // Names this call has copied, folded: on a host folder that holds both "Case.dat" and
    // "case.dat", the second would replace the first in a target matched without regard to case.
    std::unordered_set<std::string> copiedNames;
    // This call's own listing, taken whole before the first copy: a copy started from the
    // pending events below cannot disturb it. A failing listing passes to the caller.
    const std::vector<std::string> names = files_.listPlainFiles(SrcDir);
    for (const std::string& name : names) {
        try {
            std::string folded = platform::foldName(name);
            if (copiedNames.contains(folded))
                throw platform::RuntimeError(platform::err::kFileAlreadyExists);
            const std::uint64_t bytes = files_.copyFile(SrcDir + name, TrgtDir + name);
            if (listener_ != nullptr)
                listener_->fileCopied(bytes);
            copiedNames.insert(std::move(folded));
            // The counter stops at its largest value instead of wrapping.
            if (NumFiles < std::numeric_limits<std::int16_t>::max())
                ++NumFiles;
        } catch (const std::exception& failure) {
            report.notCopied.push_back(name);
            dialogs_.beep();
            MessageBox box;
            box.text = failureDescription(failure);
            box.icon = MessageIcon::Critical;
            box.title = platform::translate("FileMethods", "Error copying the file %1", {name});
            dialogs_.showMessage(box);
        }
        dialogs_.processPendingEvents();
        if (stopRequested_ && stopRequested_())
            throw OperationAbandoned{};
    }
    return report;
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
