// The folder list on a real prefix: the tree it shows, the path's normal form, its errors, the
// user's double-click and the change reports.
#include "ui/folder_list.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "list_control_fixture.h"

namespace vellorin::ui {
namespace {

namespace fs = std::filesystem;
using testing::doubleClickItem;
using testing::itemTexts;

// Runs the shared list-control tests' machinery on a FolderList: current and assign stand for the
// path, and prepare names and sizes the list. The constructor lays out the prefix that the
// expected trees below are written against, so a folder added here changes those lists as well.
class FolderListTest : public testing::ListControlTest<FolderList> {
protected:
    FolderListTest() {
        // create_directories makes missing parents too, so Program Files and Icq need no entries
        // of their own. Icq/.cache is the hidden folder that the trees must leave out.
        for (const char* folder :
             {"Program Files/Icq/Db", "Program Files/Icq/Bookmark", "Program Files/Icq/uin",
              "Program Files/Icq/.cache", "windows", "Games"})
            fs::create_directories(prefix.driveC() / folder);
        // A plain file among the folders: it must stay out of the tree, and setting it as the path
        // must fail with kPathNotFound.
        prefix.writeFile(prefix.driveC() / "Program Files/Icq/Icq.exe");
        fs::create_directories(prefix.addDrive('d', "DATA") / "Backups");
        // A drive without a disk, which refuses "a:" with kDeviceUnavailable until a test calls
        // insertDisk.
        prefix.addEmptyDrive('a');
    }

    QString current(const FolderList& folders) const override { return folders.path(); }
    void assign(FolderList& folders, const QString& path) override { folders.setPath(path); }
    void prepare(FolderList& folders) override {
        folders.setObjectName("Dir1");
        folders.resize(200, 400);
    }

    // Each entry as its depth in dots and its text: ". Program Files".
    QStringList tree() {
        QStringList lines;
        for (int row = 0; row < list().count(); ++row) {
            const QListWidgetItem* item = list().item(row);
            // QString(n, '.') gives n dots, so depth 2 with the text "Icq" becomes "..Icq", and
            // the root at depth 0 has none.
            lines << QString(item->data(FolderList::kDepthRole).toInt(), '.') + item->text();
        }
        return lines;
    }
};

TEST_F(FolderListTest, StartsOnTheRootOfDriveCWithItsFoldersSortedAndHiddenOnesLeftOut) {
    EXPECT_EQ(list().path(), "c:\\");
    EXPECT_EQ(tree(), QStringList({"c:\\", ".Games", ".Program Files", ".windows"}));
    EXPECT_EQ(list().currentRow(), 0);
    // The starting folder is not a change, so nothing may be reported for it.
    EXPECT_TRUE(changes.empty());
}

// The siblings of an ancestor are left out: Games and windows do not appear beside Program Files
// once the path lies below it.
TEST_F(FolderListTest, ShowsEveryAncestorThenTheCurrentFoldersSubfolders) {
    list().setPath("C:\\Program Files\\Icq");
    EXPECT_EQ(tree(),
              QStringList({"C:\\", ".Program Files", "..Icq", "...Bookmark", "...Db", "...uin"}));
    EXPECT_EQ(list().currentItem()->text(), "Icq");
    EXPECT_EQ(list().item(0)->data(FolderList::kPathRole).toString(), "C:\\");
    EXPECT_EQ(list().item(1)->data(FolderList::kPathRole).toString(), "C:\\Program Files");
    // Row 4 is Db: the root, Program Files, Icq and Bookmark take rows 0 to 3. The text holds only
    // the last name, while kPathRole carries the whole path.
    EXPECT_EQ(list().item(4)->data(FolderList::kPathRole).toString(), "C:\\Program Files\\Icq\\Db");
}

TEST_F(FolderListTest, PathIsNormalisedAndKeepsTheDriveLettersCase) {
    // The cases run on one list, one after another. The second moves from "c:\" to "C:\", the same
    // folder, and still has to take over the new letter case. In the fourth, the doubled backslash
    // and "." vanish and ".." takes Db away again, leaving Icq. A ".." at the root stays at the
    // root.
    const std::vector<std::pair<QString, std::string>> cases = {
        {"c:\\", "c:\\"},
        {"C:\\", "C:\\"},
        {"C:\\Program Files\\Icq\\", "C:\\Program Files\\Icq"},
        {"c:\\\\Program Files\\.\\Icq\\Db\\..", "c:\\Program Files\\Icq"},
        {"C:/Program Files/Icq", "C:\\Program Files\\Icq"},
        {"c:\\..\\..", "c:\\"},
        {"d:\\Backups", "d:\\Backups"},
    };
    for (const auto& [given, expected] : cases) {
        list().setPath(given);
        EXPECT_EQ(list().path().toStdString(), expected) << given.toStdString();
    }
}

// A bare drive means its root, not the folder last shown there: the list leaves C:\Program Files
// for drive d, and "c:" then gives "c:\". A label after the letter, as in "d: [DATA]", is ignored.
TEST_F(FolderListTest, DriveTextMovesToThatDrivesRoot) {
    list().setPath("C:\\Program Files");
    for (const auto& [text, expected] : std::vector<std::pair<QString, std::string>>{
             {"d: [DATA]", "d:\\"}, {"c:", "c:\\"}, {"D:", "D:\\"}}) {
        list().setPath(text);
        EXPECT_EQ(list().path().toStdString(), expected) << text.toStdString();
    }
    EXPECT_EQ(tree(), QStringList({"D:\\", ".Backups"}));
}

TEST_F(FolderListTest, FailuresChangeNothing) {
    list().setPath("C:\\Program Files\\Icq");
    // Moving to the starting folder was itself reported, so the record is emptied before the
    // failures are tried.
    changes.clear();
    const std::vector<std::pair<QString, int>> cases = {
        {"C:\\Program Files\\Gone", platform::err::kPathNotFound},
        {"C:\\Program Files\\Icq\\Icq.exe", platform::err::kPathNotFound},
        {"a:\\", platform::err::kDeviceUnavailable},
        {"a:", platform::err::kDeviceUnavailable},
        {"q:\\", platform::err::kDeviceUnavailable},
        {"C:\\Program Files\\Ic?q", platform::err::kBadFileName},
        {"C:\\a<b", platform::err::kBadFileName},
    };
    const QStringList before = tree();
    for (const auto& [path, number] : cases) {
        EXPECT_EQ(errorOf(path), number) << path.toStdString();
        EXPECT_EQ(list().path(), "C:\\Program Files\\Icq");
    }
    EXPECT_EQ(tree(), before);
    EXPECT_TRUE(changes.empty());
}

// The second and third paths normalise to the current one, so the comparison has to use the normal
// form, not the text given.
TEST_F(FolderListTest, SamePathAgainReportsNothing) {
    list().setPath("C:\\Program Files");
    list().setPath("C:\\Program Files\\");
    list().setPath("C:\\Program Files\\Icq\\..");
    EXPECT_EQ(changes, std::vector<std::string>{"C:\\Program Files"});
}

TEST_F(FolderListTest, InsertedFloppyDiskCanBeEntered) {
    prefix.insertDisk('a');
    list().setPath("a:");
    EXPECT_EQ(list().path(), "a:\\");
}

TEST_F(FolderListTest, HandlerMovingTheListAgainRunsNestedAndItsErrorsReachTheCaller) {
    onChange = [&] {
        if (list().path() == "c:\\windows")
            list().setPath("c:\\Games");
    };
    list().setPath("c:\\windows");
    // The nested setPath finishes before the outer one returns, yet the outer move is recorded
    // first. The handler is entered again for Games, where its condition is false, which ends the
    // nesting.
    EXPECT_EQ(changes, (std::vector<std::string>{"c:\\windows", "c:\\Games"}));

    onChange = [] { throw platform::RuntimeError(platform::err::kPermissionDenied); };
    EXPECT_THROW(list().setPath("c:\\"), platform::RuntimeError);
    // The handler runs after the move is made, so its error leaves setPath with the new path in
    // place; the move is not undone.
    EXPECT_EQ(list().path(), "c:\\");
}

TEST_F(FolderListTest, DoubleClickMovesDownAndUpTheTree) {
    list();
    doubleClickItem(list(), "Program Files");
    EXPECT_EQ(list().path(), "c:\\Program Files");
    doubleClickItem(list(), "Icq");
    EXPECT_EQ(list().path(), "c:\\Program Files\\Icq");
    doubleClickItem(list(), "c:\\");
    EXPECT_EQ(list().path(), "c:\\");
    EXPECT_EQ(changes,
              (std::vector<std::string>{"c:\\Program Files", "c:\\Program Files\\Icq", "c:\\"}));
    // A double-click on the folder already shown is no change, so the count stays at 3.
    doubleClickItem(list(), "c:\\");
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(FolderListTest, HandlerOfADoubleClickMayMoveTheListAgain) {
    onChange = [&] {
        if (list().path() == "c:\\Games")
            list().setPath("c:\\windows");
    };
    doubleClickItem(list(), "Games");
    EXPECT_EQ(changes, (std::vector<std::string>{"c:\\Games", "c:\\windows"}));
    // The tree belongs to the handler's move, not to the double-clicked folder: windows has no
    // subfolders and its siblings are left out, which leaves two rows.
    EXPECT_EQ(tree(), QStringList({"c:\\", ".windows"}));
}

// A folder removed behind the list's back: the double-click fails with 76, shown in a critical
// box at the list, and the list stays where it was.
TEST_F(FolderListTest, DoubleClickOnAVanishedFolderShowsTheErrorAndStays) {
    // The list has to read the drive while Games still exists, otherwise there would be no row to
    // double-click.
    list();
    fs::remove_all(prefix.driveC() / "Games");
    doubleClickItem(list(), "Games");
    // Unlike setPath, which throws to its caller, a double-click turns the error into a box.
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Path not found");
    EXPECT_EQ(dialogs.boxes[0].icon, MessageIcon::Critical);
    EXPECT_EQ(list().path(), "c:\\");
    EXPECT_TRUE(changes.empty());
}

TEST_F(FolderListTest, RefreshShowsAFolderCreatedMeanwhile) {
    // Fills the list before Backup is created, so that only refresh can bring the new folder in.
    list();
    fs::create_directories(prefix.driveC() / "Backup");
    list().refresh();
    EXPECT_EQ(tree(), QStringList({"c:\\", ".Backup", ".Games", ".Program Files", ".windows"}));
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace vellorin::ui
