#include "engine/backup_operation.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backup_set.h"
#include "engine/captions.h"
#include "engine/file_names.h"
#include "engine/icq_release.h"
#include "engine/operation_messages.h"
#include "engine/registry_keys.h"
#include "platform/runtime_error.h"
#include "platform/windows_path.h"

namespace vellorin {

namespace {

const char* copyingCaption(IcqItem item) {
    switch (item) {
        case IcqItem::ContactLists:
            return "Copying Contact List(s)...";
        case IcqItem::Bookmarks:
            return "Copying Bookmarks...";
        case IcqItem::Uins:
            break;
    }
    return "Copying UIN(s)...";
}

// Both remembered locations, before any check; the agent's status is not examined.
void recordLocations(clsRegistryAgent& agent, const std::string& setFolder,
                     const std::string& saveFolder) {
    const std::pair<const char*, const std::string*> values[] = {{kBackupSetKey, &setFolder},
                                                                 {kSaveFolderKey, &saveFolder}};
    for (const auto& [key, value] : values) {
        agent.setRegistryKey(key);
        agent.setSubKey(kPathValue);
        agent.CreateKey();
        agent.setKeyValue(*value);
        agent.SetValue();
    }
}

MessageBox nothingSelectedBox() {
    return {.text = "You haven't selected anything to back up!", .icon = MessageIcon::Exclamation};
}

MessageBox savedBox(const Selection& selection, const std::string& setFolder) {
    return {.text = backupSummary(selection) + "\ris now saved in " + setFolder + ".",
            .icon = MessageIcon::Information};
}

// The backup after its checks: the set, its information file, its numbered folders, the
// copies and the flush. Returns normally only when everything copied is on the disk.
void createAndFillSet(const OperationContext& context, const OperationInputs& inputs,
                      IcqRelease release, const std::string& setFolder) {
    OperationHost& host = context.host;
    FileMethods& methods = context.fileMethods;

    host.setActionCaption("Creating information for you...");
    std::string setPath = setFolder + "\\";
    methods.CreateNewDirectory(setPath);
    writeInformationFile(context.platform.files, setFolder);

    const std::vector<ItemFolders> items = selectedItems(inputs.selection, release);
    host.setActionCaption(items.size() == 1 ? "Creating folder..." : "Creating folders...");
    for (const ItemFolders& item : items) {
        std::string target = setFolder + "\\" + item.setFolder + "\\";
        methods.CreateNewDirectory(target);
    }
    for (const ItemFolders& item : items) {
        host.setActionCaption(copyingCaption(item.item));
        std::int16_t copied = 0;
        methods.CopyFile(inputs.icqFolder + "\\" + item.icqFolder + "\\",
                         setFolder + "\\" + item.setFolder + "\\", copied);
    }
    // The closing message promises the backup is on the medium.
    flushTarget(context.platform.files, setFolder);
}

}  // namespace

void runBackup(const OperationContext& context, std::unique_ptr<clsRegistryAgent>& keptAgent) {
    const OperationInputs inputs = OperationInputs::readFrom(context.host);
    const std::string setFolder = backupSetFolder(inputs.backupFolder);
    UserDialogs& dialogs = context.dialogs;

    keptAgent = std::make_unique<clsRegistryAgent>(context.platform.registry);
    recordLocations(*keptAgent, setFolder, inputs.backupFolder);

    try {
        const std::string icqProgram =
            platform::joinPath(inputs.icqFolder, kIcqProgramName, platform::kLettersCtoN);
        if (!context.fileMethods.FileExists(icqProgram)) {
            dialogs.showMessage(icqNotFoundBox());
            return;
        }
        if (!anyItemSelected(inputs.selection)) {
            dialogs.showMessage(nothingSelectedBox());
            return;
        }
        if (!inputs.selection.release) {
            dialogs.showMessage(releaseMissingBox());
            return;
        }
        createAndFillSet(context, inputs, *inputs.selection.release, setFolder);
        context.host.setActionCaption(kBackUpNowCaption);
        dialogs.showMessage(savedBox(inputs.selection, setFolder));
    } catch (const platform::RuntimeError& error) {
        if (error.number() == platform::err::kBadFileName) {
            dialogs.showMessage(icqNotFoundBox());
            context.host.resetIcqSideToDriveC();
            context.host.setActionCaption(kBackUpNowCaption);
            return;
        }
        // A backup tool must not fail silently: the failure is named, and no success follows.
        context.host.setActionCaption(kBackUpNowCaption);
        dialogs.showMessage(failureBox(error));
    } catch (const std::exception& failure) {
        context.host.setActionCaption(kBackUpNowCaption);
        dialogs.showMessage(failureBox(failure));
    }
}

}  // namespace vellorin
