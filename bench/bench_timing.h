// What every whole-program benchmark times with: the median of its runs, and runs of ours and
// of the tool beside it taken in turns, each going first every other time, so that neither
// always finds the caches the other left.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vellorin::bench {

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Calls `ours` and `theirs` `repetitions` times each, in turns, adding the seconds each gives
// back to `oursTimes` and `theirsTimes`.
template <typename Ours, typename Theirs>
void takeTurns(int repetitions, std::vector<double>& oursTimes, std::vector<double>& theirsTimes,
               Ours ours, Theirs theirs) {
    for (int i = 0; i < repetitions; ++i) {
        if (i % 2 == 0) {
            oursTimes.push_back(ours());
            theirsTimes.push_back(theirs());
        } else {
            theirsTimes.push_back(theirs());
            oursTimes.push_back(ours());
        }
    }
}

// The times a run of ours and of the tool beside it took, and of our run's own flush.
struct TurnTimes {
    std::vector<double> ours, oursFlush, theirs;
};

// takeTurns for a run that also tells how long its flush took: `run.ours()`, `run.flushSeconds()`
// right after it, and `run.theirs()`.
template <typename Run>
void takeTurnsWithFlush(int repetitions, Run& run, TurnTimes& times) {
    takeTurns(
        repetitions, times.ours, times.theirs,
        [&] {
            const double seconds = run.ours();
            times.oursFlush.push_back(run.flushSeconds());
            return seconds;
        },
        [&] { return run.theirs(); });
}

}  // namespace vellorin::bench
