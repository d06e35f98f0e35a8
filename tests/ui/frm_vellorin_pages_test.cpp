// The main window's layout, its start page, "Next >>", the File menu's guards and switches, and
// every way it closes.
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <cmath>
#include <functional>

#include "frm_vellorin_fixture.h"
#include "ui/dialog_font.h"

namespace vellorin::testing {
namespace {

// A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel: 6750 gives 450, and 1240 gives 82.67,
// rounded to 83. Each coordinate is rounded by itself, as the expected geometry has to be compared
// in whole pixels.
int px(const QWidget& widget, int twips) {
    return static_cast<int>(std::lround(twips * widget.logicalDpiX() / 1440.0));
}

// The container is the object name of the expected parent, and left and top are measured from that
// parent, not from the window.
struct Placement {
    const char* name;
    const char* container;
    int left, top, width, height;  // twips; width 0: sized to its text
};

// Some rows overlap on purpose. Frame5 of the start page covers part of the area of Frame1 and
// Frame2, so the pages depend on visibility and not on position. Text3 lies wholly inside Command1
// (240 to 3015 across, within 120 to 3135), and Text4 inside cmdNewFolder in the same way, so both
// need to stay above their buttons.
constexpr Placement kPlacements[] = {
    {"Image1", "client", 120, 0, 6750, 1800},
    {"Image2", "client", 120, 4200, 6750, 1500},
    {"Label6_0", "client", 120, 2040, 975, 1935},
    {"Label6_1", "client", 5880, 2040, 975, 1935},
    {"Frame5", "client", 1240, 1920, 4500, 2055},
    {"Label7", "Frame5", 360, 360, 0, 0},
    {"Option3", "Frame5", 360, 720, 3375, 255},
    {"Option4", "Frame5", 360, 1080, 3495, 255},
    {"cmdCancel", "Frame5", 360, 1440, 1815, 375},
    {"cmdNext", "Frame5", 2400, 1440, 1695, 375},
    {"Frame1", "client", 120, 120, 3255, 3855},
    {"Label1", "Frame1", 120, 240, 0, 0},
    {"Label5", "Frame1", 120, 450, 0, 0},
    {"Drive1", "Frame1", 120, 720, 3015, 315},
    {"Dir1", "Frame1", 120, 1080, 3015, 1890},
    {"Text1", "Frame1", 120, 3000, 3015, 285},
    {"Command1", "Frame1", 120, 3360, 3015, 375},
    {"Text3", "Frame1", 240, 3440, 2775, 195},
    {"Frame2", "client", 3600, 120, 3255, 3855},
    {"Label2", "Frame2", 120, 240, 0, 0},
    {"Label4", "Frame2", 120, 450, 0, 0},
    {"Drive2", "Frame2", 120, 720, 3015, 315},
    {"Dir2", "Frame2", 120, 1080, 3015, 1890},
    {"Text2", "Frame2", 120, 3000, 3015, 285},
    {"cmdNewFolder", "Frame2", 120, 3360, 3015, 375},
    {"Text4", "Frame2", 240, 3440, 2775, 200},
    {"Frame3", "client", 120, 4080, 3255, 1695},
    {"Check1", "Frame3", 240, 240, 1335, 255},
    {"Check2", "Frame3", 240, 600, 1215, 255},
    {"Check3", "Frame3", 240, 960, 1215, 255},
    {"Check4", "Frame3", 240, 1320, 975, 255},
    {"Label3", "Frame3", 2160, 240, 0, 0},
    {"Option1", "Frame3", 2160, 600, 975, 255},
    {"Option2", "Frame3", 2160, 960, 975, 255},
    {"Option5", "Frame3", 2160, 1320, 855, 255},
    {"Frame4", "client", 3600, 4080, 3255, 1695},
    {"cmdBackRest", "Frame4", 120, 240, 3015, 735},
    {"cmdExit", "Frame4", 120, 1080, 3015, 495},
};

TEST_F(MainWindowTest, PlacesEveryControlAtItsDesignPositionAndSize) {
    open();
    const QWidget& client = *window->centralWidget();
    // At 96 dpi this is 465 by 393 pixels. It is the central widget that is measured, so the menu
    // bar and the window frame do not count.
    EXPECT_EQ(client.size(), QSize(px(client, 6975), px(client, 5895)));
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        QWidget& control = find<QWidget>(p.name);
        // The parent is checked along with the position because pos() is relative to it: the same
        // numbers under another parent would be another place on the screen.
        EXPECT_EQ(control.parentWidget()->objectName().toStdString(), p.container);
        EXPECT_EQ(control.pos(), QPoint(px(control, p.left), px(control, p.top)));
        if (p.width > 0) {
            EXPECT_EQ(control.size(), QSize(px(control, p.width), px(control, p.height)));
        }
    }
    // The etched separator: grey, then white, one pixel each, from y 120 to 1680.
    QWidget& grey = find<QWidget>("Line1_0");
    QWidget& white = find<QWidget>("Line1_1");
    // The height is the difference of the two ends, 1680 - 120 = 1560 twips, and is scaled; the
    // width stays one pixel at every resolution. The lines start 15 twips apart, which at 96 dpi
    // puts them at x 136 and 137, side by side.
    EXPECT_EQ(grey.geometry(), QRect(px(grey, 2040), px(grey, 120), 1, px(grey, 1560)));
    EXPECT_EQ(white.geometry(), QRect(px(white, 2055), px(white, 120), 1, px(white, 1560)));
    EXPECT_EQ(grey.palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(white.palette().color(QPalette::Window), QColor(0xff, 0xff, 0xff));
    // Both banners are pictures of their design size.
    EXPECT_EQ(find<QLabel>("Image1").pixmap().size(), QSize(450, 120));
    // Pixmap sizes are compared as plain pixels, without px(): 6750 by 1500 twips are 450 by 100
    // at 96 dpi, and the picture itself does not grow with the resolution.
    EXPECT_EQ(find<QLabel>("Image2").pixmap().size(), QSize(450, 100));
}

TEST_F(MainWindowTest, ShowsTheDesignCaptionsFontsAndColours) {
    open();
    EXPECT_EQ(find<QGroupBox>(kStartPageFrame).title(), "Vellorin options:");
    EXPECT_EQ(find<QLabel>("Label7").text(), "Select what you want to do:");
    EXPECT_EQ(option(kChooseBackupOption).text(), "I want to BACK UP my ICQ Contact List(s)");
    EXPECT_EQ(option(kChooseRestoreOption).text(), "I want to RESTORE my ICQ Contact List(s)");
    EXPECT_EQ(button(kCancelButton).text(), "Cancel");
    EXPECT_EQ(button(kNextButton).text(), "Next >>");
    EXPECT_EQ(find<QGroupBox>(kIcqSideFrame).title(), "ICQ path:");
    EXPECT_EQ(find<QGroupBox>(kBackupSideFrame).title(), "ICQ back up path:");
    EXPECT_EQ(find<QLabel>("Label1").text(), "Where is your ICQ installed?");
    EXPECT_EQ(find<QLabel>("Label5").text(), "Etc. C:\\Program Files\\Icq:");
    // text() returns the caption with its ampersand, so this comparison also fixes the access key,
    // here E.
    EXPECT_EQ(button(kExitButton).text(), "&Exit");
    EXPECT_EQ(button(kIcqStatusBackdrop).text(), "");
    EXPECT_FALSE(button(kIcqStatusBackdrop).isEnabled());

    for (const char* side : {"Frame1", "Frame2"}) {
        SCOPED_TRACE(side);
        const QGroupBox& frame = find<QGroupBox>(side);
        EXPECT_TRUE(frame.font().bold());
        // 9.75 points are 13 pixels at 96 dpi. The number has an exact binary form, so no
        // tolerance has to be chosen.
        EXPECT_DOUBLE_EQ(frame.font().pointSizeF(), 9.75);
        // MS Sans Serif is drawn in the program's own face of its widths.
        EXPECT_EQ(QFontInfo(frame.font()).family(), ui::kDesignFamily);
        // QFont repeats what was asked for, while QFontInfo tells what was matched. Asking both
        // shows that a bold face is really in use and not merely requested.
        EXPECT_TRUE(QFontInfo(frame.font()).bold());
        EXPECT_EQ(frame.palette().color(QPalette::WindowText), QColor(Qt::red));
        // Only the caption: the controls inside keep the ordinary look.
        EXPECT_FALSE(frame.findChild<QLabel*>()->font().bold());
        // Qt hands a widget's font and palette down to its children, so without a look of their
        // own the labels would turn bold and red with the frame. findChild() takes the first label
        // it meets, which stands for the others.
        EXPECT_NE(frame.findChild<QLabel*>()->palette().color(QPalette::WindowText),
                  QColor(Qt::red));
    }
    for (const char* status : {kIcqStatusText, kBackupStatusText}) {
        SCOPED_TRACE(status);
        QLineEdit& line = text(status);
        EXPECT_TRUE(line.isReadOnly());
        EXPECT_FALSE(line.hasFrame());
        // alignment() may carry vertical flags as well, so the horizontal one is masked out before
        // it is compared.
        EXPECT_EQ(line.alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        EXPECT_EQ(line.palette().color(QPalette::Text), QColor(Qt::red));
        // A line edit fills its ground with the Base colour. It has to match the window colour
        // that menus use, taken from the running application because it depends on the style.
        EXPECT_EQ(line.palette().color(QPalette::Base),
                  QApplication::palette("QMenu").color(QPalette::Window));
    }
    EXPECT_EQ(text(kBackupStatusText).accessibleName(), "Back up folder status");
    EXPECT_EQ(dir(kIcqFolders).accessibleName(), "ICQ folder");
}

TEST_F(MainWindowTest, HasTheFileAndHelpMenusWithTheirEntries) {
    open();
    std::vector<std::pair<std::string, std::string>> entries;
    // A std::function, since the lambda calls itself through the captured name. It walks depth
    // first and puts a menu before its own entries, so the flat list keeps the order seen on the
    // screen.
    std::function<void(QMenu&)> collect = [&](QMenu& menu) {
        entries.emplace_back(menu.objectName().toStdString(), menu.title().toStdString());
        for (QAction* action : menu.actions()) {
            if (action->menu() != nullptr) {
                collect(*action->menu());
            } else {
                // A separator has no text worth comparing, so it is recorded as "-". Its object
                // name is still compared.
                entries.emplace_back(action->objectName().toStdString(),
                                     action->isSeparator() ? "-" : action->text().toStdString());
            }
        }
    };
    // The result of menu() is used unchecked: an entry placed directly on the menu bar, without a
    // menu under it, would crash this loop.
    for (QAction* top : window->menuBar()->actions())
        collect(*top->menu());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"mnuFile", "&File"},
        {"mnuBackup", "ICQ &back up .."},
        {"mnuRestore", "ICQ &restore .."},
        {"mnuLine0", "-"},
        {"mnuExit", "&Exit     Alt+F4"},
        {"mnuHelp", "&Help"},
        {"mnuHowBackup", "How to back &up ICQ .."},
        {"mnuHowRestore", "How to r&estore ICQ .."},
        {"mnuLine1", "-"},
        {"faq", "FAQ / Message Board .."},
        {"mnuLine2", "-"},
        {"mnuHelpMe", "&You can help me .."},
        {"mnuLine3", "-"},
        {"mnuInternet", "Tarnwick Software on the &Internet"},
        {"mnuHomepage", "Tarnwick Software &Homepage"},
        {"mnuEmail", "Send E-&mail to Tarnwick Software"},
        {"mnuGuestbook", "&Sign the Tarnwick Software Guestbook"},
        {"mnuAbout", "&About Tarnwick Vellorin .."},
    };
    // One comparison covers names, captions, order and count. Adding or moving an entry means
    // changing the list at the same place: "&File" is followed by its four entries, then "&Help"
    // starts.
    EXPECT_EQ(entries, expected);
}

TEST_F(MainWindowTest, OpensOnTheStartPageWithNothingChosen) {
    open();
    EXPECT_TRUE(
        window->windowTitle().startsWith(QString("Tarnwick Vellorin v3.5 - ") + QChar(169)));
    for (const char* startPage : {"Image1", "Image2", "Label6_0", "Label6_1", "Frame5"})
        EXPECT_TRUE(shown(startPage)) << startPage;
    for (const char* page : {"Frame1", "Frame2", "Frame3", "Frame4"})
        EXPECT_FALSE(shown(page)) << page;
    EXPECT_FALSE(option(kChooseBackupOption).isChecked());
    EXPECT_FALSE(option(kChooseRestoreOption).isChecked());
    EXPECT_FALSE(button(kNextButton).isEnabled());
    // The action button is hidden here, but it must be disabled as well; entering a page is what
    // enables it.
    EXPECT_FALSE(button(kActionButton).isEnabled());
    // The default button is the one Enter presses. The two tests that follow depend on Cancel
    // having that place until a mode is chosen.
    EXPECT_TRUE(button(kCancelButton).isDefault());
}

// Enter reaches Cancel, the default button at this point. The window closes from the start page,
// where no farewell is due, even though ICQ was found.
TEST_F(MainWindowTest, EnterBeforeAModeIsChosenEndsTheProgramWithoutABox) {
    installIcq();
    open();
    pressEnter();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(seam.boxes.empty());
}

TEST_F(MainWindowTest, EnterAfterAModeIsChosenMeansNext) {
    // Both modes have to move the default from Cancel to Next. open() in each round brings back
    // the start page, since the round before has left it.
    for (const char* mode : {kChooseBackupOption, kChooseRestoreOption}) {
        SCOPED_TRACE(mode);
        open();
        click(mode);
        EXPECT_TRUE(button(kNextButton).isEnabled());
        EXPECT_TRUE(button(kNextButton).isDefault());
        pressEnter();
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(shown(kIcqSideFrame));
        EXPECT_FALSE(shown(kStartPageFrame));
        // On the pages no button is the default: Enter does nothing.
        pressEnter();
        EXPECT_TRUE(window->isVisible());
    }
}

// What a page must show after it is entered. The first member is the name of the option that leads
// there; the others are captions compared letter by letter, ampersands included.
struct PageTexts {
    const char* mode;
    const char* title;
    const char* frame3;
    const char* caption;
    const char* label2;
    const char* label4;
    const char* newFolder;
};

constexpr PageTexts kBackupPage = {
    kChooseBackupOption, "Tarnwick Vellorin v3.5 - BACK UP", "What to back up:",
    "&Back up now",      "Where do you want to save your",   "ICQ back up? Etc. C:\\Back up:",
    "&New folder .."};
// The empty last text is meant: on this page the new-folder button has no caption, and the back-up
// status line is shown, which the backup page hides.
constexpr PageTexts kRestorePage = {kChooseRestoreOption,
                                    "Tarnwick Vellorin v3.5 - RESTORE",
                                    "What to restore:",
                                    "&Restore now",
                                    "Where is your ICQ back up saved?",
                                    "Etc. C:\\Back up\\Vellorin:",
                                    ""};

// A free function cannot call the fixture's lookup, so it is passed in and hands back plain
// widgets. Both the "Next >>" button and the File menu must lead to the same result, hence one
// check for the two.
void expectPage(const ui::frmVellorin& window, const PageTexts& page,
                const std::function<QWidget&(const char*)>& find) {
    EXPECT_EQ(window.windowTitle().toStdString(), page.title);
    // static_cast does not test the type. Each name has to belong to a control of the class
    // written here; giving it to another kind of widget makes the call undefined.
    EXPECT_EQ(static_cast<QGroupBox&>(find(kSelectionFrame)).title().toStdString(), page.frame3);
    EXPECT_EQ(static_cast<QPushButton&>(find(kActionButton)).text().toStdString(), page.caption);
    EXPECT_EQ(static_cast<QLabel&>(find("Label2")).text().toStdString(), page.label2);
    EXPECT_EQ(static_cast<QLabel&>(find("Label4")).text().toStdString(), page.label4);
    EXPECT_EQ(static_cast<QPushButton&>(find(kNewFolderButton)).text().toStdString(),
              page.newFolder);
    for (const char* hidden : {"Image1", "Image2", "Label6_0", "Label6_1", "Frame5"})
        EXPECT_FALSE(find(hidden).isVisible()) << hidden;
    // isVisible() is true when the widget and all its parents are shown, so this function needs an
    // open window.
    for (const char* frame : {"Frame1", "Frame2", "Frame3", "Frame4"})
        EXPECT_TRUE(find(frame).isVisible()) << frame;
    EXPECT_TRUE(find(kActionButton).isEnabled());
}

TEST_F(MainWindowTest, NextEntersTheChosenPage) {
    installIcq();
    for (const PageTexts* page : {&kBackupPage, &kRestorePage}) {
        SCOPED_TRACE(page->title);
        open();
        seam.boxes.clear();
        click(page->mode);
        click(kNextButton);
        // The lambda picks the QWidget form of the find template; a member template cannot be
        // turned into a std::function by itself.
        expectPage(*window, *page,
                   [this](const char* name) -> QWidget& { return find<QWidget>(name); });
        // The ICQ side keeps what opening found.
        EXPECT_EQ(pathOf(kIcqFolders), "C:\\Program Files\\Icq");
        EXPECT_EQ(textOf(kIcqPathText), "C:\\Program Files\\Icq");
        // This test remembers no earlier back-up, so both pages start this side on the root of
        // drive c.
        EXPECT_EQ(textOf(kBackupPathText), "c:\\");
    }
}

TEST_F(MainWindowTest, NextWithoutAChoiceDoesNothing) {
    open();
    // The button is disabled until a mode is chosen; enabled from code, its handler runs.
    button(kNextButton).setEnabled(true);
    click(kNextButton);
    EXPECT_TRUE(shown(kStartPageFrame));
    EXPECT_FALSE(button(kActionButton).isEnabled());
    // Until a page has been entered the button still carries this first caption. The menu table
    // below uses it as the sign that the start page was not left.
    EXPECT_EQ(button(kActionButton).text(), "cmdBackRest");
}

// The File menu in each state of the window: what each mode entry shows and where it leads.
TEST_F(MainWindowTest, FileMenuFollowsTheStateTable) {
    installIcq();
    struct Row {
        const char* state;
        std::function<void(MainWindowTest&)> enter;
        const char* entry;
        const char* box;  // nullptr: no box, the page switches
        const char* captionAfter;
    };
    // A mode that is chosen but not confirmed with "Next >>" does not count as a page: the menu
    // entries must refuse just as they do with no choice.
    auto chooseOnly = [](MainWindowTest& t) { t.click(kChooseBackupOption); };
    auto backupPage = [](MainWindowTest& t) { t.enterBackupPage(); };
    auto restorePage = [](MainWindowTest& t) { t.enterRestorePage(); };
    // Setting the caption is enough to put the window in its running state; no file is copied. Any
    // test that needs a running operation can do the same, as the closing test further down does.
    auto running = [](MainWindowTest& t) {
        t.enterBackupPage();
        t.window->setActionCaption("Copying Db (3)");
    };
    // A row is read from state to result: on the restore page the backup entry gives no box and
    // leaves "&Back up now" on the button. While an operation runs both entries answer
    // kAlreadyHere, also the one for the other page, so the caption of the operation is not
    // overwritten.
    const Row rows[] = {
        {"start, no choice", [](MainWindowTest&) {}, kBackupMenuEntry, kNotAvailable,
         "cmdBackRest"},
        {"start, no choice", [](MainWindowTest&) {}, kRestoreMenuEntry, kNotAvailable,
         "cmdBackRest"},
        {"start, mode chosen", chooseOnly, kBackupMenuEntry, kNotAvailable, "cmdBackRest"},
        {"start, mode chosen", chooseOnly, kRestoreMenuEntry, kNotAvailable, "cmdBackRest"},
        {"backup page", backupPage, kBackupMenuEntry, kAlreadyHere, "&Back up now"},
        {"backup page", backupPage, kRestoreMenuEntry, nullptr, "&Restore now"},
        {"restore page", restorePage, kRestoreMenuEntry, kAlreadyHere, "&Restore now"},
        {"restore page", restorePage, kBackupMenuEntry, nullptr, "&Back up now"},
        {"operation running", running, kBackupMenuEntry, kAlreadyHere, "Copying Db (3)"},
        {"operation running", running, kRestoreMenuEntry, kAlreadyHere, "Copying Db (3)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.state) + " / " + row.entry);
        open();
        row.enter(*this);
        // Taken before the entry is used, because the menu must not change it: on the start page
        // the entry is refused, and between the pages the start page stays hidden.
        const bool wasOnStartPage = shown(kStartPageFrame);
        seam.boxes.clear();
        menu(row.entry);
        if (row.box != nullptr) {
            ASSERT_EQ(seam.boxes.size(), 1u);
            EXPECT_EQ(seam.boxes[0].text, row.box);
            EXPECT_EQ(seam.boxes[0].icon, MessageIcon::Information);
            EXPECT_EQ(seam.boxes[0].title, kApplicationTitle);
        }
        EXPECT_EQ(button(kActionButton).text().toStdString(), row.captionAfter);
        EXPECT_EQ(shown(kStartPageFrame), wasOnStartPage);
        if (row.box == nullptr) {
            // The caption is turned into a std::string first; comparing two const char pointers
            // would compare addresses and not text.
            const PageTexts& page =
                std::string(row.captionAfter) == "&Back up now" ? kBackupPage : kRestorePage;
            expectPage(*window, page,
                       [this](const char* name) -> QWidget& { return find<QWidget>(name); });
        }
    }
}

TEST_F(MainWindowTest, SwitchingPagesResetsTheSelectionAndKeepsTheIcqSide) {
    installIcq();
    prefix.writeFile(prefix.driveC() / "Other" / "Icq.exe", "MZ");
    open();
    enterBackupPage();
    // Up to the root first, then down into Other: the two folders are not on one branch, so a
    // single double click cannot lead from one to the other.
    doubleClickFolder(kIcqFolders, "C:\\");
    doubleClickFolder(kIcqFolders, "C:\\Other");
    ASSERT_EQ(pathOf(kIcqFolders), "C:\\Other");
    // Icq.exe goes and comes back behind the window's back: each switch tests the ICQ side anew.
    const std::filesystem::path icqExe = prefix.driveC() / "Other" / "Icq.exe";
    // The order matters. The test stands on the backup page, and the entry of the current page
    // shows a box without switching, so restore has to come first.
    for (const char* entry : {"mnuRestore", "mnuBackup"}) {
        SCOPED_TRACE(entry);
        const bool icqThere = std::string(entry) == "mnuBackup";
        if (icqThere)
            prefix.writeFile(icqExe, "MZ");
        else
            std::filesystem::remove(icqExe);
        // Gives the switch something to reset: this click ticks all four boxes. The second round
        // relies on the first having cleared them, as a click on a ticked box would clear it
        // instead.
        click(kAllAboveCheck);
        click(kIcq99bOption);
        menu(entry);
        for (const char* box : {kContactListsCheck, kBookmarksCheck, kUinsCheck, kAllAboveCheck})
            EXPECT_FALSE(check(box).isChecked()) << box;
        // None chosen is a state a user cannot click back to. An exclusive Qt group also keeps its
        // checked button when that is merely unchecked from code, so the reset has to bring this
        // state about deliberately.
        for (const char* release : {kIcq98aOption, kIcq99aOption, kIcq99bOption})
            EXPECT_FALSE(option(release).isChecked()) << release;
        EXPECT_EQ(pathOf(kIcqFolders), "C:\\Other");
        EXPECT_EQ(textOf(kIcqStatusText), icqThere ? "ICQ successfully found" : "");
    }
}

TEST_F(MainWindowTest, SwitchingToTheBackupPageHidesTheBackupStatusAndFindsTheSaveFolder) {
    installIcq();
    prefix.addDrive('d');
    // Written through the prefix's own directory layout, where drive D is the folder drive_d;
    // addDrive('d') has to come before it.
    prefix.writeFile(prefix.root() / "drive_d" / "Data" / "Vellorin" / "Vellorin.txt", "x");
    // The two remembered paths serve different pages: the first is where backups are saved and
    // opens on the backup page, the second is the finished back-up and opens on the restore page.
    rememberBackup("D:\\Data", "D:\\Data\\Vellorin");
    open();
    enterRestorePage();
    ASSERT_TRUE(shown(kBackupStatusText));
    ASSERT_EQ(pathOf(kBackupFolders), "D:\\Data\\Vellorin");
    menu(kBackupMenuEntry);
    EXPECT_FALSE(shown(kBackupStatusText));
    EXPECT_EQ(pathOf(kBackupFolders), "D:\\Data");
    EXPECT_TRUE(button(kNewFolderButton).isEnabled());
    // Back again, to show that the switch works in both directions: the side returns from D:\Data
    // to the back-up below it and the status line reappears with a fresh text.
    menu(kRestoreMenuEntry);
    EXPECT_TRUE(shown(kBackupStatusText));
    EXPECT_EQ(textOf(kBackupStatusText), "ICQ back up successfully found");
    EXPECT_EQ(pathOf(kBackupFolders), "D:\\Data\\Vellorin");
}

// ---- Ending ------------------------------------------------------------------------------

enum class Exit { Button, Menu, CloseBox, AltF4 };

// Takes the button's name because it differs by page: cmdExit is not visible on the start page,
// where cmdCancel ends the program. The clicks come in as callbacks, as this is not a member of
// the fixture.
void leave(ui::frmVellorin& window, Exit how, const char* button,
           const std::function<void(const char*)>& click,
           const std::function<void(const char*)>& menu) {
    switch (how) {
        case Exit::Button:
            click(button);
            break;
        case Exit::Menu:
            menu(kExitMenuEntry);
            break;
        case Exit::CloseBox:
            // Closes the native window, the way a window manager does, and so enters Qt from
            // another side than window->close(). windowHandle() is null until the native window
            // exists, so the window must have been shown.
            window.windowHandle()->close();
            break;
        case Exit::AltF4:
            // The key goes straight to the widget and no window manager sees it, so the program
            // has to handle Alt+F4 itself for this path to close the window.
            QTest::keyClick(&window, Qt::Key_F4, Qt::AltModifier);
            break;
    }
}

TEST_F(MainWindowTest, FarewellOnlyFromTheBackupPageOnceByEveryExitPath) {
    installIcq();
    struct Row {
        const char* page;
        std::function<void(MainWindowTest&)> enter;
        const char* button;
        std::size_t farewells;
    };
    // Three pages by four exits give twelve openings. The count is the expected number of boxes,
    // which makes a farewell shown twice fail just like a missing one.
    const Row rows[] = {
        {"start", [](MainWindowTest&) {}, "cmdCancel", 0},
        {"backup", [](MainWindowTest& t) { t.enterBackupPage(); }, "cmdExit", 1},
        {"restore", [](MainWindowTest& t) { t.enterRestorePage(); }, "cmdExit", 0},
    };
    for (const Row& row : rows) {
        for (Exit how : {Exit::Button, Exit::Menu, Exit::CloseBox, Exit::AltF4}) {
            SCOPED_TRACE(std::string(row.page) + " page, exit path " +
                         std::to_string(static_cast<int>(how)));
            // A closed window cannot be left a second time, so each path gets a new opening and
            // enters its page again.
            open();
            row.enter(*this);
            seam.boxes.clear();
            leave(
                *window, how, row.button, [this](const char* n) { click(n); },
                [this](const char* n) { menu(n); });
            EXPECT_FALSE(window->isVisible());
            // Fatal, because boxes[0] is read below when a farewell is due.
            ASSERT_EQ(seam.boxes.size(), row.farewells);
            if (row.farewells == 1) {
                EXPECT_EQ(seam.boxes[0].text, kFarewell);
                EXPECT_EQ(seam.boxes[0].icon, MessageIcon::Information);
                EXPECT_EQ(seam.boxes[0].title, kApplicationTitle);
            }
            // The window is gone: closing it again shows nothing more.
            window->close();
            EXPECT_EQ(seam.boxes.size(), row.farewells);
        }
    }
}

// The page is the backup page, where an idle window would say farewell. With the running caption
// set, closing leaves a request that the operation can read through closeRequested(), and no box.
TEST_F(MainWindowTest, ClosingWhileAnOperationRunsAsksItToStopWithoutAFarewell) {
    installIcq();
    open();
    enterBackupPage();
    // The flag must be clear beforehand, otherwise the check after close() would prove nothing.
    EXPECT_FALSE(window->closeRequested());
    window->setActionCaption("Copying Db (1)");
    seam.boxes.clear();
    window->close();
    EXPECT_TRUE(window->closeRequested());
    EXPECT_TRUE(seam.boxes.empty());
}

TEST_F(MainWindowTest, ClosingTakesTheProgramsOtherWindowsAlong) {
    open();
    // One window belongs to the main window and the other has no parent, so closing cannot rely on
    // the parent link alone. This one is a local with a parent: it must be destroyed before the
    // main window, which would otherwise delete an object on the stack.
    QWidget instructions(window.get(), Qt::Window);
    instructions.show();
    QWidget stray;
    stray.show();
    window->close();
    EXPECT_FALSE(instructions.isVisible());
    EXPECT_FALSE(stray.isVisible());
}

// ---- The new-folder button ------------------------------------------------------------------

TEST_F(MainWindowTest, NewFolderButtonIsDisabledOnFloppyDrivesOnBothPages) {
    installIcq();
    prefix.addDrive('d');
    prefix.addDrive('a');  // a floppy drive with a disk in it
    for (const char* mode : {kChooseBackupOption, kChooseRestoreOption}) {
        SCOPED_TRACE(mode);
        open();
        click(mode);
        click(kNextButton);
        const bool restore = std::string(mode) == kChooseRestoreOption;
        // On entry the pages differ: enabled for backup, disabled for restore. From the first
        // drive change on, the drive alone decides, so picking d enables the button on the restore
        // page too.
        EXPECT_EQ(button(kNewFolderButton).isEnabled(), !restore);
        pickDrive(kBackupDrives, 'd');
        EXPECT_TRUE(button(kNewFolderButton).isEnabled());
        pickDrive(kBackupDrives, 'a');
        // Unlike the ICQ side, this side accepts a floppy drive and moves to "a:\"; the new folder
        // is what is refused. Going back to c must enable the button again.
        EXPECT_FALSE(button(kNewFolderButton).isEnabled());
        EXPECT_EQ(pathOf(kBackupFolders), "a:\\");
        pickDrive(kBackupDrives, 'c');
        EXPECT_TRUE(button(kNewFolderButton).isEnabled());
    }
}

TEST_F(MainWindowTest, NewFolderButtonOpensTheNewFolderDialog) {
    installIcq();
    open();
    enterBackupPage();
    click(kNewFolderButton);
    // Modal dialogs are noted here by name, so the test can check which one was asked for, and
    // that it was one, without having to operate it.
    EXPECT_EQ(seam.modals, std::vector<std::string>{"frmNewFolder"});
}

// Tests the connection alone: one entry of the menu has to lead to exactly one opened target. What
// that target is does not matter here.
TEST_F(MainWindowTest, HelpMenuEntriesReachTheHelpMenu) {
    open();
    menu("mnuHomepage");
    EXPECT_EQ(shell.opened.size(), 1u);
}

}  // namespace
}  // namespace vellorin::testing
