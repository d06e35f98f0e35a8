// How long the calling thread has waited for a processor: ready to run, but kept off every one
// because other threads or programs had them. A busy machine delays a thread this way without the
// thread doing anything, so timing tests take this time out of what they charge to the code.
//
// Linux counts it per thread in /proc/thread-self/schedstat (the second figure, in ns). Where the
// kernel keeps no such count, the time is 0: nothing is taken out, and the timing is as strict as
// the wall clock.
#pragma once

#include <cstdint>
#include <fstream>

namespace vellorin::testing {

inline std::int64_t processorWaitNs() {
    std::ifstream schedstat("/proc/thread-self/schedstat");
    std::int64_t running = 0, waiting = 0;
    if (!(schedstat >> running >> waiting))
        return 0;
    return waiting;
}

}  // namespace vellorin::testing
