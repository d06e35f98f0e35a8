/*
 * Composes the warning boxes shown when an operation left something out. leftOutLines goes through
 * the lists of an OperationResult and adds text only for those that are not empty; each box
 * function puts its own opening sentence in front. Every piece ends in a carriage return, so
 * pieces can be joined in any number, and the box functions strip the final one.
 */
#include "engine/closing_report.h"

#include <vector>

#include "platform/translation.h"

namespace vellorin {

namespace {

// The first few names, one per line, then "and N more." for the rest.
std::string namedList(const std::vector<std::string>& names) {
    std::string lines;
    // Seven names give five lines and then "and 2 more."; exactly five give no such line.
    for (std::size_t i = 0; i < names.size() && i < kNamedInBox; ++i)
        lines += names[i] + "\r";
    if (names.size() > kNamedInBox)
        lines += platform::withArguments(platform::translate("ClosingReport", "and %1 more.\r"),
                                         {std::to_string(names.size() - kNamedInBox)});
    return lines;
}

}  // namespace

std::string leftOutLines(const OperationResult& result) {
    std::string lines;
    // The count goes to translate as the number for %n, so the heading gives the full total even
    // when namedList shortens the names below it.
    if (const std::size_t files = result.filesNotCopied.size(); files != 0) {
        lines +=
            platform::translate("ClosingReport", "%n file(s) were not copied:\r", nullptr, files);
        lines += namedList(result.filesNotCopied);
    }
    if (const std::size_t files = result.filesChanged.size(); files != 0) {
        lines += platform::translate("ClosingReport",
                                     "%n file(s) changed while they were copied, each time they "
                                     "were copied, and were not copied:\r",
                                     nullptr, files);
        lines += namedList(result.filesChanged);
    }
    // One full sentence for each folder, because the reason has to be told with the name. This
    // list is not cut at kNamedInBox, and neither is that of the missing folders.
    for (const std::string& folder : result.foldersKeptEarlier)
        lines += platform::withArguments(
            platform::translate("ClosingReport",
                                "The folder %1 kept its earlier files: its files are put in "
                                "place together, and not all of them could be copied.\r"),
            {folder});
    if (const std::size_t folders = result.foldersNotRead.size(); folders != 0) {
        lines += platform::translate(
            "ClosingReport", "%n folder(s) could not be read, so nothing in them was copied:\r",
            nullptr, folders);
        lines += namedList(result.foldersNotRead);
    }
    if (const std::size_t folders = result.foldersNotMade.size(); folders != 0) {
        lines += platform::translate(
            "ClosingReport",
            "%n folder(s) could not be created, so nothing was copied into them:\r", nullptr,
            folders);
        lines += namedList(result.foldersNotMade);
    }
    for (const std::string& folder : result.missingFolders)
        lines += platform::withArguments(
            platform::translate("ClosingReport",
                                "The folder %1 was not found, so nothing was copied from it.\r"),
            {folder});
    return lines;
}

MessageBox backupIncompleteBox(const std::string& summary, const std::string& setFolder,
                               const OperationResult& result) {
    std::string text =
        platform::withArguments(platform::translate("ClosingReport", "%1 in %2 is incomplete.\r"),
                                {summary, setFolder}) +
        leftOutLines(result);
    // Takes off the last carriage return, so the box does not end in an empty line. The opening
    // sentence ensures there is text even if leftOutLines is empty, but a translation of any
    // closing piece must also end in a carriage return, or its last character is lost.
    text.pop_back();
    return {.text = std::move(text),
            .icon = MessageIcon::Exclamation,
            .title = platform::translate("ClosingReport", "Back up incomplete")};
}

MessageBox restoreIncompleteBox(const std::string& icqFolder, const OperationResult& result) {
    std::string text =
        platform::withArguments(
            platform::translate("ClosingReport", "The restore into %1 is incomplete.\r"),
            {icqFolder}) +
        leftOutLines(result);
    // The advice speaks of files, so it appears only when one of the two file lists has entries;
    // folders alone do not bring it up. It must be added before pop_back, which then removes its
    // carriage return instead of the one between the lines.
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
