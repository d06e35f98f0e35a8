/*
 * Resolves the links in the host path, compares it with the resolved folder behind each drive
 * letter, and writes what remains below the deepest matching folder with backslashes. With both
 * sides resolved first, comparing components is enough.
 */
#include "platform/wine/host_path_drive.h"

#include <cctype>
#include <system_error>

namespace vellorin::platform {

namespace fs = std::filesystem;

namespace {

// How many leading components of `path` are `root`'s; -1 when `root` does not hold `path`.
int depthBelow(const fs::path& root, const fs::path& path) {
    auto inRoot = root.begin();
    auto inPath = path.begin();
    int components = 0;
    for (; inRoot != root.end(); ++inRoot, ++inPath, ++components) {
        // A trailing separator leaves an empty last component.
        if (inRoot->empty())
            break;
        // Whole components are compared, so /media/STICK does not hold /media/STICK2; a root
        // longer than the path fails here too.
        if (inPath == path.end() || *inRoot != *inPath)
            return -1;
    }
    return components;
}

}  // namespace

std::optional<std::string> windowsPathOfHostPath(const Prefix& prefix, const fs::path& hostPath) {
    std::error_code error;
    const fs::path path = fs::weakly_canonical(hostPath, error);
    if (error || !path.is_absolute())
        return std::nullopt;
    char bestLetter = 0;
    fs::path bestRoot;
    int bestDepth = -1;
    for (const auto& entry : fs::directory_iterator(prefix.dosdevices(), error)) {
        const std::string name = entry.path().filename().string();
        // Only names such as "e:" count; Wine's "e::" entries, which stand for raw devices, are
        // skipped.
        if (name.size() != 2 || name[1] != ':' ||
            !std::islower(static_cast<unsigned char>(name[0])))
            continue;
        std::error_code unresolved;
        const fs::path root = fs::canonical(entry.path(), unresolved);
        if (unresolved)
            continue;  // a drive without its medium
        const int depth = depthBelow(root, path);
        // The root "/" counts 1 and /media/me/STICK counts 4, so e: wins over z:; at equal depth
        // the first one listed stays.
        if (depth > bestDepth) {
            bestDepth = depth;
            bestLetter = name[0];
            bestRoot = root;
        }
    }
    if (bestDepth < 0)
        return std::nullopt;
    std::string windows{static_cast<char>(std::toupper(bestLetter)), ':', '\\'};
    // For the drive's own folder this is ".", which adds nothing and leaves "E:\".
    const fs::path rest = path.lexically_relative(bestRoot);
    bool first = true;
    for (const fs::path& component : rest) {
        if (component == "." || component.empty())
            continue;
        if (!first)
            windows += '\\';
        windows += component.string();
        first = false;
    }
    return windows;
}

}  // namespace vellorin::platform
