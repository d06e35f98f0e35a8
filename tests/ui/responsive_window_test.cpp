// The whole main window while a backup runs on a slow medium: it answers within 50 ms during a
// long copy and during the final flush, paints every caption, shows progress that moves, and a
// click on Exit closes it at once and ends the copy between two files.
//
// The medium is the prefix's real file system with each copy and the flush held back, as a
// slow disk holds them; everything else is real.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/concurrent_copy.h"
#include "fixed_user.h"
#include "gui_test_support.h"
#include "platform/platform.h"
#include "platform/wine/registry/wine_registry.h"
#include "platform/wine/wine_file_system.h"
#include "recording_shell.h"
#include "recording_ui.h"
#include "temp_prefix.h"
#include "ui/frm_vellorin.h"
#include "watched_folder_copy.h"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kFiles = 16;
constexpr auto kCopyTime = 25ms;    // per file
constexpr auto kFlushTime = 400ms;  // the one flush before the closing message
constexpr qint64 kAnswerWithinMs = 50;

// A slow medium takes one file at a time, however many threads copy.
class SlowMedium : public platform::WineFileSystem {
public:
    using WineFileSystem::WineFileSystem;
    std::unique_ptr<platform::FolderCopy> openFolderCopy(std::string_view source,
                                                         std::string_view target) override {
        return std::make_unique<WatchedFolderCopy>(
            WineFileSystem::openFolderCopy(source, target), std::string(target),
            [this](const std::string&) {
                const std::lock_guard oneAtATime(medium_);
                std::this_thread::sleep_for(kCopyTime);
            },
            WatchedFolderCopy::Hook{});
    }
    void flushToDisk(std::string_view path) override {
        std::this_thread::sleep_for(kFlushTime);
        WineFileSystem::flushToDisk(path);
    }

private:
    std::mutex medium_;
};

// What the window showed at one tick of a clock on the interface thread.
struct Tick {
    qint64 at;  // ms since the click
    bool barShown;
    int minimum, maximum, value;
    QString caption;
    QString description;  // what a screen reader hears besides the value
};

class ResponsiveWindowTest : public ::testing::Test {
public:
    ResponsiveWindowTest() {
        guiApplication();
        icq = prefix.driveC() / "Program Files" / "Icq";
        prefix.writeFile(icq / "Icq.exe", "MZ");
        for (int i = 0; i < kFiles; ++i)
            prefix.writeFile(icq / "Db" / ("contacts" + std::to_string(i) + ".dat"),
                             std::string(4096 * (i + 1), 'x'));
        const std::string path = "C:\\Program Files\\Icq";
        platform::HKEY key{};
        registry.RegCreateKeyA(platform::HKEY_LOCAL_MACHINE,
                               "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ICQ.exe",
                               &key);
        registry.RegSetValueExA(key, "Path", 0, platform::REG_SZ,
                                reinterpret_cast<const platform::BYTE*>(path.c_str()),
                                static_cast<platform::DWORD>(path.size() + 1));
        registry.RegCloseKey(key);
        window = std::make_unique<ui::frmVellorin>(context);
        showWindow(*window);
        clickButton(widget<QAbstractButton>("Option3"));
        clickButton(widget<QPushButton>("cmdNext"));
        clickButton(widget<QCheckBox>("Check1"));
        clickButton(widget<QAbstractButton>("Option1"));
    }
    ~ResponsiveWindowTest() override {
        if (window)
            window->close();
    }

    template <typename Widget>
    Widget& widget(const char* name) {
        return findWidget<Widget>(*window, QString::fromLatin1(name));
    }

    // Clicks the action button with a clock ticking every few ms on the interface thread;
    // `onTick` may act as a user. Returns every tick seen until the operation ended.
    std::vector<Tick> backUpWatching(const std::function<void(const Tick&)>& onTick = {}) {
        auto& bar = widget<QProgressBar>("OperationProgress");
        auto& action = widget<QPushButton>("cmdBackRest");
        std::vector<Tick> ticks;
        QElapsedTimer sinceClick;
        QTimer clock;
        clock.setTimerType(Qt::PreciseTimer);
        clock.setInterval(5);
        QObject::connect(&clock, &QTimer::timeout, [&] {
            ticks.push_back({sinceClick.elapsed(), bar.isVisible(), bar.minimum(), bar.maximum(),
                             bar.value(), action.text(), bar.accessibleDescription()});
            if (onTick)
                onTick(ticks.back());
        });
        clock.start();
        sinceClick.start();
        clickButton(action);
        ticks.push_back({sinceClick.elapsed(), bar.isVisible(), 0, 0, 0, action.text(), {}});
        return ticks;
    }

    // The longest the interface thread went without handling the clock.
    static qint64 longestWait(const std::vector<Tick>& ticks) {
        qint64 longest = 0;
        for (std::size_t i = 1; i < ticks.size(); ++i)
            longest = std::max(longest, ticks[i].at - ticks[i - 1].at);
        return std::max(longest, ticks.empty() ? 0 : ticks.front().at);
    }

    std::set<std::string> namesIn(const fs::path& folder) {
        std::set<std::string> names;
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                names.insert(entry.path().filename().string());
        return names;
    }

    TempPrefix prefix;
    fs::path icq;
    SlowMedium files{prefix.prefix()};
    platform::WineRegistry registry{prefix.prefix()};
    FixedUser user;
    RecordingShell shell;
    platform::Platform platform{files, registry, user, shell};
    RecordingUi seam;
    ui::UiContext context{platform, seam};
    std::unique_ptr<ui::frmVellorin> window;
};

TEST_F(ResponsiveWindowTest, AnswersDuringTheCopyAndTheFlushAndShowsProgress) {
    // Every caption the button paints, in order.
    std::vector<QString> painted;
    struct PaintWatch : QObject {
        std::vector<QString>& painted;
        explicit PaintWatch(std::vector<QString>& p) : painted(p) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                painted.push_back(static_cast<QPushButton*>(watched)->text());
            return false;
        }
    } watch(painted);
    widget<QPushButton>("cmdBackRest").installEventFilter(&watch);

    // Half-way through the copy the user ticks "Bookmarks": the click is handled at once, and
    // the backup keeps the selection it started with.
    bool clickedDuringCopy = false;
    const std::vector<Tick> ticks = backUpWatching([&](const Tick& tick) {
        if (!clickedDuringCopy && tick.barShown && tick.maximum > 0 && tick.value >= 400) {
            clickedDuringCopy = true;
            clickButton(widget<QCheckBox>("Check2"));
        }
    });

    const qint64 expected =
        std::chrono::duration_cast<std::chrono::milliseconds>(kFiles * kCopyTime + kFlushTime)
            .count();
    ASSERT_GE(ticks.back().at, expected) << "the backup did not wait for its slow medium";
    EXPECT_LT(longestWait(ticks), kAnswerWithinMs);
    EXPECT_GT(ticks.size(), static_cast<std::size_t>(expected / 10));

    // The progress moves forward while copying (the bar renews itself every 50 ms), then runs
    // busy through the flush.
    std::vector<int> shares;
    bool busyWhileFlushing = false;
    for (const Tick& tick : ticks) {
        if (tick.barShown && tick.maximum == 1000 &&
            (shares.empty() || shares.back() != tick.value))
            shares.push_back(tick.value);
        if (tick.barShown && tick.maximum == 0 && tick.at > expected - 300)
            busyWhileFlushing = true;
    }
    EXPECT_GE(shares.size(), 4u);
    // Screen readers get the bar by its name, its value and how many files and bytes are done.
    EXPECT_EQ(widget<QProgressBar>("OperationProgress").accessibleName(), "Copy progress");
    const auto copying = std::find_if(ticks.begin(), ticks.end(), [](const Tick& tick) {
        return tick.barShown && tick.maximum == 1000 && tick.value > 0;
    });
    ASSERT_NE(copying, ticks.end());
    EXPECT_TRUE(copying->description.contains(QString(" of %1 files, ").arg(kFiles)))
        << copying->description.toStdString();
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_GE(shares.back(), 700);
    EXPECT_TRUE(busyWhileFlushing);
    EXPECT_FALSE(ticks.back().barShown);

    for (const char* caption :
         {"Creating information for you...", "Creating folder...", "Copying Contact List(s)..."})
        EXPECT_NE(std::find(painted.begin(), painted.end(), QString(caption)), painted.end())
            << caption << " never painted";

    EXPECT_TRUE(clickedDuringCopy);
    EXPECT_TRUE(widget<QCheckBox>("Check2").isChecked());
    const fs::path set = prefix.driveC() / "Vellorin";
    EXPECT_EQ(namesIn(set / "1").size(), static_cast<std::size_t>(kFiles));
    EXPECT_FALSE(fs::exists(set / "2"));
    ASSERT_EQ(seam.boxes.size(), 1u);
    EXPECT_EQ(seam.boxes[0].text,
              "A back up of your ICQ Contact List(s)\ris now saved in c:\\Vellorin.");
    EXPECT_EQ(widget<QPushButton>("cmdBackRest").text(), "&Back up now");
}

TEST_F(ResponsiveWindowTest, ExitDuringTheCopyClosesAtOnceAndEndsItBetweenTwoFiles) {
    const fs::path target = prefix.driveC() / "Vellorin" / "1";
    std::size_t filesAtExit = 0;
    qint64 exitTook = -1;
    bool hiddenAtOnce = false;
    const std::vector<Tick> ticks = backUpWatching([&](const Tick&) {
        if (exitTook >= 0 || namesIn(target).size() < 3)
            return;
        filesAtExit = namesIn(target).size();
        QElapsedTimer exit;
        exit.start();
        clickButton(widget<QPushButton>("cmdExit"));
        exitTook = exit.elapsed();
        hiddenAtOnce = !window->isVisible();
    });

    EXPECT_LT(longestWait(ticks), kAnswerWithinMs);
    ASSERT_GE(exitTook, 0);
    EXPECT_LT(exitTook, kAnswerWithinMs);
    EXPECT_TRUE(hiddenAtOnce);
    // The files being copied at the click (one for each copying thread at most) are finished,
    // and no other one is begun.
    const std::set<std::string> left = namesIn(target);
    EXPECT_GE(left.size(), filesAtExit);
    EXPECT_LE(left.size(), filesAtExit + copyThreads(kFiles));
    EXPECT_LT(left.size(), static_cast<std::size_t>(kFiles));
    for (const std::string& name : left)
        EXPECT_EQ(name.rfind("contacts", 0), 0u) << name << " left behind";
    // No farewell (the caption showed progress) and no closing message.
    EXPECT_TRUE(seam.boxes.empty()) << seam.texts().front();
}

}  // namespace
}  // namespace vellorin::testing
