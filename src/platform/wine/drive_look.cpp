#include "platform/wine/drive_look.h"

#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace vellorin::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxLabelBytes = 256;

DriveState stateNow(const fs::path& entry) {
    // One stat through the link answers the common case; only a drive that is not ready needs
    // the second look that tells a missing entry from a dangling one.
    struct stat st {};
    if (::stat(entry.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
        ::access(entry.c_str(), R_OK | X_OK) == 0)
        return DriveState::ready;
    return ::lstat(entry.c_str(), &st) == 0 ? DriveState::notReady : DriveState::missing;
}

std::string labelNow(const fs::path& driveRoot) {
    std::ifstream in(driveRoot / ".windows-label", std::ios::binary);
    std::string label(kMaxLabelBytes, '\0');
    in.read(label.data(), static_cast<std::streamsize>(label.size()));
    label.resize(static_cast<std::size_t>(in.gcount()));
    label = label.substr(0, label.find_first_of("\r\n"));
    while (!label.empty() && label.back() == ' ')
        label.pop_back();
    return label;
}

DriveLook lookNow(const fs::path& entry, bool withLabel) {
    DriveLook look{stateNow(entry), {}};
    if (withLabel && look.state == DriveState::ready)
        look.label = labelNow(entry);
    return look;
}

// One look on a thread of its own: done once the drive answered.
struct PendingLook {
    fs::path entry;
    bool done = false;
    DriveLook answer;
};

// The looks of every caller. A look that is over its time limit stays in `overdue` until its
// drive answers. Never destroyed: a look may still wait for its drive when the program ends.
struct Looks {
    std::mutex mutex;
    std::condition_variable answered;
    std::map<fs::path, std::shared_ptr<PendingLook>> overdue;
    std::map<fs::path, std::chrono::steady_clock::time_point> answeredAt;  // the last answer
};

// A drive that has just answered is asked again in the caller itself: a path resolved for every
// file of a large set costs no thread then.
constexpr std::chrono::milliseconds kRecentAnswer{1000};

Looks& looks() {
    static Looks* all = new Looks;
    return *all;
}

std::shared_ptr<PendingLook> startLook(const fs::path& entry, bool withLabel) {
    auto look = std::make_shared<PendingLook>();
    look->entry = entry;
    std::thread([look, withLabel] {
        const DriveLook answer = lookNow(look->entry, withLabel);
        Looks& all = looks();
        {
            const std::lock_guard lock(all.mutex);
            look->answer = answer;
            look->done = true;
            all.answeredAt[look->entry] = std::chrono::steady_clock::now();
            const auto found = all.overdue.find(look->entry);
            if (found != all.overdue.end() && found->second == look)
                all.overdue.erase(found);
        }
        all.answered.notify_all();
    }).detach();
    return look;
}

bool answeredRecently(const fs::path& entry) {
    Looks& all = looks();
    const std::lock_guard lock(all.mutex);
    const auto answered = all.answeredAt.find(entry);
    return all.overdue.count(entry) == 0 && answered != all.answeredAt.end() &&
           std::chrono::steady_clock::now() - answered->second <= kRecentAnswer;
}

}  // namespace

DriveLook lookAtDrive(const fs::path& entry, bool withLabel, std::chrono::milliseconds limit) {
    if (answeredRecently(entry)) {
        DriveLook look = lookNow(entry, withLabel);
        Looks& all = looks();
        const std::lock_guard lock(all.mutex);
        all.answeredAt[entry] = std::chrono::steady_clock::now();
        return look;
    }
    return lookAtDrives({entry}, withLabel, limit).front();
}

std::vector<DriveLook> lookAtDrives(const std::vector<fs::path>& entries, bool withLabel,
                                    std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    Looks& all = looks();
    std::unique_lock lock(all.mutex);
    std::vector<std::shared_ptr<PendingLook>> pending;
    pending.reserve(entries.size());
    for (const fs::path& entry : entries)
        pending.push_back(all.overdue.count(entry) != 0 ? nullptr : startLook(entry, withLabel));
    all.answered.wait_until(lock, deadline, [&] {
        for (const auto& look : pending)
            if (look && !look->done)
                return false;
        return true;
    });
    std::vector<DriveLook> result;
    result.reserve(pending.size());
    for (const auto& look : pending) {
        if (look && look->done) {
            result.push_back(look->answer);
            continue;
        }
        if (look)
            all.overdue.emplace(look->entry, look);
        result.push_back({DriveState::notReady, {}});
    }
    return result;
}

}  // namespace vellorin::platform
