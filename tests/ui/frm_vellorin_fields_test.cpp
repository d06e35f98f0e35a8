// The path fields under the folder lists and the status lines over their buttons, as a user sees
// and uses them: a long path shows its drive, and a button under a status line takes the clicks.
#include <QTest>
#include <QWindow>

#include "frm_vellorin_fixture.h"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;

class MainWindowFieldsTest : public MainWindowTest {
public:
    void SetUp() override {
        installIcq();
        dataDrive = prefix.addDrive('d');
    }
    fs::path dataDrive;
};

TEST_F(MainWindowFieldsTest, PathFieldsShowTheStartOfALongPathAndTheWholeOfItOnHovering) {
    const std::string deep = "Очень длинное имя папки\\Папка с очень длинным именем";
    fs::create_directories(dataDrive / "Очень длинное имя папки" / "Папка с очень длинным именем");
    open();
    enterBackupPage();
    pickDrive(kBackupDrives, 'd');
    dir(kBackupFolders).setPath(QString::fromStdString("d:\\" + deep));

    for (const char* name : {kIcqPathText, kBackupPathText}) {
        SCOPED_TRACE(name);
        QLineEdit& field = text(name);
        EXPECT_EQ(field.toolTip(), field.text());
        EXPECT_EQ(field.cursorPosition(), 0);
        // The first letter, the drive, stands at the field's left edge.
        EXPECT_LE(field.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 4);
    }
    EXPECT_EQ(textOf(kBackupPathText), "d:\\" + deep);
    EXPECT_GT(text(kBackupPathText).fontMetrics().horizontalAdvance(text(kBackupPathText).text()),
              text(kBackupPathText).width())
        << "the path is not long enough to show the point";
}

// On the restore page Text4 lies over the New folder button, as the design places both; once a
// drive change has enabled the button, a click anywhere on its face opens the dialog.
TEST_F(MainWindowFieldsTest, TheNewFolderButtonTakesClicksUnderTheStatusLine) {
    prefix.writeFile(dataDrive / "Vellorin.txt", "Vellorin back up\r\n");  // Text4 shows
    open();
    enterRestorePage();
    pickDrive(kBackupDrives, 'd');
    QPushButton& newFolder = button(kNewFolderButton);
    ASSERT_TRUE(newFolder.isEnabled());
    QWidget& status = find<QWidget>(kBackupStatusText);
    ASSERT_TRUE(status.isVisible());

    const QPoint middle = newFolder.rect().center();
    ASSERT_TRUE(status.geometry().contains(newFolder.mapToParent(middle)))
        << "the status line no longer lies over the button";
    seam.onModal([](QDialog& dialog) { dialog.reject(); });
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      newFolder.mapTo(window.get(), middle));
    EXPECT_EQ(seam.modals, std::vector<std::string>{"frmNewFolder"});
}

}  // namespace
}  // namespace vellorin::testing
