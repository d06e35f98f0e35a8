// The drive list on a real prefix: its texts, selecting by first character, refusing drives that
// are not there or not ready, and the change reports for code and for a user's choice.
#include "ui/drive_list.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>
#include <string>
#include <vector>

#include "list_control_fixture.h"

namespace vellorin::ui {
namespace {

using testing::chooseComboItem;
using testing::itemTexts;

class DriveListTest : public testing::ListControlTest<DriveList> {
protected:
    DriveListTest() {
        prefix.addDrive('d', "DATA");
        prefix.addEmptyDrive('a');
    }

    QString current(const DriveList& drives) const override { return drives.drive(); }
    void assign(DriveList& drives, const QString& text) override { drives.setDrive(text); }
    void prepare(DriveList& drives) override { drives.setObjectName("Drive1"); }
};

TEST_F(DriveListTest, ListsEveryDriveWithItsLabelAndStartsOnDriveC) {
    EXPECT_EQ(itemTexts(list()), QStringList({"a:", "c:", "d: [DATA]"}));
    EXPECT_EQ(list().drive(), "c:");
    EXPECT_TRUE(changes.empty());
}

TEST_F(DriveListTest, SetDriveTakesTheFirstCharacterOfAnyText) {
    const std::vector<std::pair<QString, std::string>> cases = {
        {"d:\\", "d: [DATA]"},       {"C:\\Program Files\\Icq", "c:"},
        {"D: [OTHER]", "d: [DATA]"}, {"c", "c:"},
        {"dX", "d: [DATA]"},
    };
    for (const auto& [text, expected] : cases) {
        list().setDrive(text);
        EXPECT_EQ(list().drive().toStdString(), expected) << text.toStdString();
    }
    EXPECT_EQ(changes,
              (std::vector<std::string>{"d: [DATA]", "c:", "d: [DATA]", "c:", "d: [DATA]"}));
}

TEST_F(DriveListTest, MissingOrNotReadyDrivesFailWith68AndChangeNothing) {
    list().setDrive("d:");
    changes.clear();
    for (const char* text : {"a:", "A:\\", "q:", "", "1:", "\\\\server"}) {
        EXPECT_EQ(errorOf(text), platform::err::kDeviceUnavailable) << text;
        EXPECT_EQ(list().drive(), "d: [DATA]");
    }
    EXPECT_TRUE(changes.empty());
}

TEST_F(DriveListTest, SameDriveAgainReportsNothing) {
    list().setDrive("c:\\windows");
    list().setDrive("C:");
    EXPECT_TRUE(changes.empty());
}

TEST_F(DriveListTest, InsertedDiskIsReadyForCodeAndShowsItsLabel) {
    EXPECT_EQ(errorOf("a:"), platform::err::kDeviceUnavailable);
    prefix.insertDisk('a');
    prefix.writeFile(prefix.root() / "drive_a" / ".windows-label", "BACKUP\n");
    list().setDrive("a:\\");
    EXPECT_EQ(list().drive(), "a: [BACKUP]");
    EXPECT_EQ(changes, std::vector<std::string>{"a: [BACKUP]"});
}

// Change reports are nested: a handler that moves the list again runs inside the first call,
// and its own report comes before the outer call returns.
TEST_F(DriveListTest, HandlerSettingTheDriveAgainRunsNested) {
    int depth = 0;
    onChange = [&] {
        ++depth;
        if (list().drive() == "d: [DATA]")
            list().setDrive("c:");
        --depth;
    };
    list().setDrive("d:");
    EXPECT_EQ(changes, (std::vector<std::string>{"d: [DATA]", "c:"}));
    EXPECT_EQ(list().drive(), "c:");
    EXPECT_EQ(depth, 0);
}

TEST_F(DriveListTest, HandlerErrorsReachTheCodeThatSetTheDrive) {
    onChange = [] { throw platform::RuntimeError(platform::err::kPathNotFound); };
    EXPECT_THROW(list().setDrive("d:"), platform::RuntimeError);
    EXPECT_EQ(list().drive(), "d: [DATA]");
}

TEST_F(DriveListTest, UserMayChooseAnEmptyFloppyDrive) {
    chooseComboItem(list(), "a:");
    EXPECT_EQ(list().drive(), "a:");
    EXPECT_EQ(changes, std::vector<std::string>{"a:"});
    EXPECT_TRUE(dialogs.boxes.empty());
}

// As the ICQ side refuses a floppy drive: the handler of the user's choice puts the list back
// on drive C while the combo box is still busy with the choice.
TEST_F(DriveListTest, HandlerOfAUsersChoiceMayMoveTheListAgain) {
    onChange = [&] {
        if (list().drive() == "a:")
            list().setDrive("c:\\");
    };
    chooseComboItem(list(), "a:");
    EXPECT_EQ(changes, (std::vector<std::string>{"a:", "c:"}));
    EXPECT_EQ(list().drive(), "c:");
    EXPECT_EQ(list().currentIndex(), 1);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(DriveListTest, UserChoosingTheSameDriveReportsNothing) {
    chooseComboItem(list(), "c:");
    EXPECT_TRUE(changes.empty());
}

TEST_F(DriveListTest, OpeningTheListReadsTheDrivesAgain) {
    list();
    prefix.addDrive('e', "NEW");
    chooseComboItem(list(), "e: [NEW]");
    EXPECT_EQ(changes, std::vector<std::string>{"e: [NEW]"});
}

// An error that the handler lets escape from a user's choice stops at the list: a critical box
// with its description, and the choice stands.
TEST_F(DriveListTest, HandlerErrorOnAUsersChoiceIsShownAndGoesNoFurther) {
    onChange = [] { throw platform::RuntimeError(platform::err::kDeviceUnavailable); };
    chooseComboItem(list(), "a:");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Device unavailable");
    EXPECT_EQ(dialogs.boxes[0].icon, MessageIcon::Critical);
    EXPECT_EQ(dialogs.boxes[0].title, kApplicationTitle);
    EXPECT_EQ(list().drive(), "a:");
}

TEST_F(DriveListTest, TypingALetterChoosesThatDrive) {
    testing::pressKey(list(), Qt::Key_D);
    EXPECT_EQ(list().drive(), "d: [DATA]");
    EXPECT_EQ(changes, std::vector<std::string>{"d: [DATA]"});
}

}  // namespace
}  // namespace vellorin::ui
