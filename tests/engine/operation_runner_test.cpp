// An operation on its own thread: what it asks of the window runs on the interface thread, in
// its order, a box holds it until answered, the inputs are those of the start, and a closing
// window ends it. Then its progress, as a window reads it while a real backup copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/operation_runner.h"
#include "engine_fixture.h"

namespace vellorin::testing {
namespace {

using namespace std::chrono_literals;

MessageBox titled(const char* title) {
    MessageBox box;
    box.text = title;
    box.title = title;
    return box;
}

class OperationRunnerTest : public ::testing::Test {
protected:
    QueuedInterfaceThread interfaceThread;
    OperationRunner runner{interfaceThread};
    RecordingDialogs dialogs;
    FakeHost host{dialogs};
    const std::thread::id testThread = std::this_thread::get_id();
};

TEST_F(OperationRunnerTest, CallsRunOnTheInterfaceThreadInOrderAndABoxHoldsTheWork) {
    std::atomic<int> step{0};
    std::vector<std::thread::id> callThreads;
    host.onCaption = [&](std::string_view) { callThreads.push_back(std::this_thread::get_id()); };
    dialogs.answer(MessageAnswer::Cancel, [&] {
        callThreads.push_back(std::this_thread::get_id());
        // While the box is open the work waits for its answer.
        std::this_thread::sleep_for(30ms);
        EXPECT_EQ(step, 1);
    });
    std::thread::id workThread;
    runner.run(dialogs, host, [&](UserDialogs& work, OperationHost& window) {
        workThread = std::this_thread::get_id();
        window.setActionCaption("one");
        step = 1;
        EXPECT_EQ(work.showMessage(titled("first")), MessageAnswer::Cancel);
        step = 2;
        work.beep();
        window.setActionCaption("two");
        work.showMessage(titled("second"));
    });
    EXPECT_NE(workThread, testThread);
    EXPECT_EQ(callThreads, std::vector<std::thread::id>(3, testThread));
    EXPECT_EQ(dialogs.events, (std::vector<std::string>{"caption:one", "box:first", "beep",
                                                        "caption:two", "box:second"}));
}

TEST_F(OperationRunnerTest, TheWorkKeepsTheFoldersAndSelectionOfItsStart) {
    host.icq = "C:\\Icq";
    host.backup = "D:\\";
    host.chosen = {true, false, false, IcqRelease::Icq99a};
    host.onCaption = [&](std::string_view) {
        host.icq = "E:\\";
        host.backup = "E:\\";
        host.chosen = {};
    };
    runner.run(dialogs, host, [&](UserDialogs&, OperationHost& window) {
        window.setActionCaption("the user moves both lists now");
        EXPECT_EQ(window.icqFolder(), "C:\\Icq");
        EXPECT_EQ(window.backupFolder(), "D:\\");
        EXPECT_TRUE(window.selection().contactLists);
        EXPECT_EQ(window.selection().release, IcqRelease::Icq99a);
    });
}

TEST_F(OperationRunnerTest, AClosingWindowShowsNoFurtherBoxAndIsSeenAtOnce) {
    // The window closes while the first box is open, which takes the box down.
    dialogs.answer(MessageAnswer::Ok, [&] { host.closing = true; });
    bool abandonedAtTheOpenBox = false;
    bool abandonedAtTheNextBox = false;
    runner.run(dialogs, host, [&](UserDialogs& work, OperationHost& window) {
        try {
            work.showMessage(titled("open while closing"));
        } catch (const OperationAbandoned&) {
            abandonedAtTheOpenBox = true;
        }
        EXPECT_TRUE(window.closeRequested());
        try {
            work.showMessage(titled("never shown"));
        } catch (const OperationAbandoned&) {
            abandonedAtTheNextBox = true;
        }
    });
    EXPECT_TRUE(abandonedAtTheOpenBox);
    EXPECT_TRUE(abandonedAtTheNextBox);
    EXPECT_EQ(dialogs.events, std::vector<std::string>{"box:open while closing"});
}

TEST_F(OperationRunnerTest, WhatTheWorkThrowsIsThrownOnTheInterfaceThread) {
    host.onCaption = [](std::string_view) {
        throw platform::RuntimeError(platform::err::kPathNotFound);
    };
    int caught = 0;
    try {
        runner.run(dialogs, host, [&](UserDialogs&, OperationHost& window) {
            // A failure of a call carried out on the interface thread reaches the work...
            try {
                window.setActionCaption("x");
            } catch (const platform::RuntimeError& error) {
                EXPECT_EQ(error.number(), platform::err::kPathNotFound);
                ++caught;
            }
            // ...and what the work lets out reaches the caller.
            throw platform::RuntimeError(platform::err::kDiskFull);
        });
    } catch (const platform::RuntimeError& error) {
        EXPECT_EQ(error.number(), platform::err::kDiskFull);
        ++caught;
    }
    EXPECT_EQ(caught, 2);
}

// ---- Progress ---------------------------------------------------------------------------------

TEST(OperationProgressTest, ShareOfTheCopyingWeighsFilesAndBytes) {
    using Phase = OperationProgress::Phase;
    const struct {
        OperationProgress::Snapshot snapshot;
        int permille;
    } cases[] = {
        {{Phase::Idle, 0, 10, 0, 100}, -1},
        {{Phase::Preparing, 0, 10, 0, 100}, -1},
        {{Phase::Flushing, 10, 10, 100, 100}, -1},
        {{Phase::Copying, 0, 0, 0, 0}, -1},  // nothing to copy: no share to tell
        {{Phase::Copying, 0, 10, 0, 100}, 0},
        {{Phase::Copying, 5, 10, 50, 100}, 500},
        {{Phase::Copying, 10, 10, 100, 100}, 1000},
        {{Phase::Copying, 12, 10, 900, 100}, 1000},  // more than measured: never past the end
        {{Phase::Copying, 1, 2, 64 << 20, 64 << 20}, 999},  // a large file and an empty one
        {{Phase::Copying, 1, 2, 0, 0}, 500},                // empty files count by number
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.snapshot.permille(), c.permille)
            << c.snapshot.filesDone << "/" << c.snapshot.filesTotal << " files, "
            << c.snapshot.bytesDone << "/" << c.snapshot.bytesTotal << " bytes";
}

TEST(OperationProgressTest, ThePartsOfALargeFileCountUntilItsOutcomeTakesTheirPlace) {
    OperationProgress progress;
    progress.start();
    const auto bytesDone = [&] { return progress.snapshot().bytesDone; };
    progress.partCopied(32);
    progress.partCopied(32);
    EXPECT_EQ(bytesDone(), 64u);
    progress.fileCopied(80);  // copied whole: its size, then what was told in parts goes
    progress.partCopied(-64);
    EXPECT_EQ(bytesDone(), 80u);
    progress.partCopied(32);  // a second file fails after one part
    progress.partCopied(-32);
    EXPECT_EQ(bytesDone(), 80u);
    EXPECT_EQ(progress.snapshot().filesDone, 1u);
}

class ProgressDuringABackupTest : public EngineTest {};

TEST_F(ProgressDuringABackupTest, FilesAndBytesGrowToTheMeasuredTotalsThenTheFlushAndIdle) {
    const fs::path icq = host("C:\\Icq");
    prefix.writeFile(icq / "Icq.exe", "MZ");
    prefix.writeFile(icq / "Db" / "a.dat", std::string(1000, 'a'));
    prefix.writeFile(icq / "Db" / "b.dat", std::string(3000, 'b'));
    prefix.writeFile(icq / "Uin" / "c.uin", std::string(500, 'c'));
    prefix.addDrive('d');
    window.icq = "C:\\Icq";
    window.backup = "D:\\";
    window.chosen = {true, false, true, IcqRelease::Icq98a};
    std::vector<OperationProgress::Snapshot> seen;
    dialogs.onPendingEvents = [&] { seen.push_back(operations.progress().snapshot()); };
    OperationProgress::Phase atTheClosingBox{};
    dialogs.answer(MessageAnswer::Ok,
                   [&] { atTheClosingBox = operations.progress().snapshot().phase; });

    operations.actionClicked(OperationKind::Backup);

    // Pending events are handled at least at the end of each folder's copy, and the copy
    // counts every file as it is put in place (the UIN folder's may be copied already when the
    // contact lists' end: small folders are copied side by side).
    ASSERT_GE(seen.size(), 2u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].phase, OperationProgress::Phase::Copying);
        EXPECT_EQ(seen[i].filesTotal, 3u);
        EXPECT_EQ(seen[i].bytesTotal, 4500u);
        if (i > 0) {
            EXPECT_GE(seen[i].filesDone, seen[i - 1].filesDone);
            EXPECT_GE(seen[i].bytesDone, seen[i - 1].bytesDone);
        }
    }
    const auto afterTheContactLists = [](const OperationProgress::Snapshot& s) {
        return s.filesDone >= 2 && s.bytesDone >= 4000;
    };
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), afterTheContactLists));
    EXPECT_EQ(seen.back().filesDone, 3u);
    EXPECT_EQ(seen.back().bytesDone, 4500u);
    // The first round may come when the UIN file is copied too: never later than the end.
    EXPECT_LE(seen.front().permille(), seen.back().permille());
    EXPECT_EQ(seen.back().permille(), 1000);
    EXPECT_EQ(atTheClosingBox, OperationProgress::Phase::Flushing);
    EXPECT_EQ(operations.progress().snapshot().phase, OperationProgress::Phase::Idle);
}

}  // namespace
}  // namespace vellorin::testing
