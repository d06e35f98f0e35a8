// The kernel's writing steps of a copy, with a test's hands in the middle of each file: a copy
// stops halfway, runs `midway` with the source's descriptor and then copies the rest, as a slow
// medium leaves room for a writer to change the source meanwhile. `midway` may run on several
// copying threads at once.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <utility>

#include "platform/wine/safe_copy.h"

namespace vellorin::testing {

class MidwayWrites : public platform::FileWrites {
public:
    using Midway = std::function<void(int source)>;

    explicit MidwayWrites(Midway midway) : midway_(std::move(midway)) {}

    void copy(int from, int to, off_t size, platform::Sha256& hasher) override {
        ++copies;
        const off_t half = size / 2;
        FileWrites::copy(from, to, half, hasher);
        midway_(from);
        FileWrites::copy(from, to, size - half, hasher);
    }

    std::atomic<int> copies{0};  // the files' copies begun, every attempt counted

private:
    Midway midway_;
};

}  // namespace vellorin::testing
