/*
 * Checks forEachOnThreads and WorkGroup from the outside, through call counts, the process's
 * thread count and the exceptions that reach the caller. The items count themselves in atomics,
 * since several threads may run them at once, and the checks read those counts after the call has
 * ended.
 */
#include "platform/workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <iterator>
#include <latch>
#include <stdexcept>
#include <vector>

namespace vellorin::platform {
namespace {

// Linux lists one entry per thread of the calling process in this folder, so the distance between
// the iterators is the thread count.
std::ptrdiff_t threadsOfProcess() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                         std::filesystem::directory_iterator());
}

// Four items that each wait until all four are at work: they only end when four threads run
// them at once.
void fourAtOnce(std::vector<std::atomic<int>>& calls) {
    std::latch allAtWork(4);
    forEachOnThreads(calls.size(), 4, [&](std::size_t i) {
        ++calls[i];
        allAtWork.arrive_and_wait();
    });
}

TEST(Workers, WorkHandedOverInTurnRunsOnTheThreadsTheEarlierWorkStarted) {
    std::vector<std::atomic<int>> first(4);
    std::vector<std::atomic<int>> second(4);
    fourAtOnce(first);
    // Taken after the first round, so threads started for that round are already included and the
    // second must leave the number unchanged.
    const std::ptrdiff_t threads = threadsOfProcess();
    fourAtOnce(second);
    EXPECT_EQ(threadsOfProcess(), threads);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(first[i], 1) << i;
        EXPECT_EQ(second[i], 1) << i;
    }
}

TEST(Workers, AFailingItemReachesTheCallerOnceEveryOtherItemRan) {
    for (const std::size_t threads : {1, 8}) {
        std::vector<std::atomic<int>> calls(50);
        try {
            forEachOnThreads(calls.size(), threads, [&](std::size_t i) {
                // Counted before the throw, so item 7 also ends with a count of 1.
                ++calls[i];
                if (i == 7)
                    throw std::runtime_error("item 7");
            });
            FAIL() << "the failure was not handed on";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "item 7");
        }
        for (std::size_t i = 0; i < calls.size(); ++i)
            EXPECT_EQ(calls[i], 1) << threads << " threads, item " << i;
    }

    WorkGroup group;
    group.start([] { throw std::runtime_error("started work"); });
    EXPECT_THROW(group.wait(), std::runtime_error);
    group.start([] {});
    EXPECT_NO_THROW(group.wait());  // a failure is handed on once
}

}  // namespace
}  // namespace vellorin::platform
