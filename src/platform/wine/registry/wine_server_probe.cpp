#include "platform/wine/registry/wine_server_probe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/wine/file_reading.h"

namespace fs = std::filesystem;

namespace vellorin::platform {

namespace {

// Both numbers are in hexadecimal without leading zeros: device 0x803 and inode 0x1a2b give
// "server-803-1a2b". With at most 16 digits each, the name needs 40 characters and its zero, which
// fit in 64.
std::string serverFolderName(const struct stat& prefix) {
    char name[64];
    std::snprintf(name, sizeof name, "server-%llx-%llx",
                  static_cast<unsigned long long>(prefix.st_dev),
                  static_cast<unsigned long long>(prefix.st_ino));
    return name;
}

// The folder name kept in the prefix's `wineserver` file by Debian's builds, when it is one
// plain name (the file is outside input and must not lead the probe elsewhere).
std::optional<std::string> debianFolderName(const fs::path& prefixRoot) {
    std::optional<std::string> read = readWholeFile(prefixRoot / "wineserver");
    if (!read)
        return std::nullopt;
    std::string& name = *read;
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r' || name.back() == ' '))
        name.pop_back();
    if (name.empty() || name == "." || name == ".." || name.size() > 255 ||
        name.find_first_of(std::string("/\0", 2)) != std::string::npos)
        return std::nullopt;
    return name;
}

enum class LockState { Absent, Free, Held };

LockState lockState(const fs::path& lockFile) {
    const int fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    // A missing file or folder means no server; other errors, such as a refused permission, count
    // as held.
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? LockState::Absent : LockState::Held;
    struct flock query {};
    // F_GETLK takes no lock. It asks whether a write lock on byte 0 could be placed, which another
    // process's lock of either kind prevents, and sets l_type to F_UNLCK when nothing is in the
    // way.
    query.l_type = F_WRLCK;
    query.l_whence = SEEK_SET;
    query.l_start = 0;
    query.l_len = 1;
    const int result = ::fcntl(fd, F_GETLK, &query);
    ::close(fd);
    if (result != 0)
        return LockState::Held;
    return query.l_type == F_UNLCK ? LockState::Free : LockState::Held;
}

}  // namespace

WineServerLocations WineServerLocations::fromProcess() {
    WineServerLocations locations;
    // A relative TMPDIR is ignored, like one that is not set.
    if (const char* tmpDir = std::getenv("TMPDIR"); tmpDir != nullptr && tmpDir[0] == '/')
        locations.tmpDir = fs::path(tmpDir);
    return locations;
}

WineServerProbe::WineServerProbe(fs::path prefixRoot, WineServerLocations locations)
    : prefixRoot_(std::move(prefixRoot)), locations_(std::move(locations)) {}

std::vector<fs::path> WineServerProbe::serverFolders() const {
    struct stat prefix {};
    if (::stat(prefixRoot_.c_str(), &prefix) != 0)
        return {};
    const std::string name = serverFolderName(prefix);

    // The server may run as the prefix's owner instead of the current user; each uid is listed
    // once.
    std::vector<uid_t> uids{::getuid()};
    if (prefix.st_uid != uids.front())
        uids.push_back(prefix.st_uid);

    std::vector<fs::path> folders;
    for (uid_t uid : uids) {
        const std::string user = std::to_string(uid);
        folders.push_back(locations_.tmp / (".wine-" + user) / name);
        folders.push_back(locations_.runUser / user / "wine" / name);
    }
    if (const std::optional<std::string> debian = debianFolderName(prefixRoot_)) {
        std::vector<fs::path> bases;
        if (locations_.tmpDir)
            bases.push_back(*locations_.tmpDir);
        // Keeps the same base from being probed twice when TMPDIR is /tmp itself.
        if (bases.empty() || bases.front() != locations_.tmp)
            bases.push_back(locations_.tmp);
        for (const fs::path& base : bases) {
            folders.push_back(base / *debian / name);
            folders.push_back(base / *debian);
        }
    }
    return folders;
}

bool WineServerProbe::serverRunning() const {
    for (const fs::path& folder : serverFolders())
        if (lockState(folder / "lock") == LockState::Held)
            return true;
    return false;
}

}  // namespace vellorin::platform
