#include "platform/wine/registry/registry_file_save.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

namespace vellorin::platform {

namespace {

int writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Creates a new file beside `file` with a name of its own; as Wine creates its registry files,
// with mode 0666 less the umask. Returns the descriptor, or -1 with errno set.
int createTemporary(const std::filesystem::path& file, std::string& name) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%d-%x-%x", static_cast<int>(::getpid()),
                      counter.fetch_add(1), random());
        name = file.string() + suffix;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

int syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

}  // namespace

int replaceFileDurably(const std::filesystem::path& file, std::string_view text,
                       const struct stat* previous, struct stat& written) {
    const std::filesystem::path folder = file.parent_path();
    std::string temporary;
    const int fd = createTemporary(file, temporary);
    if (fd < 0)
        return errno;

    int error = 0;
    // Owner first: changing it may clear set-id bits that the mode then restores. Only root may
    // give the file away; everyone else keeps a file of their own. A new file goes to the
    // folder's owner, the prefix's user.
    struct stat folderStatus {};
    const struct stat* owner = previous;
    if (owner == nullptr && ::stat(folder.c_str(), &folderStatus) == 0)
        owner = &folderStatus;
    if (owner != nullptr) {
        [[maybe_unused]] const int ignored = ::fchown(fd, owner->st_uid, owner->st_gid);
    }
    if (previous != nullptr && ::fchmod(fd, previous->st_mode & 07777) != 0)
        error = errno;
    if (error == 0)
        error = writeAll(fd, text);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (error == 0 && ::fstat(fd, &written) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    return syncFolder(folder);
}

}  // namespace vellorin::platform
