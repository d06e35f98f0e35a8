// The new-folder dialog against a real folder list and path field standing in for the main
// window's backup side, on a temporary prefix.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "auxiliary_test_support.h"
#include "engine/file_methods.h"
#include "ui/elided_label.h"
#include "ui/folder_list.h"
#include "ui/frm_new_folder.h"
#include "ui/user_interface.h"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;

// The main window's backup side: Dir2 and the path field Text2 that its change handling keeps
// equal to Dir2's path.
struct BackupSide {
    explicit BackupSide(platform::FileSystem& files) : Dir2(files, &window), Text2(&window) {
        Dir2.setChangeHandler([this] {
            ++changes;
            Text2.setText(Dir2.path());
        });
    }
    QWidget window;
    ui::FolderList Dir2;
    QLineEdit Text2;
    int changes = 0;
};

class NewFolderTest : public AuxiliaryWindowTest {
protected:
    NewFolderTest() {
        driveD = temp.addDrive('d');
        driveO = temp.addDrive('o');
        fs::create_directories(driveD / "Data" / "Old");
        temp.writeFile(driveD / "Data" / "Old" / "keep.txt", "kept");
    }

    // Opens the dialog as the main window does and lets `user` act in it.
    int open(std::function<void(QDialog&)> user) {
        ui.onModal(std::move(user));
        ui::frmNewFolder dialog(context, fileMethods, side.Dir2, side.Text2, &side.window);
        return ui.execModal(dialog);
    }

    static void typeAndPressEnter(QDialog& dialog, const QString& name) {
        auto& text = findWidget<QLineEdit>(dialog, "Text2");
        text.setFocus();
        QTest::keyClicks(&text, name);
        QTest::keyClick(&text, Qt::Key_Return);
    }

    fs::path driveD, driveO;
    FileMethods fileMethods{files, ui};
    BackupSide side{files};
};

struct CreateCase {
    const char* start;
    const char* name;
    const char* dir2;      // the backup side's folder afterwards
    const char* text2;     // the main window's path field afterwards: the path as composed
    const char* hostPath;  // the folder that must exist, relative to the prefix
};

TEST_F(NewFolderTest, CreatesTheFolderAndMovesTheBackupSideIntoIt) {
    const CreateCase cases[] = {
        {"C:\\", "Backup", "C:\\Backup", "C:\\Backup", "drive_c/Backup"},
        {"c:\\", "Lower", "c:\\Lower", "c:\\Lower", "drive_c/Lower"},
        {"D:\\Data", "Backup", "D:\\Data\\Backup", "D:\\Data\\Backup", "drive_d/Data/Backup"},
        // A root after N is not a root to the join rule: the backslash is doubled.
        {"O:\\", "Backup", "O:\\Backup", "O:\\\\Backup", "drive_o/Backup"},
        {"D:\\Data", "New\\Sub", "D:\\Data\\New\\Sub", "D:\\Data\\New\\Sub",
         "drive_d/Data/New/Sub"},
        // Trailing blanks and full stops are dropped from each level, as Windows drops them.
        {"D:\\Data", "Trail. . ", "D:\\Data\\Trail", "D:\\Data\\Trail", "drive_d/Data/Trail"},
        {"D:\\Data", " Lead.er .\\Sub..", "D:\\Data\\ Lead.er\\Sub", "D:\\Data\\ Lead.er\\Sub",
         "drive_d/Data/ Lead.er/Sub"},
        // An existing folder: nothing created, nothing said, the side moves there.
        {"D:\\Data", "Old", "D:\\Data\\Old", "D:\\Data\\Old", "drive_d/Data/Old"},
    };
    for (const CreateCase& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.name);
        side.Dir2.setPath(c.start);
        QString shownFolder;
        const int result = open([&](QDialog& dialog) {
            shownFolder = findWidget<QLabel>(dialog, "Label2").text();
            typeAndPressEnter(dialog, c.name);
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(shownFolder, QString(c.start));
        EXPECT_EQ(side.Dir2.path(), QString(c.dir2));
        EXPECT_EQ(side.Text2.text(), QString(c.text2));
        EXPECT_TRUE(fs::is_directory(temp.root() / c.hostPath));
        EXPECT_TRUE(ui.boxes.empty());
    }
    EXPECT_EQ(temp.readFile(driveD / "Data" / "Old" / "keep.txt"), "kept");

    // The next opening shows the folder made last.
    QString shownFolder;
    open([&](QDialog& dialog) { shownFolder = findWidget<QLabel>(dialog, "Label2").text(); });
    EXPECT_EQ(shownFolder, "D:\\Data\\Old");
}

TEST_F(NewFolderTest, ShowsItsCaptionsAndLayout) {
    open([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Create new folder");
        EXPECT_EQ(findWidget<QLabel>(dialog, "Label1").text(), "Current folder:");
        EXPECT_EQ(findWidget<QLabel>(dialog, "Label3").text(), "Enter new folder name:");
        EXPECT_EQ(findWidget<QPushButton>(dialog, "Command1").text(), "&OK");
        EXPECT_TRUE(findWidget<QPushButton>(dialog, "Command1").isDefault());
        EXPECT_EQ(findWidget<QPushButton>(dialog, "Command2").text(), "&Cancel");
        EXPECT_TRUE(findWidget<QLineEdit>(dialog, "Text2").text().isEmpty());
        EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(dialog.size(), ui::twipSize(dialog, 4815, 2175));
        expectLaidOut(dialog, {{"Label1", 240, 240},
                               {"Label2", 240, 480, 4320, 195},
                               {"Label3", 240, 1140},
                               {"Text2", 240, 1560, 3100, 285},
                               {"Command2", 3480, 1140, 1095, 320},
                               {"Command1", 3480, 1560, 1095, 320}});
    });
}

TEST_F(NewFolderTest, EmptyNameIsRefusedAndCancelOrCloseBoxChangeNothing) {
    const std::function<void(QDialog&)> closers[] = {
        [](QDialog& dialog) { findWidget<QPushButton>(dialog, "Command2").click(); },
        [](QDialog& dialog) { dialog.close(); },
    };
    side.Dir2.setPath("D:\\Data");
    side.changes = 0;
    for (const auto& closeDialog : closers) {
        ui.boxes.clear();
        const int result = open([&](QDialog& dialog) {
            findWidget<QPushButton>(dialog, "Command1").click();
            ASSERT_EQ(ui.boxes.size(), 1u);
            EXPECT_EQ(ui.boxes[0],
                      (MessageBox{"You haven't entered a new folder name.\r\rYou must enter a "
                                  "name or click \"Cancel\".",
                                  MessageIcon::Exclamation}));
            EXPECT_TRUE(dialog.isVisible());
            // Esc is bound to nothing.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            EXPECT_TRUE(dialog.isVisible());
            QTest::keyClicks(&findWidget<QLineEdit>(dialog, "Text2"), "Unused");
            closeDialog(dialog);
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(side.Dir2.path(), "D:\\Data");
        EXPECT_EQ(side.Text2.text(), "D:\\Data");
        EXPECT_EQ(side.changes, 0);
        EXPECT_FALSE(fs::exists(driveD / "Data" / "Unused"));
    }
}

TEST_F(NewFolderTest, NameThatCannotBecomeAFolderKeepsTheDialogOpenForAnother) {
    side.Dir2.setPath("C:\\");
    side.changes = 0;
    const std::string tooLong(300, 'x');
    const int result = open([&](QDialog& dialog) {
        // A name of only blanks or full stops, at any level, is no name to Windows.
        for (const QString& name :
             {QString("bad?name"), QString::fromStdString(tooLong), QString("   "), QString(".."),
              QString(". ."), QString("Made\\  ")}) {
            SCOPED_TRACE(name.left(20).toStdString());
            ui.boxes.clear();
            findWidget<QLineEdit>(dialog, "Text2").setText(name);
            findWidget<QPushButton>(dialog, "Command1").click();
            ASSERT_EQ(ui.boxes.size(), 1u);
            EXPECT_EQ(ui.boxes[0].icon, MessageIcon::Critical);
            EXPECT_EQ(ui.boxes[0].title, kApplicationTitle);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(side.Dir2.path(), "C:\\");
            EXPECT_EQ(side.Text2.text(), "C:\\");
            EXPECT_EQ(side.changes, 0);
        }
        EXPECT_FALSE(fs::exists(temp.driveC() / "   "));
        EXPECT_FALSE(fs::exists(temp.driveC() / "Made"));
        // The levels above the bad one are made and show in the list, which stays put.
        ui.boxes.clear();
        findWidget<QLineEdit>(dialog, "Text2").setText("New\\bad?name");
        findWidget<QPushButton>(dialog, "Command1").click();
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, "Bad file name or number");
        EXPECT_EQ(side.Dir2.path(), "C:\\");
        EXPECT_FALSE(side.Dir2.findItems("New", Qt::MatchExactly).isEmpty());

        findWidget<QLineEdit>(dialog, "Text2").setText("Good");
        findWidget<QPushButton>(dialog, "Command1").click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(side.Dir2.path(), "C:\\Good");
    EXPECT_EQ(side.Text2.text(), "C:\\Good");
    EXPECT_TRUE(fs::is_directory(temp.driveC() / "Good"));
}

// A current folder too long for its label shows its drive and its last folder around an
// ellipsis, and the whole path in its tool tip; OK still works from the whole path.
TEST_F(NewFolderTest, ALongCurrentFolderShowsItsStartAndItsEnd) {
    const QString deep = QString::fromUtf8(
        "D:\\Data\\Очень длинное имя папки\\Another rather long folder name\\Последняя");
    fs::create_directories(driveD / "Data" / "Очень длинное имя папки" /
                           "Another rather long folder name" / "Последняя");
    side.Dir2.setPath(deep);
    open([&](QDialog& dialog) {
        auto& label = findWidget<ui::ElidedLabel>(dialog, "Label2");
        EXPECT_EQ(label.text(), deep);
        EXPECT_EQ(label.toolTip(), deep);
        const QString shown = label.shownText();
        EXPECT_TRUE(shown.startsWith("D:\\Data\\")) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QString::fromUtf8("Последняя"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), label.contentsRect().width());
        typeAndPressEnter(dialog, "Backup");
    });
    EXPECT_EQ(side.Dir2.path(), deep + "\\Backup");
}

// The real message boxes, counted.
class CountedBoxes : public ui::QtUserInterface {
public:
    MessageAnswer showMessage(const MessageBox& box) override {
        ++shown;
        return ui::QtUserInterface::showMessage(box);
    }
    int shown = 0;
};

// What a screen reader does with Press (AT-SPI's "Press" action).
void pressThroughAccessibility(QWidget& button) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Runs `step` once the modal window `isShown` waits for is open (checked every few ms).
void whenShown(std::function<bool()> isShown, std::function<void()> step) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout,
                     [poll, isShown = std::move(isShown), step = std::move(step)] {
                         if (!isShown())
                             return;
                         poll->deleteLater();
                         poll->stop();
                         step();
                     });
    poll->start(5);
}

QMessageBox* openBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// A screen reader presses the dialog's OK on a bad name, presses it again while the box is up
// (the reader's focus may stay in the dialog, and the press reaches it although the box blocks
// it), then presses the box's OK: the box came once and went, and the dialog waits for another
// name. Each press used to run the dialog's OK again under its own box, bringing it back.
TEST_F(NewFolderTest, ScreenReaderPressesShowTheBadNameBoxOnce) {
    CountedBoxes screen;
    ui::UiContext realBoxes{platform, screen};
    side.Dir2.setPath(QStringLiteral("D:\\Data"));
    side.window.show();
    ui::frmNewFolder dialog(realBoxes, fileMethods, side.Dir2, side.Text2, &side.window);
    auto& ok = findWidget<QPushButton>(dialog, "Command1");
    bool boxClosed = false;
    QTimer::singleShot(0, &dialog, [&] {
        findWidget<QLineEdit>(dialog, "Text2").setText(QStringLiteral("bad|name"));
        pressThroughAccessibility(ok);
        whenShown([] { return openBox() != nullptr; },
                  [&] {
                      pressThroughAccessibility(ok);
                      // The blocked OK's press would click after the press's 100 ms.
                      QTimer::singleShot(300, &dialog, [&] {
                          QMessageBox* box = openBox();
                          ASSERT_NE(box, nullptr);
                          pressThroughAccessibility(*box->button(QMessageBox::Ok));
                          whenShown([&] { return QApplication::activeModalWidget() == &dialog; },
                                    [&] {
                                        boxClosed = true;
                                        // More presses would come in this time if the box came
                                        // back.
                                        QTimer::singleShot(300, &dialog, [&] { dialog.reject(); });
                                    });
                      });
                  });
    });
    QTimer::singleShot(10000, &dialog, [&] {
        if (QWidget* box = openBox())
            box->close();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(boxClosed);
    EXPECT_EQ(screen.shown, 1);
    EXPECT_EQ(side.Dir2.path(), QStringLiteral("D:\\Data"));
}

}  // namespace
}  // namespace vellorin::testing
