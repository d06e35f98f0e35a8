// The ICQ side: finding ICQ's folder through its application-path registration, and the
// "Icq.exe" test that the status line Text3 shows after every move of Dir1.
#include <QLineEdit>

#include "engine/file_names.h"
#include "engine/icq_folder_location.h"
#include "platform/runtime_error.h"
#include "platform/windows_path.h"
#include "ui/drive_list.h"
#include "ui/folder_list.h"
#include "ui/frm_vellorin.h"

namespace vellorin::ui {

namespace {

bool isDriveText(const QString& drive, const char* lower, const char* upperRoot) {
    return drive == lower || drive == upperRoot;
}

}  // namespace

void frmVellorin::resetBothSides() {
    Drive1->setDrive(kDriveC);
    Dir1->setPath(kDriveC);
    Text1->setText(Dir1->path());
    Drive2->setDrive(kDriveC);
    Dir2->setPath(kDriveC);
    Text2->setText(Dir2->path());
}

void frmVellorin::LocateIcqFolder() {
    const IcqFolderLocation location =
        locateIcqFolder(context_.platform.registry, context_.platform.files);
    if (location.found == IcqFolderFound::Nothing) {
        resetBothSides();
        Text3->clear();
    } else {
        moveIcqSideTo(QString::fromStdString(location.folder));
    }
    for (const MessageBox& box : location.boxes)
        context_.ui.showMessage(box);
}

// The ICQ side on the registered folder, the backup side on "c:\". A folder the lists cannot
// show (a drive not ready) leaves the sides where they got, but the fields and the status line
// tell the truth about it instead of keeping their first texts.
void frmVellorin::moveIcqSideTo(const QString& folder) {
    try {
        Drive1->setDrive(folder);
        const QString before = Dir1->path();
        Dir1->setPath(folder);
        // The list starts on "c:\"; a registration of that very folder moves nothing and runs no
        // change handler, yet the status line must still tell the truth.
        if (Dir1->path() == before)
            CheckIcqFolder();
        Drive2->setDrive(kDriveC);
        Dir2->setPath(kDriveC);
        Text1->setText(Dir1->path());
        Text2->setText(Dir2->path());
    } catch (const platform::RuntimeError&) {
        CheckIcqFolder();
        Text2->setText(Dir2->path());
    }
}

void frmVellorin::CheckIcqFolder() {
    const std::string candidate =
        platform::joinPath(Dir1->path().toStdString(), kIcqProgramName, platform::kLettersCtoN);
    Text3->setText(FileExists(candidate) ? tr("ICQ successfully found") : QString());
    Text1->setText(Dir1->path());
}

void frmVellorin::Dir1_Change() {
    CheckIcqFolder();
}

void frmVellorin::Drive1_Change() {
    try {
        Dir1->setPath(Drive1->drive());
    } catch (const platform::RuntimeError&) {
        // No disk in the drive: the list stays where it was.
    }
    // ICQ never runs from a floppy disk; each test reads the drive list afresh.
    for (const auto& [lower, upperRoot] : {std::pair{"a:", "A:\\"}, std::pair{"b:", "B:\\"}}) {
        if (!isDriveText(Drive1->drive(), lower, upperRoot))
            continue;
        context_.ui.showMessage({.text = tr("ICQ is not installed on a floppy disk!").toStdString(),
                                 .icon = MessageIcon::Critical,
                                 .title = tr("WRONG!").toStdString()});
        Drive1->setDrive(kDriveC);
        Dir1->setPath(kDriveC);
    }
}

}  // namespace vellorin::ui
