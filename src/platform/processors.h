// How many processors this program may run on.
#pragma once

#include <cstddef>

namespace vellorin::platform {

// The processors the process may be scheduled on (taskset and cgroups' cpusets narrow them);
// at least one.
std::size_t usableProcessors();

}  // namespace vellorin::platform
