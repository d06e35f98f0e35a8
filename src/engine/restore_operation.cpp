#include "engine/restore_operation.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backup_set.h"
#include "engine/captions.h"
#include "engine/file_names.h"
#include "engine/icq_release.h"
#include "engine/operation_messages.h"
#include "platform/runtime_error.h"
#include "platform/windows_path.h"

namespace vellorin {

namespace {

constexpr const char* kRestoringCaption = "Your ICQ is now being restored ...";

MessageBox setNotFoundBox() {  // M2
    return {.text =
                "The specified path for ICQ back up is not correct.\r"
                "You must specify the right path for your ICQ back up.",
            .icon = MessageIcon::Critical,
            .title = "ICQ back up not found!"};
}

MessageBox nothingSelectedBox() {  // M3
    return {.text = "You haven't selected anything to restore!", .icon = MessageIcon::Exclamation};
}

MessageBox confirmationBox() {  // M5
    return {.text =
                "Before restoring make sure that ICQ and NetDetect Agent are closed.\r"
                "\r"
                "To close NetDetect Agent hit CTRL+ALT+DELETE only once.\r"
                "Highlight Ndetect and click ''End task''.\r"
                "\r"
                "Click ''OK'' to continue or click ''Cancel'' to abort restoring.",
            .icon = MessageIcon::Exclamation,
            .buttons = MessageButtons::OkCancel,
            .title = "IMPORTANT!",
            .defaultButton = MessageAnswer::Ok};
}

MessageBox restoredBox(const Selection& selection, IcqRelease release) {  // M6
    return {.text = restoreSummary(selection, release), .icon = MessageIcon::Information};
}

MessageBox setPathWrongBox() {  // M7
    return {.text =
                "The specified ICQ back up path is not correct.\r"
                "You must include the folder \"Vellorin\" in the specified path.",
            .icon = MessageIcon::Critical,
            .title = "ICQ back up not found!"};
}

// The checks and the confirmation; true when the copying may start.
bool confirmed(const OperationContext& context, const OperationInputs& inputs) {
    FileMethods& methods = context.fileMethods;
    UserDialogs& dialogs = context.dialogs;
    const auto file = [](const std::string& folder, const char* name) {
        return platform::joinPath(folder, name, platform::kLettersCtoN);
    };
    if (!methods.FileExists(file(inputs.icqFolder, kIcqProgramName))) {
        dialogs.showMessage(icqNotFoundBox());
        return false;
    }
    if (!methods.FileExists(file(inputs.backupFolder, kInformationFileName))) {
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
    return dialogs.showMessage(confirmationBox()) == MessageAnswer::Ok;
}

}  // namespace

void runRestore(const OperationContext& context) {
    const OperationInputs inputs = OperationInputs::readFrom(context.host);
    OperationHost& host = context.host;
    UserDialogs& dialogs = context.dialogs;
    try {
        if (!confirmed(context, inputs))
            return;
        const IcqRelease release = *inputs.selection.release;
        host.setActionCaption(kRestoringCaption);
        // Plain concatenation on both sides, as the copy plan reads.
        for (const ItemFolders& item : selectedItems(inputs.selection, release)) {
            std::int16_t copied = 0;
            context.fileMethods.CopyFile(inputs.backupFolder + "\\" + item.setFolder + "\\",
                                         inputs.icqFolder + "\\" + item.icqFolder + "\\", copied);
        }
    } catch (const std::exception&) {
        dialogs.showMessage(setPathWrongBox());
        host.setActionCaption(kRestoreNowCaption);
        return;
    }
    try {
        // The closing message promises the restored files are on the disk.
        flushTarget(context.platform.files, inputs.icqFolder);
    } catch (const platform::RuntimeError& error) {
        host.setActionCaption(kRestoreNowCaption);
        dialogs.showMessage(failureBox(error));
        return;
    }
    host.setActionCaption(kRestoreNowCaption);
    dialogs.showMessage(restoredBox(inputs.selection, *inputs.selection.release));
}

}  // namespace vellorin
