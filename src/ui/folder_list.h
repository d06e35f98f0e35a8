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
#pragma once

#include <QListWidget>
#include <functional>

#include "platform/file_system.h"

namespace vellorin::ui {

class FolderList : public QListWidget {
    Q_OBJECT
public:
    FolderList(platform::FileSystem& files, QWidget* parent = nullptr);

    QString path() const;

    // Throws RuntimeError 52, 68 or 76.
    void setPath(const QString& path);

    // Runs after every change of the path, by the user or by code.
    void setChangeHandler(std::function<void()> handler);
};

}  // namespace vellorin::ui
