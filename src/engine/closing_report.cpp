#include "engine/closing_report.h"

#include <vector>

namespace vellorin {

namespace {

std::string count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The first few names, one per line, then "and N more." for the rest.
std::string namedList(const std::vector<std::string>& names) {
    std::string lines;
    for (std::size_t i = 0; i < names.size() && i < kNamedInBox; ++i)
        lines += names[i] + "\r";
    if (names.size() > kNamedInBox)
        lines += "and " + std::to_string(names.size() - kNamedInBox) + " more.\r";
    return lines;
}

}  // namespace

std::string leftOutLines(const OperationResult& result) {
    std::string lines;
    if (!result.filesNotCopied.empty()) {
        lines += count(result.filesNotCopied.size(), "file was", "files were") + " not copied:\r";
        lines += namedList(result.filesNotCopied);
    }
    for (const std::string& folder : result.missingFolders)
        lines += "The folder " + folder + " was not found, so nothing was copied from it.\r";
    if (!result.subfoldersNotCopied.empty()) {
        lines += count(result.subfoldersNotCopied.size(), "sub-folder was", "sub-folders were") +
                 " not copied (only the files directly in each folder are copied):\r";
        lines += namedList(result.subfoldersNotCopied);
    }
    return lines;
}

MessageBox backupIncompleteBox(const std::string& summary, const std::string& setFolder,
                               const OperationResult& result) {
    std::string text = summary + " in " + setFolder + " is incomplete.\r" + leftOutLines(result);
    text.pop_back();
    return {
        .text = std::move(text), .icon = MessageIcon::Exclamation, .title = "Back up incomplete"};
}

MessageBox restoreIncompleteBox(const std::string& icqFolder, const OperationResult& result) {
    std::string text = "The restore into " + icqFolder + " is incomplete.\r" + leftOutLines(result);
    if (!result.filesNotCopied.empty())
        text += "The files not copied are as they were before; mend the cause and restore again.\r";
    text.pop_back();
    return {
        .text = std::move(text), .icon = MessageIcon::Exclamation, .title = "Restore incomplete"};
}

}  // namespace vellorin
