// A look at a drive of the prefix that never holds its caller up for long.
//
// A drive's entry (dosdevices/<letter>:) may lead into a file system that does not answer: a
// FUSE mount whose daemon is stopped, a network mount whose server is gone. Looking through it
// then waits in the kernel for as long as that lasts. So each look runs on a thread of its own,
// and a drive that has not answered within the time limit counts as not ready. Its look goes on
// in the background; until it is over, that drive counts as not ready at once, without another
// thread, and the next look after it asks the drive again. A drive that answered within the last
// second is asked in the caller itself: a thread costs some 50 microseconds, ten times the look,
// and a verification resolves a path for every file.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace vellorin::platform {

enum class DriveState { missing, notReady, ready };

struct DriveLook {
    DriveState state = DriveState::notReady;
    std::string label;  // the volume label, when it was asked for and the drive is ready
};

// How long a drive has to answer. A local disk answers in microseconds; a network mount that
// works answers well within this.
inline constexpr std::chrono::milliseconds kDriveAnswerTime{1000};

// A drive exists when its entry exists (a dangling link too) and is ready when the entry opens
// as a folder. With `withLabel`, a ready drive's label is read as well: the first line of
// .windows-label in its root, at most 256 bytes, without trailing blanks.
DriveLook lookAtDrive(const std::filesystem::path& entry, bool withLabel = false,
                      std::chrono::milliseconds limit = kDriveAnswerTime);

// The same for several drives at once, in the order of `entries`: all of them within one time
// limit, each on a thread of its own.
std::vector<DriveLook> lookAtDrives(const std::vector<std::filesystem::path>& entries,
                                    bool withLabel,
                                    std::chrono::milliseconds limit = kDriveAnswerTime);

}  // namespace vellorin::platform
