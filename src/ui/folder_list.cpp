/*
 * Keeps the current path and the visible rows in step. The constructor, setPath and refresh all go
 * through moveTo, which reads the sub-folders, stores the path and lets showTree rebuild the rows.
 * setPath alone also resolves the text it is given and calls the change handler. Each row carries
 * its full path and depth as item data: the delegate turns the depth into an indent, and a
 * double-click hands the path back to setPath.
 */
#include "ui/folder_list.h"

#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cctype>

#include "platform/windows_path.h"
#include "ui/event_guard.h"

namespace vellorin::ui {

namespace {

// Draws each entry indented by its depth, so the list reads as a tree.
class IndentingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Widens the entry by its indent, 36 pixels at depth 3, so that the shifted text still has its
    // full width.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += indentFor(index);
        return size;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only the left edge moves; the right edge stays where the view put it.
        option->rect.adjust(indentFor(index), 0, 0, 0);
    }

private:
    static int indentFor(const QModelIndex& index) {
        constexpr int kPixelsPerLevel = 12;
        return index.data(FolderList::kDepthRole).toInt() * kPixelsPerLevel;
    }
};

// "c:" or "c: [LABEL]": a drive list's text rather than a path.
bool isDriveText(const std::string& text) {
    // The size test comes first, so both characters exist. The cast is needed because isalpha is
    // undefined for negative char values.
    if (text.size() < 2 || !std::isalpha(static_cast<unsigned char>(text[0])) || text[1] != ':')
        return false;
    if (text.size() == 2)
        return true;
    // The shortest text accepted here is "c: []", five characters with an empty label.
    return text.size() >= 5 && text.compare(2, 2, " [") == 0 && text.back() == ']';
}

// The folder `text` names, in normal form; a drive text names that drive's current folder,
// which is always its root.
std::string targetFolder(const std::string& text) {
    if (isDriveText(text))
        return std::string{text[0], ':', '\\'};
    return platform::normalizeWindowsPath(text);
}

// Needs a folder in normal form: "c:\a\b" gives "a" and "b", and the root "c:\" gives nothing.
std::vector<std::string> componentsOf(const std::string& folder) {
    std::vector<std::string> components;
    std::string::size_type start = 3;  // after "X:\"
    while (start < folder.size()) {
        std::string::size_type end = folder.find('\\', start);
        if (end == std::string::npos)
            end = folder.size();
        components.push_back(folder.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

std::string childPath(const std::string& folder, const std::string& name) {
    // A folder of three characters is a drive root, which already ends in a backslash.
    return folder.size() == 3 ? folder + name : folder + '\\' + name;
}

}  // namespace

FolderList::FolderList(platform::FileSystem& files, QWidget* parent)
    : QListWidget(parent),
      files_(files),
      openIcon_(style()->standardIcon(QStyle::SP_DirOpenIcon)),
      closedIcon_(style()->standardIcon(QStyle::SP_DirClosedIcon)) {
    // The view does not take ownership of a delegate; having the list as its parent frees it.
    setItemDelegate(new IndentingDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double-click moves, as on the original platform; Enter is left to the window's default
    // button.
    connect(this, &QAbstractItemView::doubleClicked, this, &FolderList::userDoubleClicked);

    const std::vector<platform::DriveInfo> drives = files_.drives();
    auto start = std::find_if(drives.begin(), drives.end(), [](const platform::DriveInfo& d) {
        return d.letter == 'c' && d.ready;
    });
    if (start == drives.end())
        start = std::find_if(drives.begin(), drives.end(),
                             [](const platform::DriveInfo& d) { return d.ready; });
    if (start == drives.end())
        return;
    try {
        moveTo(std::string{start->letter, ':', '\\'});
    } catch (const std::exception&) {
        // An unreadable root leaves the list empty until a path is set.
    }
}

FolderList::FolderList(platform::FileSystem& files, UserDialogs& dialogs, QWidget* parent)
    : FolderList(files, parent) {
    dialogs_ = &dialogs;
}

void FolderList::setUserDialogs(UserDialogs& dialogs) {
    dialogs_ = &dialogs;
}

QString FolderList::path() const {
    return QString::fromStdString(path_);
}

void FolderList::setPath(const QString& path) {
    const std::string folder = files_.existingFolder(targetFolder(path.toStdString()));
    // Compared before moveTo overwrites path_. The comparison is case-sensitive.
    const bool changed = folder != path_;
    moveTo(folder);
    // Called last, so the handler sees the new path and rows. If it throws, the move stands.
    if (changed && handler_)
        handler_();
}

void FolderList::refresh() {
    // The path is empty while no folder has been shown yet.
    if (!path_.empty())
        moveTo(path_);
}

void FolderList::setChangeHandler(std::function<void()> handler) {
    handler_ = std::move(handler);
}

// Everything that can fail is read before anything is shown, so a failure changes nothing.
void FolderList::moveTo(const std::string& folder) {
    // From refresh, `folder` is path_ itself, so the assignment below is then a harmless
    // self-assignment.
    std::vector<std::string> subfolders = files_.subfolders(folder);
    path_ = folder;
    showTree(subfolders);
}

// For "c:\a\b" with a sub-folder "x" the rows are "c:\", "a", "b" and "x" at depths 0 to 3, the
// first three with the open icon.
void FolderList::showTree(const std::vector<std::string>& subfolders) {
    clear();
    std::string ancestor = path_.substr(0, 3);
    addEntry(QString::fromStdString(ancestor), ancestor, 0, true);
    int depth = 0;
    for (const std::string& component : componentsOf(path_)) {
        ancestor = childPath(ancestor, component);
        addEntry(QString::fromStdString(component), ancestor, ++depth, true);
    }
    // Done before the sub-folders are added, while the last row is still the current folder.
    setCurrentRow(count() - 1);
    for (const std::string& name : subfolders)
        addEntry(QString::fromStdString(name), childPath(path_, name), depth + 1, false);
}

void FolderList::addEntry(const QString& text, const std::string& path, int depth, bool open) {
    // Given the list as parent, the item appends itself and is owned by the list, so clear()
    // deletes it.
    auto* item = new QListWidgetItem(open ? openIcon_ : closedIcon_, text, this);
    item->setData(kPathRole, QString::fromStdString(path));
    item->setData(kDepthRole, depth);
}

void FolderList::userDoubleClicked(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // Copied out first, because the move clears the rows that the index refers to.
    const QString target = index.data(kPathRole).toString();
    runGuarded(dialogs_, [this, &target] { setPath(target); });
}

}  // namespace vellorin::ui
