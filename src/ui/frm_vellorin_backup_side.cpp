// The backup side: positioning it at the remembered locations of the last backup, the
// information-file test that the status line Text4 shows on the restore page, and the floppy
// prompts of the drive list Drive2.
#include <QLineEdit>
#include <QPushButton>

#include "engine/captions.h"
#include "engine/file_names.h"
#include "engine/registry_keys.h"
#include "engine/registry_path_value.h"
#include "platform/runtime_error.h"
#include "platform/windows_path.h"
#include "ui/drive_list.h"
#include "ui/folder_list.h"
#include "ui/frm_vellorin.h"

namespace vellorin::ui {

namespace {

// Thrown out of a statement when the user cancelled the floppy prompt.
struct FloppyPromptCancelled {};

// The callers test the answer for Cancel only, so any other answer makes them try again.
MessageAnswer askForFloppy(UserDialogs& dialogs, const QString& text) {
    return dialogs.showMessage(
        {.text = text.toStdString(),
         .icon = MessageIcon::Critical,
         .buttons = MessageButtons::OkCancel,
         .title = frmVellorin::tr("OOPS! Floppy disk not found!").toStdString()});
}

// The runner without a retry: an error leaves moveBackupSide at once and reaches the caller's
// handler.
void runOnce(const std::function<void()>& statement) {
    statement();
}

}  // namespace

void frmVellorin::showBackupSetWarning() {
    context_.ui.showMessage(
        {.text = tr("Sorry - unable to locate your ICQ back up folder.\rYou have to do this "
                    "manually.")
                     .toStdString(),
         .icon = MessageIcon::Exclamation,
         .title = tr("Couldn't find ICQ back up").toStdString()});
}

// Reads the folder back from Dir2 instead of taking the path asked for, so after a failed move the
// field shows where the list really stands.
void frmVellorin::refreshText2() {
    Text2->setText(Dir2->path());
}

// Both lists get the whole path. They move in two separate statements so that a retrying runner
// repeats just the one that failed: when the drive has changed but setPath throws, setDrive is not
// run again.
void frmVellorin::moveBackupSide(const QString& path, const StatementRunner& run) {
    run([&] { Drive2->setDrive(path); });
    run([&] { Dir2->setPath(path); });
}

void frmVellorin::moveBackupSideToDriveC() {
    moveBackupSide(kDriveC, runOnce);
}

// Falls back to drive C without a message, unlike LocateBackupSet, which warns the user and offers
// a retry for a floppy disk.
void frmVellorin::LocateSaveFolder() {
    RegistryPathValue key(context_.platform.registry);
    try {
        if (!key.open(kSaveFolderKey)) {
            moveBackupSideToDriveC();
            refreshText2();
            return;
        }
        if (const std::optional<std::string> found = key.queryPath()) {
            moveBackupSide(QString::fromStdString(*found), runOnce);
        } else {
            moveBackupSideToDriveC();
            refreshText2();
        }
        // A failed close counts as a failed lookup, so the side goes to drive C even when a path
        // was found and shown.
        if (!key.close()) {
            moveBackupSideToDriveC();
            refreshText2();
        }
        Text1->setText(Dir1->path());
        refreshText2();
    } catch (const platform::RuntimeError& error) {
        // A missing path or a drive that is not ready sends the side to drive C. Any other error
        // leaves the lists where the move stopped, and Text2 is filled from there.
        switch (error.number()) {
            case platform::err::kPathNotFound:
                moveBackupSideToDriveC();
                refreshText2();
                Text4->clear();
                break;
            case platform::err::kDeviceUnavailable:
                moveBackupSideToDriveC();
                break;
            default:
                refreshText2();
                break;
        }
    }
}

void frmVellorin::LocateBackupSet() {
    // A drive that is not ready asks for the floppy disk; OK repeats the statement that failed
    // and goes on from there, Cancel gives up.
    const StatementRunner retryingForFloppy = [this](const std::function<void()>& statement) {
        for (;;) {
            try {
                statement();
                return;
            } catch (const platform::RuntimeError& error) {
                if (error.number() != platform::err::kDeviceUnavailable)
                    throw;
            }
            const MessageAnswer answer = askForFloppy(
                context_.ui, tr("Your last ICQ back up was saved on a floppy disk.\r"
                                "Please insert the floppy disk with your ICQ back up."));
            if (answer == MessageAnswer::Cancel)
                throw FloppyPromptCancelled{};
        }
    };

    RegistryPathValue key(context_.platform.registry);
    try {
        if (!key.open(kBackupSetKey)) {
            showBackupSetWarning();
            moveBackupSide(kDriveC, retryingForFloppy);
            refreshText2();
            return;
        }
        if (const std::optional<std::string> found = key.queryPath()) {
            moveBackupSide(QString::fromStdString(*found), retryingForFloppy);
        } else {
            showBackupSetWarning();
            moveBackupSide(kDriveC, retryingForFloppy);
            refreshText2();
        }
        if (!key.close())
            context_.ui.showMessage(closingKeyErrorBox());
        Text1->setText(Dir1->path());
        refreshText2();
    } catch (const FloppyPromptCancelled&) {
        moveBackupSideToDriveC();
    } catch (const platform::RuntimeError& error) {
        if (error.number() == platform::err::kPathNotFound) {
            showBackupSetWarning();
            moveBackupSideToDriveC();
            refreshText2();
            Text4->clear();
            return;
        }
        cmdNewFolder->setEnabled(!platform::isFloppyDriveText(Drive2->drive().toStdString()));
        refreshText2();
    }
}

void frmVellorin::CheckBackupSet() {
    const std::string infoFile = platform::joinPath(Dir2->path().toStdString(),
                                                    kInformationFileName, platform::kLettersAtoN);
    if (FileExists(infoFile)) {
        // Dir2_Change hides the line in back up mode, so a found file has to show it again;
        // without one, emptying it is enough.
        Text4->show();
        Text4->setText(tr("ICQ back up successfully found"));
    } else {
        Text4->clear();
    }
    refreshText2();
}

void frmVellorin::Dir2_Change() {
    if (modeCaption() == QString::fromStdString(backUpNowCaption()))
        Text4->hide();
    if (modeCaption() == QString::fromStdString(restoreNowCaption()))
        CheckBackupSet();
    refreshText2();
}

// Tries until the folder list accepts the drive, another error occurs or the user cancels. The
// drive is read afresh in each round.
void frmVellorin::Drive2_Change() {
    for (;;) {
        try {
            Dir2->setPath(Drive2->drive());
            break;
        } catch (const platform::RuntimeError& error) {
            if (error.number() != platform::err::kDeviceUnavailable)
                break;  // ignored
        }
        if (askForFloppy(context_.ui, tr("Please insert an empty floppy disk.")) ==
            MessageAnswer::Cancel) {
            Drive2->setDrive(kDriveC);
            Dir2->setPath(kDriveC);
            return;
        }
    }
    cmdNewFolder->setEnabled(!platform::isFloppyDriveText(Drive2->drive().toStdString()));
}

}  // namespace vellorin::ui
