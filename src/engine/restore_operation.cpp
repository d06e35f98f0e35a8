#include "engine/restore_operation.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backup_set.h"
#include "engine/captions.h"
#include "engine/checksum_file.h"
#include "engine/closing_report.h"
#include "engine/file_names.h"
#include "engine/folder_holds.h"
#include "engine/icq_release.h"
#include "engine/incomplete_set_mark.h"
#include "engine/item_copy.h"
#include "engine/operation_messages.h"
#include "engine/pending_restore.h"
#include "platform/runtime_error.h"
#include "platform/translation.h"
#include "platform/windows_path.h"

namespace vellorin {

namespace {

// Only marked for translation here; runRestore translates it, under the same context "Restore",
// when it sets the caption.
constexpr const char* kRestoringCaption =
    VELLORIN_TRANSLATE_NOOP("Restore", "Your ICQ is now being restored ...");

// The path given for the backup set holds no set.
MessageBox setNotFoundBox() {
    return {.text = platform::translate("Restore",
                                        "The specified path for ICQ back up is not correct.\r"
                                        "You must specify the right path for your ICQ back up."),
            .icon = MessageIcon::Critical,
            .title = platform::translate("Restore", "ICQ back up not found!")};
}

MessageBox nothingSelectedBox() {
    return {.text = platform::translate("Restore", "You haven't selected anything to restore!"),
            .icon = MessageIcon::Exclamation};
}

// The last question before the copying: the messenger must be closed.
MessageBox confirmationBox() {
    return {.text = platform::translate(
                "Restore",
                "Before restoring make sure that ICQ and NetDetect Agent are closed.\r"
                "\r"
                "To close NetDetect Agent hit CTRL+ALT+DELETE only once.\r"
                "Highlight Ndetect and click ''End task''.\r"
                "\r"
                "Click ''OK'' to continue or click ''Cancel'' to abort restoring."),
            .icon = MessageIcon::Exclamation,
            .buttons = MessageButtons::OkCancel,
            .title = platform::translate("Restore", "IMPORTANT!"),
            .defaultButton = MessageAnswer::Ok};
}

// The closing box of a restore that copied everything.
MessageBox restoredBox(const Selection& selection, IcqRelease release) {
    return {.text = restoreSummary(selection, release), .icon = MessageIcon::Information};
}

// Before the confirmation: a Windows program that still runs in the prefix would write its
// databases back over the restored ones when it ends.
MessageBox programsRunningBox(const std::string& endAllCommand) {
    return {.text = platform::withArguments(
                platform::translate("Restore",
                                    "ICQ or another Windows program is still running in this "
                                    "Wine prefix. When it ends, it would write its old data over "
                                    "the restored files.\r"
                                    "\r"
                                    "Close ICQ and the other Windows programs of this prefix, or "
                                    "end them all with this command:\r"
                                    "%1\r"
                                    "\r"
                                    "Then click \"Restore now\" again."),
                {endAllCommand}),
            .icon = MessageIcon::Exclamation,
            .title = platform::translate("Restore", "Close ICQ first!")};
}

// Before the confirmation: the set carries the mark of a back up that was cut short.
MessageBox unfinishedSetBox(const std::string& setFolder) {
    return {
        .text = platform::withArguments(
            platform::translate(
                "Restore",
                "The last back up into %1 did not finish, so this back up may be incomplete: some "
                "of its files may come from an earlier back up and some from the unfinished one.\r"
                "\r"
                "Click ''OK'' to restore from it anyway or click ''Cancel'' to abort restoring."),
            {setFolder}),
        .icon = MessageIcon::Exclamation,
        .buttons = MessageButtons::OkCancel,
        .title = platform::translate("Restore", "Back up not finished!"),
        .defaultButton = MessageAnswer::Cancel};
}

// A backup set that cannot be read: the path must include the set's own folder.
// One line for each file the last backup could not refresh, at most kNamedInBox of them.
std::string olderLines(const std::vector<OlderFile>& older) {
    std::string lines;
    for (std::size_t i = 0; i < older.size() && i < kNamedInBox; ++i) {
        const OlderFile& file = older[i];
        const bool wholeFolder = file.path.find('\\') == std::string::npos;
        lines += platform::withArguments(
            wholeFolder ? platform::translate("Restore", "every file in %1, older since %2\r")
                        : platform::translate("Restore", "%1, older since %2\r"),
            {file.path, file.since});
    }
    if (older.size() > kNamedInBox)
        lines += platform::withArguments(platform::translate("ClosingReport", "and %1 more.\r"),
                                         {std::to_string(older.size() - kNamedInBox)});
    return lines;
}

// Before the confirmation: the last backup into the set could not refresh some of the files
// that would be restored.
MessageBox olderFilesBox(const std::string& setFolder, const std::vector<OlderFile>& older) {
    return {.text = platform::withArguments(
                platform::translate("Restore",
                                    "The last back up into %1 could not refresh every file. "
                                    "These files of the back up are older than the others:\r"
                                    "%2"
                                    "\r"
                                    "Click ''OK'' to restore them anyway or click ''Cancel'' to "
                                    "abort restoring."),
                {setFolder, olderLines(older)}),
            .icon = MessageIcon::Exclamation,
            .buttons = MessageButtons::OkCancel,
            .title = platform::translate("Restore", "Back up partly older!"),
            .defaultButton = MessageAnswer::Cancel};
}

// The numbered folders the restore copies from.
std::vector<std::string> numberedFoldersOf(const Selection& selection) {
    std::vector<std::string> folders;
    for (const ItemFolders& item : selectedItems(selection, *selection.release))
        folders.emplace_back(item.setFolder);
    return folders;
}

MessageBox setPathWrongBox() {
    return {.text = platform::translate(
                "Restore",
                "The specified ICQ back up path is not correct.\r"
                "You must include the folder \"Vellorin\" in the specified path."),
            .icon = MessageIcon::Critical,
            .title = platform::translate("Restore", "ICQ back up not found!")};
}

std::string fileIn(const std::string& folder, const char* name) {
    return platform::joinPath(folder, name, platform::kLettersCtoN);
}

// The checks before the folders are held; true when they passed.
bool checked(const OperationContext& context, const OperationInputs& inputs) {
    FileMethods& methods = context.fileMethods;
    UserDialogs& dialogs = context.dialogs;
    if (!methods.FileExists(fileIn(inputs.icqFolder, kIcqProgramName))) {
        dialogs.showMessage(icqNotFoundBox());
        return false;
    }
    if (!methods.FileExists(fileIn(inputs.backupFolder, kInformationFileName))) {
        dialogs.showMessage(setNotFoundBox());
        return false;
    }
    if (!anyItemSelected(inputs.selection)) {
        dialogs.showMessage(nothingSelectedBox());
        return false;
    }
    if (!inputs.selection.release) {
        dialogs.showMessage(releaseMissingBox());
        return false;
    }
    if (const platform::ProgramActivity* programs = context.platform.programs;
        programs != nullptr && programs->windowsProgramsRunning()) {
        dialogs.showMessage(programsRunningBox(programs->endAllCommand()));
        return false;
    }
    return true;
}

// The questions once the folders are held, so that no other operation changes the set between
// them and the copy; true when the copying may start.
bool confirmed(const OperationContext& context, const OperationInputs& inputs) {
    UserDialogs& dialogs = context.dialogs;
    // A restore cut short between two renames is finished or undone first.
    resolvePendingRestore(context.platform.files, dialogs, inputs.icqFolder);
    // The mark itself, not the OF_EXIST probe, which a drive that is not ready also passes.
    if (context.platform.files.isPlainFile(fileIn(inputs.backupFolder, kUnfinishedMarkName)) &&
        dialogs.showMessage(unfinishedSetBox(inputs.backupFolder)) != MessageAnswer::Ok)
        return false;
    const std::vector<OlderFile> older = readIncompleteMark(
        context.platform.files, inputs.backupFolder, numberedFoldersOf(inputs.selection));
    if (!older.empty() &&
        dialogs.showMessage(olderFilesBox(inputs.backupFolder, older)) != MessageAnswer::Ok)
        return false;
    return dialogs.showMessage(confirmationBox()) == MessageAnswer::Ok;
}

}  // namespace

OperationResult runRestore(const OperationContext& context) {
    const OperationInputs inputs = OperationInputs::readFrom(context.host);
    OperationHost& host = context.host;
    UserDialogs& dialogs = context.dialogs;
    OperationResult result;
    FolderHolds held;
    try {
        if (!checked(context, inputs))
            return result;
        held = holdFolders(context, {inputs.icqFolder, inputs.backupFolder});
        if (held.waited)
            host.setActionCaption(restoreNowCaption());
        if (!confirmed(context, inputs))
            return result;
        result.outcome = OperationOutcome::Incomplete;  // until the end is reached
        const IcqRelease release = *inputs.selection.release;
        host.setActionCaption(platform::translate("Restore", kRestoringCaption));
        // Plain concatenation on both sides, as the copy plan reads.
        const std::vector<ItemFolders> items = selectedItems(inputs.selection, release);
        const auto source = [&inputs](const ItemFolders& item) {
            return inputs.backupFolder + "\\" + item.setFolder + "\\";
        };
        std::vector<std::string> sources;
        sources.reserve(items.size());
        for (const ItemFolders& item : items)
            sources.push_back(source(item));
        // Each file is checked against the set's checksum as it is copied, and a folder's files
        // replace the earlier ones only together.
        const SetChecksums checksums =
            readSetChecksums(context.platform.files, inputs.backupFolder);
        result.setNotVerified = checksums.state != ChecksumState::Current;
        announceCopies(context, sources);
        for (const ItemFolders& item : items) {
            // A restore cut short between two renames leaves the mark for the next start.
            PendingRestoreJournal journal(context.platform.files, inputs.icqFolder, item.icqFolder);
            platform::WholeFolder whole{.readBack = false, .expected = {}, .journal = &journal};
            if (!result.setNotVerified)
                whole.expected = folderDigests(checksums.list, item.setFolder);
            copyItem(context,
                     {.source = source(item),
                      .target = inputs.icqFolder + "\\" + item.icqFolder + "\\",
                      .shownAs = item.icqFolder,
                      .modes = platform::CopyModes::KeptOrNew,
                      .whole = std::move(whole)},
                     result);
        }
    } catch (const FolderInUse& busy) {
        host.setActionCaption(restoreNowCaption());
        dialogs.showMessage(folderInUseBox(busy.folder()));
        return result;
    } catch (const std::exception& failure) {
        result.stoppedBy = failureDescription(failure);
        dialogs.showMessage(setPathWrongBox());
        host.setActionCaption(restoreNowCaption());
        return result;
    }
    try {
        // The closing message promises the restored files are on the disk.
        announceFlush(context);
        flushTarget(context.platform.files, inputs.icqFolder);
    } catch (const platform::RuntimeError& error) {
        result.stoppedBy = error.description();
        host.setActionCaption(restoreNowCaption());
        dialogs.showMessage(failureBox(error));
        return result;
    }
    host.setActionCaption(restoreNowCaption());
    if (result.somethingLeftOut()) {
        dialogs.showMessage(restoreIncompleteBox(inputs.icqFolder, result));
        return result;
    }
    result.outcome = OperationOutcome::Completed;
    dialogs.showMessage(restoredBox(inputs.selection, *inputs.selection.release));
    return result;
}

}  // namespace vellorin
