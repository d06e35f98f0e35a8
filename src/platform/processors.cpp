/*
 * Counts the processors in the calling thread's affinity mask, falling back to 1 when it cannot be
 * read.
 */
#include "platform/processors.h"

#include <sched.h>

namespace vellorin::platform {

std::size_t usableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0 || CPU_COUNT(&set) < 1)
        return 1;
    return static_cast<std::size_t>(CPU_COUNT(&set));
}

}  // namespace vellorin::platform
