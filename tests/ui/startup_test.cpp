// The program's start: no display, the greeting followed by the main window, and the greeting
// closed without OK.
#include "app/startup.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "fixed_user.h"
#include "gui_test_support.h"
#include "platform/platform.h"
#include "platform/wine/registry/wine_registry.h"
#include "platform/wine/wine_file_system.h"
#include "recording_dialogs.h"
#include "recording_shell.h"
#include "recording_ui.h"
#include "temp_prefix.h"
#include "ui/frm_vellorin.h"
#include "ui/frm_welcome.h"
#include "ui/ui_context.h"

namespace vellorin::app {
namespace {

// A set platform name is enough without either display variable, while unrelated variables such as
// HOME count for nothing.
TEST(displayAvailable, NeedsAChosenPlatformOrADisplay) {
    using Environment = std::map<std::string, std::string>;
    const struct {
        Environment environment;
        bool available;
    } cases[] = {
        {{}, false},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {{{"HOME", "/root"}, {"XDG_DATA_HOME", "/tmp"}}, false},
    };
    for (const auto& test : cases) {
        // Answers as getenv does: null for a name missing from the map, otherwise its value. The
        // returned pointer leads into the case's own map, so it stays valid for as long as the
        // case does.
        const EnvironmentReader read = [&](const char* name) -> const char* {
            auto found = test.environment.find(name);
            return found == test.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(displayAvailable(read), test.available);
    }
}

// The real program, started as from a terminal without a reachable desktop, says so in one
// sentence and ends with 1.
TEST(vellorin, WithoutADisplaySaysSoInOneSentence) {
    const struct {
        const char* environment;
        const char* sentence;
    } cases[] = {
        {"", kNoDisplayMessage},
        {"DISPLAY=:4711 XAUTHORITY=/nonexistent", kUnreachableDisplayMessage},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.environment);
        // env -i drops the variables of the test run itself, so a display on the developer's
        // desktop cannot leak into the program. popen hands over standard output only, hence 2>&1
        // to catch a message written to standard error as well.
        const std::string command = std::string("env -i HOME=/nonexistent PATH=/usr/bin:/bin ") +
                                    test.environment + " " VELLORIN_PROGRAM " 2>&1";
        FILE* program = ::popen(command.c_str(), "r");
        ASSERT_NE(program, nullptr);
        std::string output;
        std::array<char, 256> chunk{};
        // fgets stores at most 255 characters a round and stops after a newline, so a longer
        // sentence arrives in pieces that are joined here.
        while (std::fgets(chunk.data(), chunk.size(), program) != nullptr)
            output += chunk.data();
        const int status = ::pclose(program);
        // The whole output is compared, so one extra line from the program or from Qt fails the
        // case too.
        EXPECT_EQ(output, std::string(test.sentence) + "\n");
        // pclose returns a wait status, not the exit code; WEXITSTATUS means something only once
        // WIFEXITED holds, so this check has to stop the test first.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
    }
}

TEST(locatePrefix, UnusablePrefixIsReportedOnceInACriticalBox) {
    testing::TempPrefix scratch;
    // A regular file stands where a prefix folder is expected; its path must turn up in the box's
    // text.
    const std::string notAFolder = scratch.writeFile(scratch.root() / "not-a-prefix").string();
    testing::RecordingDialogs dialogs;
    platform::PrefixEnvironment environment;
    environment.winePrefix = notAFolder;
    EXPECT_FALSE(locatePrefix(environment, dialogs).has_value());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_NE(dialogs.boxes[0].text.find(notAFolder), std::string::npos) << dialogs.boxes[0].text;
    EXPECT_EQ(dialogs.boxes[0].icon, MessageIcon::Critical);
    EXPECT_EQ(dialogs.boxes[0].title, kApplicationTitle);

    // Emptied so that the last check speaks of the second call alone: a usable folder is accepted
    // without any box.
    dialogs.boxes.clear();
    environment.winePrefix = scratch.root().string();
    EXPECT_EQ(locatePrefix(environment, dialogs)->root(), scratch.root());
    EXPECT_TRUE(dialogs.boxes.empty());
}

// A first start on a prefix without the messenger: the greeting, then the main window.
class StartupWindowsTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so a greeting still open goes before the windows
    // object and the context. topLevelWidgets returns a list of its own, which deleting a window
    // does not disturb. The quit setting belongs to the whole application and would otherwise
    // carry over into the next test.
    ~StartupWindowsTest() override {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<ui::frmWelcome*>(window) != nullptr)
                delete window;
        testing::guiApplication().setQuitOnLastWindowClosed(true);
    }

    // Looks the window up anew at each call and throws WidgetNotFound once it is gone, which the
    // tests use to prove its deletion.
    ui::frmWelcome& greeting() { return testing::findWidget<ui::frmWelcome>("frmWelcome"); }

    // The order of the members matters: each one is built from those above it and destroyed before
    // them, so the windows object comes last.
    testing::TempPrefix prefix;
    platform::WineFileSystem files{prefix.prefix()};
    platform::WineRegistry registry{prefix.prefix()};
    testing::FixedUser user;
    testing::RecordingShell shell;
    platform::Platform platform{files, registry, user, shell};
    testing::RecordingUi ui;
    ui::UiContext context{platform, ui};
    StartupWindows windows{testing::guiApplication(), context};
};

TEST_F(StartupWindowsTest, OkShowsTheMainWindowAfterItsOpeningWarning) {
    // Run at OK even when no warm-up ran, before the opening shows anything.
    std::vector<std::size_t> boxesBeforeOpening;
    // Notes how many events the user interface had recorded when the hook ran. A result of {0}
    // therefore shows two things: it ran exactly once, and ahead of the warning box.
    windows.setBeforeOpening([&] { boxesBeforeOpening.push_back(ui.events.size()); });
    windows.start();
    // Off while the greeting is up, so that its closing cannot end the application before the main
    // window shows; after OK it must be on again.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    ASSERT_TRUE(greeting().isVisible());
    EXPECT_EQ(greeting().greeting(), "Hi tester.");
    EXPECT_EQ(windows.mainWindow(), nullptr);

    testing::clickButton(testing::findWidget<QPushButton>(greeting(), "Command1"));
    ASSERT_NE(windows.mainWindow(), nullptr);
    EXPECT_TRUE(windows.mainWindow()->isVisible());
    EXPECT_EQ(ui.events, std::vector<std::string>{"box:Couldn't find ICQ"});
    EXPECT_EQ(boxesBeforeOpening, std::vector<std::size_t>{0});
    for (const char* field : {"Text1", "Text2"})
        EXPECT_EQ(testing::findWidget<QLineEdit>(*windows.mainWindow(), field).text(), "c:\\")
            << field;
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
    // The greeting outlives the click and is deleted only when events are processed, so the lookup
    // may fail only after this.
    testing::processEvents();
    EXPECT_THROW(greeting(), testing::WidgetNotFound);
}

// While the greeting waits, the warm-up runs and the main window's controls are built, hidden;
// its opening waits for OK and then sees the drives as they are at OK.
TEST_F(StartupWindowsTest, TheMainWindowIsBuiltWhileTheGreetingWaitsAndOpensAtOk) {
    int warmUps = 0;
    windows.setWarmUp([&] { ++warmUps; });
    std::vector<int> warmUpsBeforeOpening;  // the opening waits for what the warm-up started
    windows.setBeforeOpening([&] { warmUpsBeforeOpening.push_back(warmUps); });
    windows.start();
    testing::showWindow(greeting());
    // Up to 20 rounds of events, so a warm-up that never comes fails the assertion below instead
    // of hanging the test.
    for (int i = 0; i < 20 && warmUps == 0; ++i)
        testing::processEvents();
    ASSERT_EQ(warmUps, 1);
    ui::frmVellorin* builtAhead = nullptr;
    // mainWindow() still answers null at this point, so the hidden window can be found only
    // through the application's list of top-level windows.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<ui::frmVellorin*>(window))
            builtAhead = main;
    ASSERT_NE(builtAhead, nullptr);
    EXPECT_FALSE(builtAhead->isVisible());
    EXPECT_EQ(windows.mainWindow(), nullptr);
    EXPECT_TRUE(ui.events.empty()) << "the opening ran before OK";

    // Added after the controls were built: finding e: in the list later proves that the drives are
    // read at OK, not at building time.
    prefix.addDrive('e');
    testing::clickButton(testing::findWidget<QPushButton>(greeting(), "Command1"));
    // The same object as before, so OK shows the window built ahead and does not make a second
    // one.
    ASSERT_EQ(windows.mainWindow(), builtAhead);
    EXPECT_TRUE(builtAhead->isVisible());
    EXPECT_EQ(ui.events, std::vector<std::string>{"box:Couldn't find ICQ"});
    auto& drives = testing::findWidget<QComboBox>(*builtAhead, "Drive1");
    EXPECT_NE(drives.findText("e:", Qt::MatchStartsWith), -1);
    // One more round of events, so that a warm-up repeated after OK would show in the count.
    testing::processEvents();
    EXPECT_EQ(warmUps, 1);
    EXPECT_EQ(warmUpsBeforeOpening, std::vector<int>{1});
}

TEST_F(StartupWindowsTest, ClosingTheGreetingOpensNoMainWindow) {
    windows.start();
    // A QPointer becomes null when its window is deleted, where a plain pointer would dangle. The
    // greeting has to be gone after one round of events, with neither a main window nor a box in
    // its place.
    QPointer<ui::frmWelcome> window = &greeting();
    window->close();
    testing::processEvents();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(windows.mainWindow(), nullptr);
    EXPECT_TRUE(ui.events.empty());
}

}  // namespace
}  // namespace vellorin::app
