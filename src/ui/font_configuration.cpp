#include "ui/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <mutex>

namespace vellorin::ui {

namespace {

struct Reading {
    std::mutex lock;
    pthread_t reader{};
    bool running = false;  // started and not yet joined
    cpu_set_t allowed{};   // the processors the program may run on
    bool keptOff = false;  // the reader may not run on the starting thread's processor
};

Reading& reading() {
    static Reading state;
    return state;
}

void* readConfiguration(void*) {
    // What Qt's font database calls first; once it has run, Qt's own call returns at once.
    FcInit();
    return nullptr;
}

// A new thread may wait for the end of this one's time slice on this processor. Allowed every
// other processor from the start, it begins at once on whichever of them is idle.
void keepOffThisProcessor(Reading& state, pthread_attr_t& attributes) {
    CPU_ZERO(&state.allowed);
    if (sched_getaffinity(0, sizeof state.allowed, &state.allowed) != 0)
        return;
    const int here = sched_getcpu();
    if (here < 0 || CPU_COUNT(&state.allowed) < 2 || !CPU_ISSET(here, &state.allowed))
        return;
    cpu_set_t others = state.allowed;
    CPU_CLR(here, &others);
    state.keptOff = pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0;
}

}  // namespace

FontConfigurationReadAhead::FontConfigurationReadAhead() {
    Reading& state = reading();
    const std::lock_guard lock(state.lock);
    if (state.running)
        return;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    keepOffThisProcessor(state, attributes);
    // Without a thread, Qt reads the configuration itself when it first needs it.
    state.running = pthread_create(&state.reader, &attributes, readConfiguration, nullptr) == 0;
    pthread_attr_destroy(&attributes);
}

FontConfigurationReadAhead::~FontConfigurationReadAhead() {
    waitForFontConfiguration();
}

void waitForFontConfiguration() {
    Reading& state = reading();
    const std::lock_guard lock(state.lock);
    if (!state.running)
        return;
    // On a busy machine the reader may not have started yet: the processor this thread leaves
    // while it waits is then the reader's too.
    if (state.keptOff)
        pthread_setaffinity_np(state.reader, sizeof state.allowed, &state.allowed);
    pthread_join(state.reader, nullptr);
    state.running = false;
}

}  // namespace vellorin::ui
