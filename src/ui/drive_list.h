// The drive list: a combo box of the prefix's drives.
//
// Its text is the lower-case letter and a colon, followed by " [LABEL]" for a drive with a
// volume label ("c:", "d: [DATA]"). Assigning any text from code selects the drive named by its
// first character; a drive that is not there or not ready fails with RuntimeError 68 and nothing
// changes. A drive the user picks is always selected (an empty floppy drive too). Every change
// is reported at once through the change handler, nested inside the code that caused it, and
// nothing is reported when the drive stays the same.
//
// The list starts on drive C when it exists (else the first ready drive) without reporting it,
// and reads the drives again whenever the user opens it, so an inserted disk or a new label shows.
#pragma once

#include <QComboBox>
#include <functional>
#include <vector>

#include "engine/user_dialogs.h"
#include "platform/file_system.h"

namespace vellorin::ui {

class DriveList : public QComboBox {
    Q_OBJECT
public:
    DriveList(platform::FileSystem& files, QWidget* parent = nullptr);
    // `dialogs` shows an error that the change handler lets escape from a user's choice.
    DriveList(platform::FileSystem& files, UserDialogs& dialogs, QWidget* parent = nullptr);

    // Where an error escaping the change handler during a user's choice is shown (a critical
    // box). Without it the real message boxes are used.
    void setUserDialogs(UserDialogs& dialogs);

    // The current drive text, e.g. "c:" or "c: [LABEL]"; empty when the prefix has no drive.
    QString drive() const;

    // Selects the drive named by the first character of `text`. Throws RuntimeError 68.
    void setDrive(const QString& text);

    // Reads the drives again (a disk inserted, a label changed), keeping the current one.
    void refresh();

    // Runs after every change of the drive, by the user or by code. Exceptions it throws pass to
    // whoever made the change (the code that called setDrive, or the event guard for a user).
    void setChangeHandler(std::function<void()> handler);

    void showPopup() override;

private:
    void fill(const std::vector<platform::DriveInfo>& drives, char current);
    void userPicked(int index);

    platform::FileSystem& files_;
    UserDialogs* dialogs_ = nullptr;
    std::function<void()> handler_;
    char letter_ = 0;  // the current drive's letter, 0 while the list is empty
    bool filling_ = false;
};

}  // namespace vellorin::ui
