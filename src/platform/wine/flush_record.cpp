#include "platform/wine/flush_record.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <utility>
#include <vector>

namespace vellorin::platform {

namespace {

std::atomic<FlushMoment> lastMoment{0};

// Per file system, the moment at which the latest successful flush of it began.
std::mutex recordMutex;
std::vector<std::pair<dev_t, FlushMoment>> flushes;

void record(dev_t device, FlushMoment began) {
    const std::lock_guard lock(recordMutex);
    for (auto& [known, moment] : flushes) {
        if (known == device) {
            moment = std::max(moment, began);
            return;
        }
    }
    flushes.emplace_back(device, began);
}

}  // namespace

FlushMoment flushMomentNow() {
    return lastMoment.load();
}

int recordedSyncfs(int fd) {
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    // Later than every moment taken before this flush began.
    const FlushMoment began = ++lastMoment;
    if (::syncfs(fd) != 0)
        return -1;
    if (known)
        record(st.st_dev, began);
    return 0;
}

bool flushedSince(dev_t device, FlushMoment moment) {
    const std::lock_guard lock(recordMutex);
    for (const auto& [known, began] : flushes)
        if (known == device)
            return began > moment;
    return false;
}

}  // namespace vellorin::platform
