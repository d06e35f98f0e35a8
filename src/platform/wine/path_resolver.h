// Windows paths onto the host's files, as Wine resolves them.
//
// The drive letter picks dosdevices/<letter>: of the prefix; each component below it is matched
// exactly first and then without regard to case (the first match in directory order wins, as in
// Wine). Components that are not there are kept as given, so a path to a file about to be
// created resolves too.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/wine/drive_look.h"
#include "platform/wine/prefix.h"

namespace vellorin::platform {

// dosdevices/<letter>: of `prefix`; `letter` in either case.
std::filesystem::path driveEntry(const Prefix& prefix, char letter);

class FolderIndex;

// The name of the entry in `folder` that matches `name`: `name` itself when it exists, else the
// first entry equal without regard to case (looked up in `index` when one is given, else by
// reading the folder). Nothing when there is none or the folder cannot be read. A caller that
// has just found `name` missing exactly says so with `exactNameMissing`, sparing a second look.
std::optional<std::string> findEntry(const std::filesystem::path& folder, std::string_view name,
                                     FolderIndex* index = nullptr, bool exactNameMissing = false);

struct ResolvedPath {
    std::string windowsPath;     // normal form (normalizeWindowsPath)
    std::filesystem::path host;  // the host path it resolves to
    std::size_t componentCount;  // components below the drive root
    std::size_t foundCount;      // leading components that exist on the host

    bool isRoot() const { return componentCount == 0; }
    bool found() const { return foundCount == componentCount; }
    // Every component but possibly the last exists.
    bool parentFound() const { return foundCount + 1 >= componentCount; }
};

// Throws RuntimeError 52 for a bad name, 68 when the drive is missing or not ready.
ResolvedPath resolveWindowsPath(const Prefix& prefix, std::string_view windowsPath,
                                FolderIndex* index = nullptr);

}  // namespace vellorin::platform
