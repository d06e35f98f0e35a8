// The folder list: the folder tree from the drive root down to the current path, and the current
// folder's sub-folders below it (hidden ones excluded, sorted without regard to case).
//
// Its path is a full Windows path with a trailing backslash only at a drive root; the drive
// letter keeps the case it was given, the rest is normalised (single backslashes, "." and ".."
// applied). Assigning a drive text ("c:", "c: [LABEL]") moves it to that drive's current folder,
// its root. A folder that is not there fails with RuntimeError 76, a drive that is missing or
// not ready with 68, a bad name with 52; nothing changes then. A double-click on an entry moves
// the list there. Every change is reported at once through the change handler, nested inside the
// code that caused it; nothing is reported when the path stays the same.
//
// The list starts on the root of drive C ("c:\") when that drive is ready, else on the root of
// the first ready drive, without reporting it.
#pragma once

#include <QIcon>
#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

#include "engine/user_dialogs.h"
#include "platform/file_system.h"

namespace vellorin::ui {

class FolderList : public QListWidget {
    Q_OBJECT
public:
    // Each entry carries its full Windows path (a QString) under this role, and its depth in the
    // tree (0 for the drive root) under the next one.
    static constexpr int kPathRole = Qt::UserRole;
    static constexpr int kDepthRole = Qt::UserRole + 1;

    FolderList(platform::FileSystem& files, QWidget* parent = nullptr);
    // `dialogs` shows an error from a user's double-click (the move or the change handler).
    FolderList(platform::FileSystem& files, UserDialogs& dialogs, QWidget* parent = nullptr);

    // Where an error from a user's double-click is shown (a critical box). Without it the real
    // message boxes are used.
    void setUserDialogs(UserDialogs& dialogs);

    QString path() const;

    // Throws RuntimeError 52, 68 or 76.
    void setPath(const QString& path);

    // Reads the current folder's sub-folders again (one was created); reports nothing. Throws as
    // setPath does when the current folder is gone, and then keeps the old entries.
    void refresh();

    // Runs after every change of the path, by the user or by code.
    void setChangeHandler(std::function<void()> handler);

private:
    void moveTo(const std::string& folder);
    void showTree(const std::vector<std::string>& subfolders);
    void addEntry(const QString& text, const std::string& path, int depth, bool open);
    void userDoubleClicked(const QModelIndex& index);

    platform::FileSystem& files_;
    UserDialogs* dialogs_ = nullptr;
    std::function<void()> handler_;
    std::string path_;  // UTF-8, as the file system takes it
    // Looked up once: a desktop's icon theme makes every lookup a search of its folders.
    QIcon openIcon_;
    QIcon closedIcon_;
};

}  // namespace vellorin::ui
