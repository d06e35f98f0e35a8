/*
 * Lifts the soft descriptor limit to the hard one, which needs no privilege; a failing call
 * changes nothing.
 */
#include "platform/wine/open_file_limit.h"

#include <sys/resource.h>

namespace vellorin::platform {

void raiseOpenFileLimit() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max)
        return;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace vellorin::platform
