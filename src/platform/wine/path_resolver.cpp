/*
 * Maps a Windows path to a host path by trying the spelling as given first and searching folders
 * only where that fails. resolveWindowsPath normalizes the path, checks its drive, then walks the
 * components, asking findEntry for each until one is missing. findEntry takes its caseless match
 * from the FolderIndex when there is one, otherwise from reading the folder.
 */
#include "platform/wine/path_resolver.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "platform/name_case.h"
#include "platform/runtime_error.h"
#include "platform/windows_path.h"
#include "platform/wine/folder_index.h"
#include "platform/wine/folder_stream.h"

namespace vellorin::platform {

namespace fs = std::filesystem;

namespace {

char toLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// lstat does not follow a final symbolic link, so a dangling link counts as an existing entry.
bool entryExists(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

fs::path driveEntry(const Prefix& prefix, char letter) {
    // The braces make a string of two characters; parentheses would take the letter as a repeat
    // count.
    return prefix.dosdevices() / std::string{toLowerAscii(letter), ':'};
}

std::optional<std::string> findEntry(const fs::path& folder, std::string_view name,
                                     FolderIndex* index, bool exactNameMissing) {
    if (!exactNameMissing && entryExists(folder / name))
        return std::string(name);
    // The index's answer is final: when it has no match, the folder is not read as well.
    if (index != nullptr)
        return index->find(folder, name);
    FolderStream dir(::opendir(folder.c_str()));
    if (!dir)
        return std::nullopt;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view candidate = entry->d_name;
        if (candidate == "." || candidate == "..")
            continue;
        if (sameNameIgnoringCase(candidate, name))
            return std::string(candidate);
    }
    return std::nullopt;
}

namespace {

// The views point into the caller's string, which must outlive them. An empty `rest` (the drive
// root) gives no components, and a trailing backslash adds no empty one.
std::vector<std::string_view> splitComponents(std::string_view rest) {
    std::vector<std::string_view> components;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\\');
        components.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return components;
}

fs::path joined(fs::path base, const std::vector<std::string_view>& components, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        base /= components[i];
    return base;
}

}  // namespace

ResolvedPath resolveWindowsPath(const Prefix& prefix, std::string_view windowsPath,
                                FolderIndex* index) {
    ResolvedPath resolved{normalizeWindowsPath(windowsPath), {}, 0, 0};
    const fs::path drive = driveEntry(prefix, resolved.windowsPath[0]);
    if (lookAtDrive(drive).state != DriveState::ready)
        throw RuntimeError::driveUnavailable(resolved.windowsPath[0]);

    // Skips the three characters of the drive root, as in `C:\`. resolved.windowsPath must not
    // change while these views are in use.
    const std::vector<std::string_view> components =
        splitComponents(std::string_view(resolved.windowsPath).substr(3));
    resolved.componentCount = components.size();

    // Exact names are the common case: one look at the whole path, or at its folder, spares a
    // look at every component on the way down.
    std::size_t start = 0;
    if (!components.empty()) {
        fs::path whole = joined(drive, components, components.size());
        if (entryExists(whole)) {
            resolved.host = std::move(whole);
            resolved.foundCount = components.size();
            return resolved;
        }
        // For `C:\a\b\F.TXT` with a/b there but only f.txt in it, start becomes 2 and just the
        // last name is searched for. If a/b is missing too, the walk starts at 0.
        if (components.size() > 1 && entryExists(whole.parent_path()))
            start = components.size() - 1;
    }

    resolved.host = joined(drive, components, start);
    resolved.foundCount = start;
    bool stillFound = true;
    for (std::size_t i = start; i < components.size(); ++i) {
        if (stillFound) {
            // When the folder was found exactly, the look at the whole path already showed that
            // its last name is not there exactly.
            const bool exactNameMissing = start > 0 && i == start;
            if (const auto match =
                    findEntry(resolved.host, components[i], index, exactNameMissing)) {
                resolved.host /= *match;
                ++resolved.foundCount;
                continue;
            }
            // From the first missing component on, names are appended without a look, so
            // foundCount counts an unbroken leading run: with only `a` present, `C:\a\new\x` gives
            // 1 of 3.
            stillFound = false;
        }
        resolved.host /= components[i];
    }
    return resolved;
}

}  // namespace vellorin::platform
