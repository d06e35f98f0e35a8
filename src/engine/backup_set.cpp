/*
 * Keeps the on-disk state of a backup set: its folder, its information file, and the mark file
 * that tells an unfinished backup from a finished one. Nothing is held in memory between calls;
 * each function works through the given FileSystem and derives its paths from the set folder. The
 * two small files are the record: markUnfinished and markFinished write and remove one,
 * writeInformationFile writes the other, and holdsOnlyAnUnfinishedFirstBackup reads the pair to
 * tell whether the numbered folders are mere remains. Failures with a known meaning are reworded
 * or absorbed here, and the rest go on to the caller with their error number.
 */
#include "engine/backup_set.h"

#include <stdexcept>

#include "platform/code_page.h"
#include "platform/runtime_error.h"
#include "platform/translation.h"
#include "platform/windows_path.h"

namespace vellorin {

namespace {

// The maker's lines at the foot of the information file.
constexpr const char* kMakerName = "Tarnwick Software";
constexpr const char* kMakerMail = "software@tarnwick.example.com";
constexpr const char* kMakerHomePage = "http://www.tarnwick.example.com/";
constexpr const char* kMakerSlogan = "\"Small tools that keep what matters.\"";

}  // namespace

std::string backupSetFolder(std::string_view saveFolder) {
    return platform::joinPath(saveFolder, kSetFolderName, platform::kLettersAtoN);
}

std::string informationFileBytes(std::string_view setFolder) {
    const std::string lines[] = {
        "Tarnwick Vellorin v3.5.",
        "",
        "IMPORTANT INFORMATION!",
        "",
        "You have saved your last back up in " + std::string(setFolder) + ".",
        "You might want to print this so you always know where you saved your ICQ Back up.",
        "",
        // One line, split only to fit the source.
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
        "When you want to restore your ICQ, remember to include the folder \"Vellorin\" in the "
        "specified path.",
        "",
        "Stay in touch with your ICQ friends, back up often.",
        "",
        "Enjoy Tarnwick Vellorin.",
        "",
        "IMPORTANT!",
        "DO NOT DELETE THIS FILE \"Vellorin.txt\"! It is needed for restoring your ICQ.",
        "",
        "",
        "",
        kMakerName,
        kMakerMail,
        kMakerHomePage,
        kMakerSlogan,
    };
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    // Converted once, as a whole. The fixed lines are plain ASCII, so only the set folder's name
    // can hold characters that the ANSI code page changes.
    return platform::toAnsi(text);
}

void writeInformationFile(platform::FileSystem& files, std::string_view setFolder) {
    try {
        files.writeFile(std::string(setFolder) + "\\" + kInformationFileName,
                        informationFileBytes(setFolder));
    } catch (const platform::RuntimeError& error) {
        // Only a full medium is reworded. The new exception is a plain std::runtime_error without
        // an error number, so a handler for RuntimeError does not catch it; other failures pass
        // unchanged and keep their number.
        if (error.number() != platform::err::kDiskFull)
            throw;
        // The copies are there, but without this file no restore finds them.
        throw std::runtime_error(platform::withArguments(
            platform::translate("BackupSet",
                                "Disk full: there was no room left on the medium for the "
                                "information file %1, so %2 is not a complete back up set. Make "
                                "room on the medium and back up again."),
            {kInformationFileName, setFolder}));
    }
}

// Walks the path from the top, asking for each level and creating it only when the answer is "path
// not found". A parent therefore exists before its child is tried.
void requireSetFolder(platform::FileSystem& files, std::string_view setFolder) {
    const std::string folder = platform::normalizeWindowsPath(setFolder);
    // Each level from the first below the drive root: "E:\\Sets", then "E:\\Sets\\Vellorin".
    for (std::size_t end = folder.find('\\', 3);; end = folder.find('\\', end + 1)) {
        // For "E:\Sets\Vellorin" the search from index 3 passes over the root's backslash and
        // stops at 7, giving "E:\Sets". On the last pass end is npos and substr gives the whole
        // path.
        const std::string level = folder.substr(0, end);
        try {
            files.existingFolder(level);
        } catch (const platform::RuntimeError& missing) {
            // Any other error leaves open whether the level exists, so nothing is created on a
            // guess and the walk stops without an exception.
            if (missing.number() != platform::err::kPathNotFound)
                return;
            try {
                files.createFolder(level);
            } catch (const platform::RuntimeError& error) {
                // This rethrows the failure of createFolder, not the outer "path not found",
                // because the innermost exception being handled is the current one.
                if (error.cause() != platform::ErrorCause::None)
                    throw;
                // A file of that name (on fusefat, also a volume label) keeps the folder out.
                if (error.number() == platform::err::kPathFileAccess && files.isPlainFile(level))
                    throw platform::RuntimeError(error.number(), platform::ErrorCause::FileInTheWay,
                                                 level);
                // Other failures are left to the writes that follow, as they always were.
                return;
            }
        }
        // The regular way out, once the full path exists. It must come before the loop's step,
        // where npos + 1 would wrap to 0 and start the search again from the beginning.
        if (end == std::string::npos)
            return;
    }
}

namespace {

constexpr std::string_view kUnfinishedMarkText =
    "A back up into this folder was started and has not finished.\r\n";
// holdsOnlyAnUnfinishedFirstBackup compares a mark's whole content with this text, the CR LF
// included. With a changed wording, marks already on a medium would no longer be recognised as
// those of a first backup.
constexpr std::string_view kUnfinishedFirstBackupMarkText =
    "A first back up into this folder, which it made, was started and has not finished.\r\n";

}  // namespace

void markUnfinished(platform::FileSystem& files, std::string_view setFolder,
                    UnfinishedBackup backup) {
    try {
        // Both kinds of mark share one file name and differ only in their text, so markFinished
        // can remove either without knowing which was written.
        files.writeFile(std::string(setFolder) + "\\" + kUnfinishedMarkName,
                        backup == UnfinishedBackup::IntoFolderItMade
                            ? kUnfinishedFirstBackupMarkText
                            : kUnfinishedMarkText);
    } catch (const platform::RuntimeError& error) {
        if (error.number() != platform::err::kDiskFull)
            throw;
        // The first file the backup writes: a full medium is named here, before any copy.
        throw std::runtime_error(platform::withArguments(
            platform::translate("BackupSet",
                                "Disk full: there was no room left on the medium for the file "
                                "%1 in %2, so nothing was backed up. Make room on the medium and "
                                "back up again."),
            {kUnfinishedMarkName, std::string(setFolder)}));
    }
}

bool holdsOnlyAnUnfinishedFirstBackup(const platform::FileSystem& files,
                                      std::string_view setFolder) {
    const std::string folder(setFolder);
    // Tested before the mark: where an information file exists, the numbered folders may belong to
    // an earlier complete backup, and the mark's text must not lead to their removal.
    if (files.isPlainFile(folder + "\\" + kInformationFileName))
        return false;
    try {
        return files.readFile(folder + "\\" + kUnfinishedMarkName) ==
               kUnfinishedFirstBackupMarkText;
    } catch (const platform::RuntimeError&) {
        // A mark that is absent or cannot be read counts as "no", the answer that gives no ground
        // for removing anything.
        return false;
    }
}

void removeNumberedFolders(platform::FileSystem& files, std::string_view setFolder) {
    // The counter is a character, so it is appended as the digit itself: '3' gives S + "\3". A
    // failure other than a missing folder ends the loop there, with the lower numbers already
    // removed and the higher ones untouched.
    for (char number = '1'; number <= '5'; ++number) {
        try {
            files.removeTree(std::string(setFolder) + "\\" + number);
        } catch (const platform::RuntimeError& error) {
            if (error.number() != platform::err::kPathNotFound)
                throw;
        }
    }
}

void markFinished(platform::FileSystem& files, std::string_view setFolder) {
    try {
        files.removeFile(std::string(setFolder) + "\\" + kUnfinishedMarkName);
    } catch (const platform::RuntimeError& error) {
        // A missing file is reported under a different number than a missing folder, hence
        // kFileNotFound here and kPathNotFound in removeNumberedFolders.
        if (error.number() != platform::err::kFileNotFound)
            throw;
    }
}

}  // namespace vellorin
