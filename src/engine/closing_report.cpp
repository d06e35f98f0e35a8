#include "engine/closing_report.h"

#include <vector>

#include "platform/translation.h"

namespace vellorin {

namespace {

// The first few names, one per line, then "and N more." for the rest.
std::string namedList(const std::vector<std::string>& names) {
    std::string lines;
    for (std::size_t i = 0; i < names.size() && i < kNamedInBox; ++i)
        lines += names[i] + "\r";
    if (names.size() > kNamedInBox)
        lines += platform::translate("ClosingReport", "and %1 more.\r",
                                     {std::to_string(names.size() - kNamedInBox)});
    return lines;
}

}  // namespace

std::string leftOutLines(const OperationResult& result) {
    std::string lines;
    if (const std::size_t files = result.filesNotCopied.size(); files != 0) {
        const std::string number = std::to_string(files);
        lines +=
            files == 1
                ? platform::translate("ClosingReport", "%1 file was not copied:\r", {number})
                : platform::translate("ClosingReport", "%1 files were not copied:\r", {number});
        lines += namedList(result.filesNotCopied);
    }
    if (const std::size_t files = result.filesChanged.size(); files != 0) {
        const std::string number = std::to_string(files);
        lines += files == 1 ? platform::translate("ClosingReport",
                                                  "%1 file changed while it was copied, each time "
                                                  "it was copied, and was not copied:\r",
                                                  {number})
                            : platform::translate("ClosingReport",
                                                  "%1 files changed while they were copied, each "
                                                  "time they were copied, and were not copied:\r",
                                                  {number});
        lines += namedList(result.filesChanged);
    }
    if (const std::size_t folders = result.foldersNotRead.size(); folders != 0) {
        const std::string number = std::to_string(folders);
        lines += folders == 1 ? platform::translate("ClosingReport",
                                                    "%1 folder could not be read, so nothing in "
                                                    "it was copied:\r",
                                                    {number})
                              : platform::translate("ClosingReport",
                                                    "%1 folders could not be read, so nothing in "
                                                    "them was copied:\r",
                                                    {number});
        lines += namedList(result.foldersNotRead);
    }
    if (const std::size_t folders = result.foldersNotMade.size(); folders != 0) {
        const std::string number = std::to_string(folders);
        lines += folders == 1 ? platform::translate("ClosingReport",
                                                    "%1 folder could not be created, so nothing "
                                                    "was copied into it:\r",
                                                    {number})
                              : platform::translate("ClosingReport",
                                                    "%1 folders could not be created, so nothing "
                                                    "was copied into them:\r",
                                                    {number});
        lines += namedList(result.foldersNotMade);
    }
    for (const std::string& folder : result.missingFolders)
        lines += platform::translate(
            "ClosingReport", "The folder %1 was not found, so nothing was copied from it.\r",
            {folder});
    return lines;
}

MessageBox backupIncompleteBox(const std::string& summary, const std::string& setFolder,
                               const OperationResult& result) {
    std::string text =
        platform::translate("ClosingReport", "%1 in %2 is incomplete.\r", {summary, setFolder}) +
        leftOutLines(result);
    text.pop_back();
    return {.text = std::move(text),
            .icon = MessageIcon::Exclamation,
            .title = platform::translate("ClosingReport", "Back up incomplete")};
}

MessageBox restoreIncompleteBox(const std::string& icqFolder, const OperationResult& result) {
    std::string text =
        platform::translate("ClosingReport", "The restore into %1 is incomplete.\r", {icqFolder}) +
        leftOutLines(result);
    if (!result.filesNotCopied.empty() || !result.filesChanged.empty())
        text += platform::translate(
            "ClosingReport",
            "The files not copied are as they were before; mend the cause and restore again.\r");
    text.pop_back();
    return {.text = std::move(text),
            .icon = MessageIcon::Exclamation,
            .title = platform::translate("ClosingReport", "Restore incomplete")};
}

}  // namespace vellorin
