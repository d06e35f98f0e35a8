// Whether a Wine server is running for a prefix.
//
// A running server keeps the prefix's registry in memory and saves it over system.reg from time
// to time, so a change written to the file meanwhile would be lost. The server lives in a folder
// named server-<device>-<inode> after the prefix folder: below /tmp/.wine-<uid>/ (Wine's own
// builds), below /run/user/<uid>/wine/ (Debian's), or, with Debian's builds when /run/user/<uid>
// is missing, in the folder of $TMPDIR (else /tmp) named by the prefix's `wineserver` file. A
// running server holds an fcntl write lock on byte 0 of the file `lock` in that folder.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace vellorin::platform {

// The folders below which Wine servers keep their folders; tests point them elsewhere.
struct WineServerLocations {
    std::filesystem::path tmp = "/tmp";           // /tmp/.wine-<uid>/
    std::filesystem::path runUser = "/run/user";  // /run/user/<uid>/wine/
    std::optional<std::filesystem::path> tmpDir;  // $TMPDIR, for Debian's fallback folder

    // The real places, $TMPDIR from the environment.
    static WineServerLocations fromProcess();
};

class WineServerProbe {
public:
    WineServerProbe(std::filesystem::path prefixRoot, WineServerLocations locations);

    // Every folder a server for the prefix could use, for the current user and the prefix's
    // owner. Empty when the prefix folder cannot be examined.
    std::vector<std::filesystem::path> serverFolders() const;

    // True when a server holds the lock in one of those folders, or when a lock file is there
    // but cannot be examined: a change then waits rather than risk being overwritten.
    bool serverRunning() const;

private:
    std::filesystem::path prefixRoot_;
    WineServerLocations locations_;
};

}  // namespace vellorin::platform
