#include "engine/backup_set.h"

#include "platform/code_page.h"
#include "platform/runtime_error.h"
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
    return platform::toAnsi(text);
}

void writeInformationFile(platform::FileSystem& files, std::string_view setFolder) {
    files.writeFile(std::string(setFolder) + "\\" + kInformationFileName,
                    informationFileBytes(setFolder));
}

void markUnfinished(platform::FileSystem& files, std::string_view setFolder) {
    files.writeFile(std::string(setFolder) + "\\" + kUnfinishedMarkName,
                    "A back up into this folder was started and has not finished.\r\n");
}

void markFinished(platform::FileSystem& files, std::string_view setFolder) {
    try {
        files.removeFile(std::string(setFolder) + "\\" + kUnfinishedMarkName);
    } catch (const platform::RuntimeError& error) {
        if (error.number() != platform::err::kFileNotFound)
            throw;
    }
}

}  // namespace vellorin
