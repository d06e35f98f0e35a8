// The Help menu's handlers: the mode guards, the instruction windows (modeless, one of each),
// the modal windows, the four links and the texts.
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <memory>

#include "auxiliary_test_support.h"
#include "ui/help_menu.h"
#include "ui/help_texts.h"
#include "ui/twip_geometry.h"
#include "ui/windows_system_colors.h"

namespace vellorin::testing {
namespace {

// The whole box texts expected from a refused item. Each one names the opposite mode: kBackupGuard
// is expected under "&Restore now" and kRestoreGuard under "&Back up now". They are compared for
// equality, so a change of wording in the menu has to be made here as well.
constexpr const char* kBackupGuard = "How to back up ICQ is not available in the restore window.";
constexpr const char* kRestoreGuard = "How to restore ICQ is not available in the back up window.";

// Calls the menu's handlers directly, without a real menu bar. A test sets `caption`, calls a
// handler, then reads what the base fixture recorded: `ui.boxes` for message boxes, `ui.modals`
// for modal windows and `shell.opened` for links. Modeless windows are reached through the menu's
// accessors or as children of `mainWindow`.
class HelpMenuTest : public AuxiliaryWindowTest {
protected:
    HelpMenuTest() {
        mainWindow->setObjectName("frmVellorin");
        mainWindow->resize(600, 400);
        mainWindow->show();
    }

    // Closing a window leaves its deletion waiting as a DeferredDelete event, which
    // QCoreApplication::processEvents() does not deliver by itself. Sending it here, with nullptr
    // for every receiver, makes the accessors answer null before the next check.
    void deleteClosedWindows() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared before `menu`, which is built on a reference to it, so that it is made first and
    // destroyed last. A test that resets it early must not open anything through `menu`
    // afterwards.
    std::unique_ptr<QWidget> mainWindow = std::make_unique<QWidget>();
    // Neither mode's caption, so a test that leaves it alone can open both instruction windows.
    // The layout test relies on this.
    QString caption = "placeholder";
    // The callback reads the member at each call, so assigning `caption` is all it takes to switch
    // the mode.
    ui::HelpMenu menu{context, *mainWindow, [this] { return caption; }};
};

TEST_F(HelpMenuTest, ModeGuardsCompareTheCaptionExactly) {
    struct Row {
        const char* caption;
        bool backupOpens;
        bool restoreOpens;
    };
    // Only the two exact strings, ampersand included, refuse an item, and each refuses just one. A
    // near miss such as "Restore now" opens both windows.
    const Row rows[] = {
        {"placeholder", true, true},  // the start page, before a mode is chosen
        {"", true, true},
        {"&Back up now", true, false},
        {"&Restore now", false, true},
        {"&restore now", true, true},  // case counts
        {"Restore now", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        caption = row.caption;
        ui.boxes.clear();
        menu.mnuHowBackup_Click();
        menu.mnuHowRestore_Click();

        // Filled in the order of the two clicks above, backup first, because the vectors are
        // compared element by element. For "&Back up now" it holds kRestoreGuard alone; for the
        // start page it stays empty, so an unexpected box fails too.
        std::vector<MessageBox> expected;
        if (!row.backupOpens)
            expected.push_back({kBackupGuard, MessageIcon::Exclamation});
        if (!row.restoreOpens)
            expected.push_back({kRestoreGuard, MessageIcon::Exclamation});
        EXPECT_EQ(ui.boxes, expected);
        EXPECT_EQ(menu.helpBackupWindow() != nullptr, row.backupOpens);
        EXPECT_EQ(menu.helpRestoreWindow() != nullptr, row.restoreOpens);
        EXPECT_TRUE(ui.modals.empty());

        // Each row must start with no window open. A backup window left from an earlier row would
        // make the accessor non-null in the "&Restore now" row, which expects null.
        if (menu.helpBackupWindow())
            menu.helpBackupWindow()->close();
        if (menu.helpRestoreWindow())
            menu.helpRestoreWindow()->close();
        deleteClosedWindows();
    }
}

// One continuous story: each step starts from the windows and the caption the step before it left
// behind.
TEST_F(HelpMenuTest, InstructionWindowsAreSingleModelessAndStayOpenAcrossModes) {
    caption = "&Back up now";
    menu.mnuHowBackup_Click();
    QWidget* first = menu.helpBackupWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->parentWidget(), mainWindow.get());
    // A QDialog with a parent is a Qt::Dialog by default. The window is expected to be a plain
    // Qt::Window and still a child of the main window, which is what destroys it at the end of
    // this test.
    EXPECT_EQ(first->windowType(), Qt::Window);
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(first->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    // A second choice brings the open window back instead of making another.
    first->showMinimized();
    menu.mnuHowBackup_Click();
    EXPECT_EQ(menu.helpBackupWindow(), first);
    EXPECT_FALSE(first->isMinimized());
    // The accessor could return the first window even if a second had been made, so the children
    // are counted as well.
    EXPECT_EQ(mainWindow->findChildren<QDialog*>("frmHelpBackup").size(), 1);

    // Switching the main window to restore mode leaves it open; its item is now refused.
    caption = "&Restore now";
    menu.mnuHowBackup_Click();
    EXPECT_EQ(ui.texts(), std::vector<std::string>{kBackupGuard});
    EXPECT_EQ(menu.helpBackupWindow(), first);
    menu.mnuHowRestore_Click();
    ASSERT_NE(menu.helpRestoreWindow(), nullptr);
    EXPECT_TRUE(first->isVisible());

    // Closing unloads it; the next opening starts again at the top.
    auto& text = findWidget<QPlainTextEdit>(*menu.helpRestoreWindow(), "Text1");
    // Scrolled to the end first, so that the 0 read after reopening shows a fresh window and not a
    // position that never moved.
    text.verticalScrollBar()->setValue(text.verticalScrollBar()->maximum());
    findWidget<QPushButton>(*menu.helpRestoreWindow(), "Command1").click();
    deleteClosedWindows();
    EXPECT_EQ(menu.helpRestoreWindow(), nullptr);
    menu.mnuHowRestore_Click();
    ASSERT_NE(menu.helpRestoreWindow(), nullptr);
    EXPECT_EQ(
        findWidget<QPlainTextEdit>(*menu.helpRestoreWindow(), "Text1").verticalScrollBar()->value(),
        0);

    // Both close with the main window.
    QPointer<QWidget> backup = menu.helpBackupWindow();
    QPointer<QWidget> restore = menu.helpRestoreWindow();
    // Deleting the parent deletes its children at once, so no deferred events need sending here.
    // The QPointers turn null by themselves when their windows are destroyed.
    mainWindow.reset();
    EXPECT_TRUE(backup.isNull());
    EXPECT_TRUE(restore.isNull());
}

TEST_F(HelpMenuTest, SupportRequestAndAboutAreModal) {
    std::vector<bool> shownModal;
    // Queues the click that ends the next modal window, so it must be called before the handler
    // that opens it. `button` is captured by value because the queued function runs after this
    // lambda has returned.
    const auto closeWith = [&](const char* button) {
        ui.onModal([&shownModal, button](QDialog& dialog) {
            shownModal.push_back(dialog.isVisible());
            findWidget<QPushButton>(dialog, button).click();
        });
    };
    closeWith("cmdClose");
    menu.mnuHelpMe_Click();
    closeWith("cmdOK");
    menu.mnuAbout_Click();
    EXPECT_EQ(ui.modals, (std::vector<std::string>{"frmHelpMe", "frmAbout"}));
    EXPECT_EQ(shownModal, (std::vector<bool>{true, true}));
    // An empty script shows that both queued functions ran, so both windows really were opened as
    // modal ones.
    EXPECT_TRUE(ui.modalScript.empty());
    EXPECT_TRUE(mainWindow->findChildren<QDialog*>().empty());
}

TEST_F(HelpMenuTest, LinksHandTheirAddressToTheShellAndChangeNothing) {
    struct Row {
        void (ui::HelpMenu::*item)();
        const char* address;
    };
    const Row rows[] = {
        {&ui::HelpMenu::faq_Click, "http://boards.example.com/board?name=vellorin"},
        {&ui::HelpMenu::mnuHomepage_Click, "http://www.tarnwick.example.com/"},
        {&ui::HelpMenu::mnuEmail_Click, "mailto:software@tarnwick.example.com"},
        {&ui::HelpMenu::mnuGuestbook_Click, "http://guestbook.example.com/sign?book=tarnwick"},
    };
    mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow.get()));
    const std::string folder = QCoreApplication::applicationDirPath().toStdString();
    // Both passes make the same checks, so a failed opening must hand over the same call as a
    // successful one. The empty `ui.boxes` after the loops then shows that the failure is not
    // reported to the user.
    for (long answer : {42L, 2L}) {  // the shell opened it, or found no handler
        shell.openResult = answer;
        for (const Row& row : rows) {
            SCOPED_TRACE(row.address);
            // Cleared for each link, so that the size of 1 and `opened[0]` speak of this call
            // alone.
            shell.opened.clear();
            (menu.*row.item)();
            ASSERT_EQ(shell.opened.size(), 1u);
            const RecordingShell::Opened& call = shell.opened[0];
            EXPECT_EQ(call.window, mainWindow->winId());
            EXPECT_EQ(call.operation, "Open");
            EXPECT_EQ(call.file, row.address);
            EXPECT_TRUE(call.parametersNull);
            EXPECT_EQ(call.directory, folder);
            EXPECT_EQ(call.showCommand, 1);
        }
    }
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(ui.modals.empty());
    EXPECT_TRUE(shell.started.empty());
}

TEST_F(HelpMenuTest, TextWindowsCarryTheirCaptionsLayoutAndCloseButtons) {
    struct Row {
        void (ui::HelpMenu::*item)();
        const char* window;
        const char* caption;
        const char* closeButton;
        // At 96 dpi, with 15 twips to the pixel, 5895 by 3720 twips is 393 by 248 pixels.
        QSize size;  // in twips, as the rest
        QRect text, button;
        bool minimizeBox;
    };
    const Row rows[] = {
        {&ui::HelpMenu::mnuHowBackup_Click,
         "frmHelpBackup",
         "How to Back up your ICQ Contact List and Bookmarks",
         "cmdClose",
         {5895, 3720},
         {120, 0, 5655, 3015},
         {120, 3240, 5655, 375},
         true},
        {&ui::HelpMenu::mnuHowRestore_Click,
         "frmHelpRestore",
         "How to Restore your ICQ Contact List and Bookmarks",
         "Command1",
         {5895, 3720},
         {120, 120, 5655, 3015},
         {120, 3240, 5655, 375},
         true},
        {&ui::HelpMenu::mnuHelpMe_Click,
         "frmHelpMe",
         "You can help me!",
         "cmdClose",
         {4830, 3720},
         {120, 120, 4575, 3015},
         {120, 3240, 4575, 375},
         false},
    };
    const auto twips = [](const QWidget& widget, const QRect& box) {
        return ui::twipRect(widget, box.x(), box.y(), box.width(), box.height());
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        // Shows that `check` ran at all; without it, a window that never opened would pass
        // unnoticed.
        bool checked = false;
        // Run either by the modal script or by hand below. It clicks the close button itself,
        // which is also what lets a modal handler return.
        const auto check = [&](QDialog& window) {
            EXPECT_EQ(window.objectName(), row.window);
            EXPECT_EQ(window.windowTitle(), row.caption);
            auto& text = findWidget<QPlainTextEdit>(window, "Text1");
            EXPECT_TRUE(text.isReadOnly());
            EXPECT_EQ(text.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            EXPECT_TRUE(text.textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
            EXPECT_EQ(text.palette().color(QPalette::Base), ui::systemColor(ui::SystemColor::Menu));
            EXPECT_EQ(window.size(), ui::twipSize(window, row.size.width(), row.size.height()));
            EXPECT_EQ(text.geometry(), twips(window, row.text));
            EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint), row.minimizeBox);
            EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            auto& close = findWidget<QPushButton>(window, row.closeButton);
            EXPECT_EQ(close.geometry(), twips(window, row.button));
            EXPECT_EQ(close.text(), "Close");
            close.click();
            EXPECT_FALSE(window.isVisible());
            checked = true;
        };
        // Queued before it is known whether the item opens a modal window. A modal one uses the
        // entry up; a modeless one leaves it in `modalScript`, which is how the two are told
        // apart.
        ui.onModal(check);
        (menu.*row.item)();
        if (!ui.modalScript.empty()) {  // a modeless window: check it as it stands
            // The unused entry refers to this row's `checked`, so it must not survive into the
            // next row, where a modal window would run it.
            ui.modalScript.clear();
            QWidget* open = mainWindow->findChild<QWidget*>(row.window);
            ASSERT_NE(open, nullptr);
            check(*qobject_cast<QDialog*>(open));
        }
        EXPECT_TRUE(checked);
    }
}

// The instructions are read with the keys and copied as in any read-only text: the keys scroll
// them, and what the mouse or Ctrl+A selects Ctrl+C copies.
TEST_F(HelpMenuTest, TextWindowsScrollWithTheKeysAndCopyWhatIsSelected) {
    caption = "&Back up now";
    menu.mnuHowBackup_Click();
    ASSERT_NE(menu.helpBackupWindow(), nullptr);
    QWidget& window = *menu.helpBackupWindow();
    showWindow(window);
    auto& text = findWidget<QPlainTextEdit>(window, "Text1");
    ASSERT_TRUE(text.hasFocus());
    QScrollBar& scrollBar = *text.verticalScrollBar();
    ASSERT_EQ(scrollBar.value(), 0);

    // The order matters, as each key starts from the position the last one left. The scroll bar of
    // a QPlainTextEdit counts lines, so Down gives exactly 1 while PageDown must give more. End is
    // compared with the maximum, which depends on the layout.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool(int)> shown;
    } keys[] = {
        {Qt::Key_PageDown, Qt::NoModifier, [](int value) { return value > 1; }},
        {Qt::Key_PageUp, Qt::NoModifier, [](int value) { return value == 0; }},
        {Qt::Key_Down, Qt::NoModifier, [](int value) { return value == 1; }},
        {Qt::Key_Up, Qt::NoModifier, [](int value) { return value == 0; }},
        {Qt::Key_End, Qt::NoModifier, [&](int value) { return value == scrollBar.maximum(); }},
        {Qt::Key_Home, Qt::NoModifier, [](int value) { return value == 0; }},
    };
    for (const auto& [key, modifiers, shown] : keys) {
        QTest::keyClick(&text, key, modifiers);
        EXPECT_TRUE(shown(scrollBar.value()))
            << QKeySequence(key | modifiers).toString().toStdString() << ": " << scrollBar.value();
    }

    // The mouse drags over the first line's first word.
    QTextCursor start(text.document());
    QTextCursor afterHow(text.document());
    // Position 3 lies just behind "HOW", so a drag from position 0 selects those three letters.
    afterHow.setPosition(3);
    // The mouse events go to the viewport because cursorRect() answers in its coordinates.
    QTest::mousePress(text.viewport(), Qt::LeftButton, {}, text.cursorRect(start).center());
    QTest::mouseMove(text.viewport(), text.cursorRect(afterHow).center());
    QTest::mouseRelease(text.viewport(), Qt::LeftButton, {}, text.cursorRect(afterHow).center());
    QTest::keyClick(&text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "HOW");
    QTest::keyClick(&text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text.toPlainText());
    // The edit control gives its line breaks back as a single "\n", while the constant holds CR
    // LF, so the constant is converted before comparing.
    EXPECT_EQ(text.toPlainText(), QString::fromUtf8(ui::kBackupInstructions).replace("\r\n", "\n"));
    window.close();
}

TEST_F(HelpMenuTest, TextsKeepTheirLineLengthsAndExactNames) {
    struct Row {
        const char* text;
        // An upper limit in characters, not counting the CR LF.
        std::size_t longestLine;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        {ui::kBackupInstructions,
         70,
         {"When Vellorin is started, do as follows:", "\"Next\"", "\"C:\\Program Files\\Icq\"",
          "\"C:\\Backup\"", "\"Vellorin\"", "\"Back up now\"", "\"Vellorin.txt\""}},
        {ui::kRestoreInstructions,
         70,
         {"After reinstallation of ICQ start Vellorin and do as follows:", "\"Next\"",
          "\"C:\\Program Files\\Icq\"", "\"C:\\Backup\\Vellorin\"", "\"Vellorin\"", "\"ICQ99a\"",
          "\"Restore now\""}},
        {ui::kSupportRequest, 52, {"YOU CAN HELP ME!", "THANK YOU FOR YOUR SUPPORT!!", "5 US"}},
    };
    for (const Row& row : rows) {
        const std::string text = row.text;
        SCOPED_TRACE(text.substr(0, 30));
        for (const std::string& name : row.names)
            EXPECT_NE(text.find(name), std::string::npos) << name;
        // Every break is CR LF, and no line is longer than the window is meant for.
        std::size_t start = 0;
        // `start` may equal the size: a text that ends in a break has one last, empty line there.
        // For "AB\r\nC" the first round finds the break at 3 and checks "AB"; the second starts at
        // 4, finds no break, checks "C" and stops.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            std::string line = text.substr(start, end == std::string::npos ? end : end - start);
            if (end != std::string::npos) {
                // A bare "\n" leaves an empty line here, and back() may not be called on an empty
                // string, so the test has to stop.
                ASSERT_FALSE(line.empty());
                EXPECT_EQ(line.back(), '\r');
                line.pop_back();
            }
            // The CR of the break is already removed, so one found now stands alone inside the
            // line or at the end of the text.
            EXPECT_EQ(line.find('\r'), std::string::npos);
            // Measured as a QString so that a character of several UTF-8 bytes is not counted once
            // per byte.
            EXPECT_LE(QString::fromStdString(line).size(), static_cast<qsizetype>(row.longestLine))
                << line;
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
}

}  // namespace
}  // namespace vellorin::testing
