/*
 * Takes an exclusive flock on a folder without waiting and wraps the descriptor in an object whose
 * destruction closes it and so ends the lock.
 */
#include "platform/wine/folder_hold.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <utility>

#include "platform/wine/file_descriptor.h"

namespace vellorin::platform {

namespace {

class FlockHold : public FolderHold {
public:
    explicit FlockHold(FileDescriptor folder) : folder_(std::move(folder)) {}

private:
    FileDescriptor folder_;  // the lock goes with its description
};

}  // namespace

std::unique_ptr<FolderHold> tryHoldHostFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Null is returned only for a lock held elsewhere; a folder that did not open skips flock and
    // yields a hold with an invalid descriptor.
    if (fd.valid() && ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return nullptr;
        fd.reset();  // no locks there: nothing to hold
    }
    return std::make_unique<FlockHold>(std::move(fd));
}

}  // namespace vellorin::platform
