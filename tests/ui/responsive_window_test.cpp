// The whole main window while a backup runs on a slow medium: it answers within 50 ms while
// many files are copied, while one long file is copied and during the final flush, paints every
// caption, shows progress that moves, and Exit, File > Exit or the close box close it at once and
// end the copy between two files.
//
// The medium is the prefix's real file system with each copy and the flush held back, as a
// slow disk holds them; everything else is real.
//
// The time charged to the window is the interface thread's own: while it runs or is blocked. Time
// in which it was ready to run but a loaded machine gave its processors to others is left out.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/concurrent_copy.h"
#include "fixed_user.h"
#include "gui_test_support.h"
#include "main_window_controls.h"
#include "platform/platform.h"
#include "platform/wine/registry/wine_registry.h"
#include "platform/wine/wine_file_system.h"
#include "processor_wait.h"
#include "recording_shell.h"
#include "recording_ui.h"
#include "temp_prefix.h"
#include "ui/frm_vellorin.h"
#include "watched_folder_copy.h"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kFiles = 16;             // the contact lists' files, the last one long
constexpr auto kCopyTime = 25ms;       // per file
constexpr auto kLongCopyTime = 300ms;  // the long file's
constexpr auto kFlushTime = 400ms;     // each flush of the set
constexpr qint64 kAnswerWithinMs = 50;
constexpr const char* kLongFile = "contacts15.dat";
constexpr const char* kFlushDescription = "Writing everything to the disk";

// A slow medium takes one file at a time, however many threads copy.
class SlowMedium : public WatchedFileSystem {
public:
    using WatchedFileSystem::WatchedFileSystem;
    void beforeFileCopy(const std::string& file) override {
        const std::lock_guard oneAtATime(medium_);
        std::this_thread::sleep_for(file.ends_with(kLongFile) ? kLongCopyTime : kCopyTime);
    }
    void flushToDisk(std::string_view path) override {
        std::this_thread::sleep_for(kFlushTime);
        WineFileSystem::flushToDisk(path);
    }

private:
    std::mutex medium_;
};

// The columns of the bar's middle row drawn in the highlight's blue, as the eye sees them:
// [first, last], or {-1, -1} when none is.
struct Filled {
    int first = -1, last = -1;
    int width() const { return first < 0 ? 0 : last - first + 1; }
};

Filled filledPart(QWidget& bar) {
    const QImage picture = bar.grab().toImage();
    Filled filled;
    for (int x = 0; x < picture.width(); ++x) {
        const QColor pixel = picture.pixelColor(x, picture.height() / 2);
        if (pixel.blue() > pixel.red() + 40) {
            filled.first = filled.first < 0 ? x : filled.first;
            filled.last = x;
        }
    }
    return filled;
}

// What the window showed at one tick of a clock on the interface thread.
struct Tick {
    qint64 at;              // ms since the click
    std::int64_t waitedNs;  // since the click, ready to run but kept off the processors
    bool barShown;
    int minimum, maximum, value;
    QString caption;
    QString description;  // what a screen reader hears besides the value
    Filled filled;        // what the eye sees of the bar, while it is shown
    int heard;            // the value a screen reader reads
};

int valueHeard(QWidget& bar) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&bar);
    return reader != nullptr && reader->valueInterface() != nullptr
               ? reader->valueInterface()->currentValue().toInt()
               : -1;
}

class ResponsiveWindowTest : public ::testing::Test {
public:
    ResponsiveWindowTest() {
        guiApplication();
        icq = prefix.driveC() / "Program Files" / "Icq";
        prefix.writeFile(icq / "Icq.exe", "MZ");
        for (int i = 0; i < kFiles; ++i)
            prefix.writeFile(icq / "Db" / ("contacts" + std::to_string(i) + ".dat"),
                             std::string(4096 * (i + 1), 'x'));
        prefix.writeFile(icq / "Bookmark" / "bookmarks.dat", "b");
        prefix.writeFile(icq / "Uin" / "uins.dat", "u");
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
        clickButton(widget<QAbstractButton>(kChooseBackupOption));
        clickButton(widget<QPushButton>(kNextButton));
        clickButton(widget<QCheckBox>(kContactListsCheck));
        clickButton(widget<QAbstractButton>(kIcq98aOption));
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
        auto& action = widget<QPushButton>(kActionButton);
        std::vector<Tick> ticks;
        QElapsedTimer sinceClick;
        std::int64_t waitedAtClick = 0;
        const auto waited = [&] { return processorWaitNs() - waitedAtClick; };
        QTimer clock;
        clock.setTimerType(Qt::PreciseTimer);
        clock.setInterval(5);
        QObject::connect(&clock, &QTimer::timeout, [&] {
            ticks.push_back({sinceClick.elapsed(), waited(), bar.isVisible(), bar.minimum(),
                             bar.maximum(), bar.value(), action.text(), bar.accessibleDescription(),
                             bar.isVisible() ? filledPart(bar) : Filled{}, valueHeard(bar)});
            if (onTick)
                onTick(ticks.back());
        });
        clock.start();
        sinceClick.start();
        waitedAtClick = processorWaitNs();
        clickButton(action);
        ticks.push_back(
            {sinceClick.elapsed(), waited(), bar.isVisible(), 0, 0, 0, action.text(), {}, {}, -1});
        return ticks;
    }

    // The longest the interface thread went without handling the clock, from the click on.
    static qint64 longestWait(const std::vector<Tick>& ticks) {
        const Tick click{};
        return std::max(longestGap(ticks), ticks.empty() ? 0 : ownTime(click, ticks.front()));
    }

    // The ms from `earlier` to `later` that were the interface thread's own: the time between
    // them less the time it was kept waiting for a processor.
    static qint64 ownTime(const Tick& earlier, const Tick& later) {
        return later.at - earlier.at - (later.waitedNs - earlier.waitedNs) / 1'000'000;
    }

    static qint64 spanOf(const std::vector<Tick>& ticks) {
        return ticks.empty() ? 0 : ticks.back().at - ticks.front().at;
    }

    // The longest time between two ticks in a row that was the interface thread's own.
    static qint64 longestGap(const std::vector<Tick>& ticks) {
        qint64 longest = 0;
        for (std::size_t i = 1; i < ticks.size(); ++i)
            longest = std::max(longest, ownTime(ticks[i - 1], ticks[i]));
        return longest;
    }

    // The ticks from the first to the last one that `during` holds for, and none around them.
    static std::vector<Tick> ticksWhile(const std::vector<Tick>& ticks,
                                        const std::function<bool(const Tick&)>& during) {
        const auto first = std::find_if(ticks.begin(), ticks.end(), during);
        const auto last = std::find_if(ticks.rbegin(), ticks.rend(), during);
        if (first == ticks.end())
            return {};
        return {first, last.base()};
    }

    // The longest row of ticks that showed the same count of files copied.
    static std::vector<Tick> longestStandstill(const std::vector<Tick>& ticks) {
        std::vector<Tick> longest, row;
        for (const Tick& tick : ticks) {
            const bool copying = tick.barShown && tick.description.contains(" files, ");
            if (!row.empty() && (!copying || tick.description != row.back().description)) {
                if (spanOf(row) > spanOf(longest))
                    longest = row;
                row.clear();
            }
            if (copying)
                row.push_back(tick);
        }
        return spanOf(row) > spanOf(longest) ? row : longest;
    }

    // Ticks `box` until it shows `checked`, as a user does.
    void setChecked(const char* box, bool checked) {
        auto& control = widget<QCheckBox>(box);
        if (control.isChecked() != checked)
            clickButton(control);
    }

    std::set<std::string> namesIn(const fs::path& folder) {
        std::set<std::string> names;
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                names.insert(entry.path().filename().string());
        return names;
    }

    // The files copied so far for `target`: in it, or in the folder beside it in which a new
    // folder's files wait to go in place together.
    std::size_t filesCopiedFor(const fs::path& target) {
        std::size_t count = namesIn(target).size();
        for (const std::string& name : stagingFoldersBeside(target))
            count += namesIn(target.parent_path() / name).size();
        return count;
    }
    std::set<std::string> stagingFoldersBeside(const fs::path& target) {
        std::set<std::string> staging;
        for (const std::string& name : namesIn(target.parent_path()))
            if (name.rfind(".vellorin-tmp-", 0) == 0)
                staging.insert(name);
        return staging;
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
    widget<QPushButton>(kActionButton).installEventFilter(&watch);

    // Half-way through the copy the user ticks "Bookmarks": the click is handled at once, and
    // the backup keeps the selection it started with.
    bool clickedDuringCopy = false;
    const std::vector<Tick> ticks = backUpWatching([&](const Tick& tick) {
        if (!clickedDuringCopy && tick.barShown && tick.maximum > 0 && tick.value >= 400) {
            clickedDuringCopy = true;
            clickButton(widget<QCheckBox>(kBookmarksCheck));
        }
    });

    const qint64 expected = std::chrono::duration_cast<std::chrono::milliseconds>(
                                (kFiles - 1) * kCopyTime + kLongCopyTime + kFlushTime)
                                .count();
    ASSERT_GE(ticks.back().at, expected) << "the backup did not wait for its slow medium";
    EXPECT_LT(longestWait(ticks), kAnswerWithinMs);
    EXPECT_GT(ticks.size(), static_cast<std::size_t>(expected / 10));

    // The window answers all through the long file's copy: the count of files done stands still
    // meanwhile, and the clock still ticks every few ms.
    const std::vector<Tick> longCopy = longestStandstill(ticks);
    EXPECT_GE(spanOf(longCopy), std::chrono::milliseconds(kLongCopyTime).count() / 2);
    EXPECT_LT(longestGap(longCopy), kAnswerWithinMs);
    // And all through the flushes, the bar busy.
    const std::vector<Tick> flush = ticksWhile(ticks, [](const Tick& tick) {
        return tick.barShown && tick.description == kFlushDescription;
    });
    EXPECT_GE(spanOf(flush), std::chrono::milliseconds(kFlushTime).count() - 100);
    EXPECT_LT(longestGap(flush), kAnswerWithinMs);
    // The eye sees it busy: a short block that moves, never a bar that looks full or stopped.
    const int barWidth = widget<QProgressBar>("OperationProgress").width();
    std::set<int> blockPlaces;
    int sharesShown = 0, empty = 0, full = 0;
    for (const Tick& tick : flush) {
        sharesShown += tick.maximum != 0;
        empty += tick.filled.width() == 0;
        full += tick.filled.width() >= barWidth / 2;
        blockPlaces.insert(tick.filled.first);
    }
    EXPECT_EQ(sharesShown, 0) << "ticks of the flush that showed a share";
    EXPECT_EQ(empty, 0) << "ticks of the flush that showed an empty bar";
    EXPECT_EQ(full, 0) << "ticks of the flush that showed a bar looking full";
    EXPECT_GE(blockPlaces.size(), 5u);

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
    // The eye sees the same: the drawn part grows from the left, step by step.
    std::vector<int> drawn;
    for (const Tick& tick : ticks)
        if (tick.barShown && tick.maximum == 1000 &&
            (drawn.empty() || drawn.back() != tick.filled.width()))
            drawn.push_back(tick.filled.width());
    EXPECT_GE(drawn.size(), 4u);
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));
    EXPECT_GE(drawn.back(), barWidth * 7 / 10);
    // Screen readers get the bar by its name, its value and how many files and bytes are done.
    EXPECT_EQ(widget<QProgressBar>("OperationProgress").accessibleName(), "Copy progress");
    const auto copying = std::find_if(ticks.begin(), ticks.end(), [](const Tick& tick) {
        return tick.barShown && tick.maximum == 1000 && tick.value > 0;
    });
    ASSERT_NE(copying, ticks.end());
    EXPECT_TRUE(copying->description.contains(QString(" of %1 files, ").arg(kFiles)))
        << copying->description.toStdString();
    int heardOtherwise = 0;
    for (const Tick& tick : ticks)
        heardOtherwise += tick.barShown && tick.maximum == 1000 && tick.heard != tick.value;
    EXPECT_EQ(heardOtherwise, 0) << "ticks at which a screen reader heard another share";
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_GE(shares.back(), 700);
    EXPECT_TRUE(busyWhileFlushing);
    EXPECT_FALSE(ticks.back().barShown);

    for (const char* caption :
         {"Creating information for you...", "Creating folder...", "Copying Contact List(s)..."})
        EXPECT_NE(std::find(painted.begin(), painted.end(), QString(caption)), painted.end())
            << caption << " never painted";

    EXPECT_TRUE(clickedDuringCopy);
    EXPECT_TRUE(widget<QCheckBox>(kBookmarksCheck).isChecked());
    const fs::path set = prefix.driveC() / "Vellorin";
    EXPECT_EQ(namesIn(set / "1").size(), static_cast<std::size_t>(kFiles));
    EXPECT_FALSE(fs::exists(set / "2"));
    ASSERT_EQ(seam.boxes.size(), 1u);
    EXPECT_EQ(seam.boxes[0].text,
              "A back up of your ICQ Contact List(s)\ris now saved in c:\\Vellorin.");
    EXPECT_EQ(widget<QPushButton>(kActionButton).text(), "&Back up now");
}

// Every way the user closes the window during the copy: it is gone at once, and the copy ends
// between two files.
struct ClosingWay {
    const char* name;
    std::function<void(ui::frmVellorin&)> close;
};

void PrintTo(const ClosingWay& way, std::ostream* out) {
    *out << way.name;
}

class ClosingDuringTheCopyTest : public ResponsiveWindowTest,
                                 public ::testing::WithParamInterface<ClosingWay> {};

TEST_P(ClosingDuringTheCopyTest, ClosesAtOnceAndEndsTheCopyBetweenTwoFiles) {
    const fs::path target = prefix.driveC() / "Vellorin" / "1";
    std::size_t filesAtExit = 0;
    qint64 exitTook = -1;
    bool hiddenAtOnce = false;
    const std::vector<Tick> ticks = backUpWatching([&](const Tick&) {
        if (exitTook >= 0 || filesCopiedFor(target) < 3)
            return;
        filesAtExit = filesCopiedFor(target);
        QElapsedTimer exit;
        exit.start();
        const std::int64_t waitedBefore = processorWaitNs();
        GetParam().close(*window);
        exitTook = exit.elapsed() - (processorWaitNs() - waitedBefore) / 1'000'000;
        hiddenAtOnce = !window->isVisible();
    });

    EXPECT_LT(longestWait(ticks), kAnswerWithinMs);
    ASSERT_GE(exitTook, 0);
    EXPECT_LT(exitTook, kAnswerWithinMs);
    EXPECT_TRUE(hiddenAtOnce);
    // A folder's files go in place together or not at all: the files copied before the click
    // are taken away again, and nothing half-written is left.
    EXPECT_GE(filesAtExit, 3u);
    EXPECT_TRUE(namesIn(target).empty());
    EXPECT_TRUE(stagingFoldersBeside(target).empty());
    // No farewell (the caption showed progress) and no closing message.
    EXPECT_TRUE(seam.boxes.empty()) << seam.texts().front();
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, ClosingDuringTheCopyTest,
    ::testing::Values(ClosingWay{"the Exit button",
                                 [](ui::frmVellorin& window) {
                                     clickButton(findWidget<QPushButton>(window, kExitButton));
                                 }},
                      ClosingWay{"File > Exit",
                                 [](ui::frmVellorin& window) {
                                     static_cast<QAction&>(findObject(&window, kExitMenuEntry,
                                                                      QAction::staticMetaObject))
                                         .trigger();
                                 }},
                      ClosingWay{"the close box",
                                 [](ui::frmVellorin& window) { window.windowHandle()->close(); }}),
    [](const auto& info) {
        std::string name;
        for (const char c : std::string(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });

// Every caption of the backup is painted on the action button, whatever is ticked.
struct TickedItems {
    bool contactLists, bookmarks, uins;
    std::vector<QString> captions;  // painted in this order
};

void PrintTo(const TickedItems& ticked, std::ostream* out) {
    *out << (ticked.contactLists ? "contact lists " : "") << (ticked.bookmarks ? "bookmarks " : "")
         << (ticked.uins ? "UINs " : "") << "ticked";
}

class BackupCaptionsTest : public ResponsiveWindowTest,
                           public ::testing::WithParamInterface<TickedItems> {};

TEST_P(BackupCaptionsTest, EveryCaptionIsPaintedInItsOrder) {
    setChecked(kContactListsCheck, GetParam().contactLists);
    setChecked(kBookmarksCheck, GetParam().bookmarks);
    setChecked(kUinsCheck, GetParam().uins);
    std::vector<QString> painted;
    struct PaintWatch : QObject {
        std::vector<QString>& painted;
        explicit PaintWatch(std::vector<QString>& p) : painted(p) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                const QString text = static_cast<QPushButton*>(watched)->text();
                if (painted.empty() || painted.back() != text)
                    painted.push_back(text);
            }
            return false;
        }
    } watch(painted);
    widget<QPushButton>(kActionButton).installEventFilter(&watch);

    backUpWatching();

    std::vector<QString> expected{"Creating information for you..."};
    expected.insert(expected.end(), GetParam().captions.begin(), GetParam().captions.end());
    expected.push_back("&Back up now");
    // The captions painted since the click, in order; the first paint may still be the mode's.
    if (!painted.empty() && painted.front() == "&Back up now")
        painted.erase(painted.begin());
    EXPECT_EQ(painted, expected);
}

INSTANTIATE_TEST_SUITE_P(
    WhatIsTicked, BackupCaptionsTest,
    ::testing::Values(
        TickedItems{true, false, false, {"Creating folder...", "Copying Contact List(s)..."}},
        TickedItems{false, true, false, {"Creating folder...", "Copying Bookmarks..."}},
        TickedItems{true,
                    true,
                    true,
                    {"Creating folders...", "Copying Contact List(s)...", "Copying Bookmarks...",
                     "Copying UIN(s)..."}}));

}  // namespace
}  // namespace vellorin::testing
