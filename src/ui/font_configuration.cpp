#include "ui/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <mutex>
#include <thread>

namespace vellorin::ui {

namespace {

struct Reading {
    std::mutex lock;
    std::thread reader;
};

Reading& reading() {
    static Reading state;
    return state;
}

// A new thread may wait for the end of this one's time slice on this processor; on another of
// the allowed processors it starts at once.
void keepOffThisProcessor(std::thread& thread) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    const int here = sched_getcpu();
    if (here < 0 || CPU_COUNT(&allowed) < 2 || !CPU_ISSET(here, &allowed))
        return;
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

}  // namespace

FontConfigurationReadAhead::FontConfigurationReadAhead() {
    Reading& state = reading();
    const std::lock_guard lock(state.lock);
    if (state.reader.joinable())
        return;
    // What Qt's font database calls first; once it has run, Qt's own call returns at once.
    state.reader = std::thread([] { FcInit(); });
    keepOffThisProcessor(state.reader);
}

FontConfigurationReadAhead::~FontConfigurationReadAhead() {
    waitForFontConfiguration();
}

void waitForFontConfiguration() {
    Reading& state = reading();
    const std::lock_guard lock(state.lock);
    if (state.reader.joinable())
        state.reader.join();
}

}  // namespace vellorin::ui
