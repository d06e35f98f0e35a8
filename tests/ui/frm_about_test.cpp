// The About window: finding and starting the system information tool through keys written
// into a real system.reg, the link highlight, the mail link, Esc and Enter, and its texts.
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>

#include "auxiliary_test_support.h"
#include "engine/registry_keys.h"
#include "forwarding_registry.h"
#include "ui/frm_about.h"
#include "ui/twip_geometry.h"
#include "ui/windows_system_colors.h"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;
using platform::DWORD;
using platform::HKEY;

constexpr const char* kUnavailable = "System Information Is Unavailable At This Time";

// The real registry, watched: which keys are opened with which rights, and that every key
// opened is closed again.
class WatchedRegistry : public ForwardingRegistry {
public:
    using ForwardingRegistry::ForwardingRegistry;

    // Notes the arguments before forwarding, so a key that turns out to be missing is listed too;
    // the rows with kBoth rely on that. Only a successful open raises openHandles, since a failed
    // one leaves nothing to close.
    platform::LONG RegOpenKeyExA(HKEY hKey, const char* lpSubKey, DWORD ulOptions,
                                 platform::REGSAM samDesired, HKEY* phkResult) override {
        openedKeys.emplace_back(lpSubKey);
        options.push_back(ulOptions);
        access.push_back(samDesired);
        const platform::LONG rc =
            ForwardingRegistry::RegOpenKeyExA(hKey, lpSubKey, ulOptions, samDesired, phkResult);
        if (rc == platform::ERROR_SUCCESS)
            ++openHandles;
        return rc;
    }
    platform::LONG RegQueryValueExA(HKEY hKey, const char* lpValueName, DWORD* lpReserved,
                                    DWORD* lpType, platform::BYTE* lpData,
                                    DWORD* lpcbData) override {
        // Taken before the call because lpcbData goes both ways: it brings the buffer's size in,
        // and the query may write the data's size over it. A null pointer is noted as 0.
        queriedWithBuffer.push_back(lpcbData != nullptr ? *lpcbData : 0);
        return ForwardingRegistry::RegQueryValueExA(hKey, lpValueName, lpReserved, lpType, lpData,
                                                    lpcbData);
    }
    // Lowers the count only when the close succeeds, so closing a key with a bad handle cannot
    // hide one that was left open.
    platform::LONG RegCloseKey(HKEY hKey) override {
        const platform::LONG rc = ForwardingRegistry::RegCloseKey(hKey);
        if (rc == platform::ERROR_SUCCESS)
            --openHandles;
        return rc;
    }

    // openedKeys, options and access grow together: the entries at one index belong to the same
    // call to open a key, in the order of the calls.
    std::vector<std::string> openedKeys;
    std::vector<DWORD> options;
    std::vector<platform::REGSAM> access;
    std::vector<DWORD> queriedWithBuffer;
    // Successful opens minus successful closes; 0 once every opened key has been closed.
    int openHandles = 0;
};

class AboutTest : public AuxiliaryWindowTest {
protected:
    // Four folders for the lookups: Tools and Other hold the file, in different letter case, Empty
    // holds nothing, and Folder holds a directory with the tool's name. The rows that expect
    // C:\Other\MSINFO32.EXE to be found therefore need a search that ignores case, and the Folder
    // row one that tells a file from a directory.
    AboutTest() {
        temp.writeFile(temp.driveC() / "Tools" / "MSINFO32.EXE", "tool");
        temp.writeFile(temp.driveC() / "Other" / "msinfo32.exe", "tool");
        fs::create_directories(temp.driveC() / "Empty");
        fs::create_directories(temp.driveC() / "Folder" / "MSINFO32.EXE");
    }

public:
    // Public because the helpers in namespace keys are free functions that work on the fixture
    // from outside. It writes through registry and not through watched, so preparing a row leaves
    // no trace in the recorded calls. The assertion ends only this function; a failed write marks
    // the test as failed but does not stop it.
    void writeDword(const char* key, const char* name, DWORD value) {
        ASSERT_EQ(writeRegistryDword(registry, key, name, value), 0);
    }

protected:
    // The order of these four members matters: each is built from the one before it, and they are
    // destroyed in reverse, so the window goes before the context, platform and registry under it.
    // In the declarations below, ui:: names the namespace while plain ui is the fixture's own
    // object, because a name in front of :: is never looked up as an object.
    WatchedRegistry watched{registry};
    platform::Platform watchedPlatform{files, watched, user, shell};
    ui::UiContext aboutContext{watchedPlatform, ui};
    ui::frmAbout about{aboutContext};
};

// One way the tool is looked up: the keys present, what the shell can do, and the outcome.
struct LookupCase {
    const char* name;
    // Runs on the finished fixture, when the window already exists but its button has not been
    // clicked.
    std::function<void(AboutTest&)> writeKeys;
    bool shellCanStart;
    // Holds attempts, not successes: a row whose shell cannot start anything still lists the
    // command line it was given.
    std::vector<std::string> started;  // command lines handed to the shell
    // Keys in the order they were opened, including those that do not exist.
    std::vector<std::string> keysRead;
    bool unavailable;
};

// Lets GoogleTest name the row in its messages instead of dumping the struct's bytes. It is found
// through the parameter's type, so it has to stay in the same namespace as LookupCase.
void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << c.name;
}

// GoogleTest builds a new fixture for each row, so the recorded calls start empty every time.
class AboutLookupTest : public AboutTest, public ::testing::WithParamInterface<LookupCase> {};

// Writes the row's keys, clicks the button and compares what reached the shell, the registry and
// the message boxes. The window was built before the keys were written, so the tool has to be
// looked up at the click. Whatever the outcome, the window stays open and no key is left open.
TEST_P(AboutLookupTest, StartsTheToolOrSaysItIsUnavailable) {
    const LookupCase& c = GetParam();
    c.writeKeys(*this);
    shell.canStart = c.shellCanStart;
    about.show();
    findWidget<QPushButton>(about, "cmdSysInfo").click();

    EXPECT_EQ(shell.started, c.started);
    EXPECT_EQ(watched.openedKeys, c.keysRead);
    if (c.unavailable) {
        EXPECT_EQ(ui.boxes, (std::vector<MessageBox>{{kUnavailable, MessageIcon::None}}));
    } else {
        EXPECT_TRUE(ui.boxes.empty());
    }
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(watched.openHandles, 0);
    for (DWORD rights : watched.access)
        EXPECT_EQ(rights, 0x2003Fu);
    for (DWORD option : watched.options)
        EXPECT_EQ(option, 0u);
    // The size passed in with each query, not the size of the data that came back. When no key
    // could be opened there may be no query at all, and then this loop checks nothing.
    for (DWORD size : watched.queriedWithBuffer)
        EXPECT_EQ(size, 1024u);
}

// These two lists must stand above kLookupCases, which copies them: globals of one source file are
// initialized in the order they are defined.
const std::vector<std::string> kFirstOnly{kSysInfoKey};
const std::vector<std::string> kBoth{kSysInfoKey, kSysInfoLocationKey};

// The keys a row writes.
namespace keys {
// With withZero false the stored size leaves out the string's terminating zero, as a careless
// installer might write it; the reader must still get the whole path.
void tool(AboutTest& t, const std::string& path, bool withZero = true) {
    t.writeString(kSysInfoKey, "PATH", path, withZero);
}
void location(AboutTest& t, const std::string& folder) {
    t.writeString(kSysInfoLocationKey, "MSINFO", folder);
}
// The bytes stay the same whatever the type, so only the type decides how the value is read.
void toolOfType(AboutTest& t, DWORD type) {
    const platform::BYTE bytes[] = {0x43, 0x3a, 0x5c, 0x00};
    t.writeValue(kSysInfoKey, "PATH", type, bytes, sizeof bytes);
}
void toolNumber(AboutTest& t, DWORD value) {
    t.writeDword(kSysInfoKey, "PATH", value);
}
// Makes the first key exist without its PATH value, so that opening it succeeds and only the query
// fails.
void otherValueOnly(AboutTest& t) {
    t.writeString(kSysInfoKey, "Version", "1.0");
}
}  // namespace keys

// Taken together, the rows show when the second key is consulted: only if the first key or its
// PATH value is missing. Once PATH exists, its content settles the matter, even if it is useless.
// The second key names a folder, to which the tool's file name is added, and the file must exist
// there before the shell is asked.
const LookupCase kLookupCases[] = {
    {"FirstKeyWithExistingTool",
     [](AboutTest& t) {
         // Both keys lead to a usable tool, so the expected command line shows that the first one
         // wins; the second is not even opened.
         keys::tool(t, "C:\\Tools\\MSINFO32.EXE");
         keys::location(t, "C:\\Other");
     },
     true,
     {"C:\\Tools\\MSINFO32.EXE"},
     kFirstOnly,
     false},
    {"FirstMissingSecondWithTheFile",
     [](AboutTest& t) { keys::location(t, "C:\\Other"); },
     true,
     {"C:\\Other\\MSINFO32.EXE"},
     kBoth,
     false},
    {"FirstWithoutPathValueSecondWithTheFile",
     [](AboutTest& t) {
         keys::otherValueOnly(t);
         keys::location(t, "C:\\Other");
     },
     true,
     {"C:\\Other\\MSINFO32.EXE"},
     kBoth,
     false},
    {"SecondWithoutTheFile",
     [](AboutTest& t) { keys::location(t, "C:\\Empty"); },
     true,
     {},
     kBoth,
     true},
    {"SecondNamingAFolderOfThatName",
     [](AboutTest& t) { keys::location(t, "C:\\Folder"); },
     true,
     {},
     kBoth,
     true},
    {"NeitherKey", [](AboutTest&) {}, true, {}, kBoth, true},
    {"FirstNamingAMissingFile",
     [](AboutTest& t) {
         // The path in the first key goes to the shell without a check that the file exists. When
         // the shell fails, the box appears, although the second key would have led to a real
         // file.
         keys::tool(t, "C:\\Gone\\MSINFO32.EXE");
         keys::location(t, "C:\\Other");
     },
     false,
     {"C:\\Gone\\MSINFO32.EXE"},
     kFirstOnly,
     true},
    {"FirstOfAnotherType",
     [](AboutTest& t) {
         // A value that is neither text nor a number gives nothing to start, yet it still counts
         // as found, so the second key stays unread.
         keys::toolOfType(t, platform::REG_BINARY);
         keys::location(t, "C:\\Other");
     },
     true,
     {},
     kFirstOnly,
     true},
    {"FirstANumber",
     [](AboutTest& t) {
         // A number is turned into decimal text: 0x102 is 1 * 256 + 2, so the shell is handed
         // "258".
         keys::toolNumber(t, 0x102);
         keys::location(t, "C:\\Other");
     },
     false,
     {"258"},
     kFirstOnly,
     true},
    {"StringSizeWithoutTerminatingZero",
     [](AboutTest& t) { keys::tool(t, "C:\\Tools\\MSINFO32.EXE", false); },
     true,
     {"C:\\Tools\\MSINFO32.EXE"},
     kFirstOnly,
     false},
    {"ShellCannotStartTheTool",
     [](AboutTest& t) { keys::location(t, "C:\\Other"); },
     false,
     {"C:\\Other\\MSINFO32.EXE"},
     kBoth,
     true},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores only.
INSTANTIATE_TEST_SUITE_P(Lookups, AboutLookupTest, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

QColor nameColor(ui::frmAbout& about) {
    return findWidget<QLabel>(about, "Label2").palette().color(QPalette::WindowText);
}

// Sends the move straight to the widget without touching the real pointer. As no button is held,
// QApplication passes it on only to a widget with mouse tracking switched on, so the highlight
// tests depend on that setting too.
void moveOver(QWidget& widget, QPoint at = {2, 2}) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

TEST_F(AboutTest, NameLightsUpUnderThePointerOnly) {
    about.show();
    const QColor red(255, 0, 0);
    const QColor menuText = ui::systemColor(ui::SystemColor::MenuText);
    // If the two colours were equal, the checks below could not tell a lit name from an unlit one.
    ASSERT_NE(menuText, red);
    auto& name = findWidget<QLabel>(about, "Label2");
    // Before the first move the name has a plain label's colour; menuText comes only once the
    // pointer has left it.
    EXPECT_EQ(nameColor(about), QLabel().palette().color(QPalette::WindowText));

    // The banner and the version keep whichever colour the name had last.
    for (const QColor& last : {red, menuText}) {
        if (last == red) {
            moveOver(name);
        } else {
            moveOver(about, ui::twipPoint(about, 3000, 2740));  // the separator: background
        }
        ASSERT_EQ(nameColor(about), last);
        moveOver(findWidget<QLabel>(about, "Image1"));
        moveOver(findWidget<QLabel>(about, "lblVersion"));
        EXPECT_EQ(nameColor(about), last);
    }

    // Every other control, and the window's background, turns it back.
    for (const char* control :
         {"picIcon", "cmdOK", "cmdSysInfo", "Label1", "lblDescription", "lblDisclaimer"}) {
        SCOPED_TRACE(control);
        // Lit again for every control, as otherwise only the first one would prove that it turns
        // the name back.
        moveOver(name);
        ASSERT_EQ(nameColor(about), red);
        moveOver(findWidget<QWidget>(about, control));
        EXPECT_EQ(nameColor(about), menuText);
    }
    moveOver(name);
    moveOver(about, ui::twipPoint(about, 120, 3900));
    EXPECT_EQ(nameColor(about), menuText);

    // Clicking the version turns it back too.
    moveOver(name);
    // Moving over the version leaves the name red, as shown above, so the change seen here comes
    // from the click itself.
    QTest::mouseClick(&findWidget<QLabel>(about, "lblVersion"), Qt::LeftButton);
    EXPECT_EQ(nameColor(about), menuText);
    EXPECT_TRUE(shell.opened.empty());
}

TEST_F(AboutTest, NameOpensTheAuthorsMailbox) {
    about.show();
    about.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    QTest::mouseClick(&findWidget<QLabel>(about, "Label2"), Qt::LeftButton);
    // Stops here if nothing was opened, because the next line reads the first entry.
    ASSERT_EQ(shell.opened.size(), 1u);
    const RecordingShell::Opened& call = shell.opened[0];
    EXPECT_EQ(call.window, about.winId());
    EXPECT_EQ(call.operation, "Open");
    EXPECT_EQ(call.file, "mailto:info@tarnwick.example.com");
    EXPECT_TRUE(call.parametersNull);
    EXPECT_EQ(call.directory, QCoreApplication::applicationDirPath().toStdString());
    EXPECT_EQ(call.showCommand, 1);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(about.isVisible());

    // A double-click arrives as press, release, press, double-click, release: one click.
    shell.opened.clear();
    auto& name = findWidget<QLabel>(about, "Label2");
    for (QEvent::Type type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
          QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // A mouse event carries the buttons held after it happened: the left one for a press or
        // double-click, none for a release.
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent mouse(type, QPointF(2, 2), QPointF(name.mapToGlobal(QPoint(2, 2))),
                          Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&name, &mouse);
    }
    EXPECT_EQ(shell.opened.size(), 1u);
}

TEST_F(AboutTest, EscAndEnterPressOkUnlessSystemInfoHasTheFocus) {
    struct Row {
        const char* focus;
        Qt::Key key;
        bool closes;
    };
    const Row rows[] = {
        {"cmdOK", Qt::Key_Escape, true},       {"cmdSysInfo", Qt::Key_Escape, true},
        {"cmdOK", Qt::Key_Return, true},       {"cmdOK", Qt::Key_Enter, true},
        {"cmdSysInfo", Qt::Key_Return, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.focus) + " " + std::to_string(row.key));
        ui.boxes.clear();
        // A fresh window for each row, since most rows close it.
        ui::frmAbout window(aboutContext);
        // Registered before execModal, which does not return until the dialog is done; the key
        // press therefore has to come from inside the modal run.
        ui.onModal([&](QDialog& dialog) {
            auto& focused = findWidget<QPushButton>(dialog, row.focus);
            focused.setFocus();
            QTest::keyClick(&focused, row.key);
            // Checked before the close() below, which would hide the dialog in every row. That
            // call is there for the row in which the key leaves the dialog open.
            EXPECT_EQ(dialog.isVisible(), !row.closes);
            dialog.close();
        });
        ui.execModal(window);
        // Enter on "System Info..." looks for the tool (none here) instead of closing.
        EXPECT_EQ(ui.boxes.size(), row.closes ? 0u : 1u);
    }
}

// Positions and sizes are in twips, 1440 to the inch. At 96 dots per inch 15 twips make a pixel,
// so the window's 5730 by 4155 become 382 by 277. An entry with four numbers gives left, top,
// width and height; lblVersion and Label2 give only their position.
TEST_F(AboutTest, ControlsStandWhereTheyAreLaidOut) {
    EXPECT_EQ(about.size(), ui::twipSize(about, 5730, 4155));
    EXPECT_EQ(about.pos(), ui::twipPoint(about, 2340, 1935));
    expectLaidOut(about, {{"picIcon", 240, 240, 480, 480},
                          {"Image1", 1050, 240, 4155, 705},
                          {"lblVersion", 1080, 960},
                          {"lblDescription", 1080, 1320, 3885, 1410},
                          {"lblDisclaimer", 360, 2880, 3870, 825},
                          {"cmdOK", 4320, 2880, 1260, 345},
                          {"cmdSysInfo", 4320, 3720, 1245, 345},
                          {"Label1", 360, 3840, 1335, 255},
                          {"Label2", 1725, 3840}});
}

TEST_F(AboutTest, ShowsItsFixedTexts) {
    EXPECT_EQ(about.windowTitle(), "About Tarnwick Vellorin v3.5");
    EXPECT_EQ(findWidget<QLabel>(about, "lblVersion").text(), "Version 3.5.0");
    EXPECT_EQ(findWidget<QLabel>(about, "lblDescription").text(),
              "Tarnwick Vellorin is a small and simple application, that's really easy to use. It "
              "creates a back up of your ICQ contactlist, which means that if you have to "
              "reinstall you can easily restore your contactlist. You can of course do this "
              "manually, but if you don't know which files you should back up, this little "
              "application does the job for you. Very simple to use.");
    EXPECT_EQ(findWidget<QLabel>(about, "lblDisclaimer").text(),
              "This version is FREEWARE and if you decide to use this application, I would "
              "appreciate if you would send me som feedback. (Click my name below.) See more info "
              "in the Help section of Vellorin.");
    EXPECT_TRUE(
        findWidget<QLabel>(about, "Label1").text().contains(QString(QChar(169)) + " 1999-"));
    auto& name = findWidget<QLabel>(about, "Label2");
    EXPECT_TRUE(name.font().underline());
    EXPECT_EQ(name.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(findWidget<QPushButton>(about, "cmdOK").isDefault());
    EXPECT_EQ(findWidget<QPushButton>(about, "cmdSysInfo").text(), "&System Info...");
    // The picture is 60 twips smaller each way than its label, which is 4155 by 705.
    EXPECT_EQ(findWidget<QLabel>(about, "Image1").pixmap().size(), ui::twipSize(about, 4095, 645));
}

// Under a dark desktop theme the window keeps the classic colours it was designed in: its
// description and freeware note black on the grey button face, as drawn.
TEST_F(AboutTest, TextsKeepTheirDesignedContrastUnderADarkDesktopTheme) {
    // Comes before the window is built, so a new one is made here instead of using the fixture's,
    // which already existed under the earlier theme.
    startUnderADarkDesktopTheme();
    ui::frmAbout window(aboutContext);
    showWindow(window);
    savePictureIfAsked(window, QStringLiteral("About under a dark theme"));
    const QImage picture = window.grab().toImage();
    for (const char* name : {"lblDescription", "lblDisclaimer", "lblVersion"}) {
        SCOPED_TRACE(name);
        // geometry() counts from the label's parent, so it fits the picture of the whole window
        // only while these labels are direct children of it.
        const QRect area = findWidget<QLabel>(window, name).geometry();
        // An exact match, so any tint from the dark theme fails. The contrast limit below is
        // looser, at 13.0 against the computed 13.7, which leaves room for letters whose smoothed
        // edges never reach full black.
        EXPECT_EQ(backgroundIn(picture, area), QColor(212, 208, 200));
        // Black on that grey: 13.7 to 1.
        EXPECT_GT(highestContrastIn(picture, area), 13.0);
    }
}

}  // namespace
}  // namespace vellorin::testing
