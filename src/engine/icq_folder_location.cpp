/*
 * Turns ICQ's registration into one of three outcomes: it opens the key, reads the path, asks the
 * file system for that folder and then closes the key. No key, no path and a folder that is not
 * there all end in the same warning with drive C as the folder. A failure to close adds a box but
 * leaves the outcome as it was.
 */
#include "engine/icq_folder_location.h"

#include "engine/file_names.h"
#include "engine/registry_keys.h"
#include "engine/registry_path_value.h"
#include "platform/runtime_error.h"
#include "platform/translation.h"

namespace vellorin {

namespace {

MessageBox icqWarning() {
    return {
        .text = platform::translate(
            "IcqSide", "Sorry - unable to locate your ICQ folder.\rYou have to do this manually."),
        .icon = MessageIcon::Exclamation,
        .title = platform::translate("IcqSide", "Couldn't find ICQ")};
}

IcqFolderLocation nothingFound() {
    return {.found = IcqFolderFound::Nothing, .folder = kDriveC, .boxes = {icqWarning()}};
}

// What the registration names, before the key is closed.
IcqFolderLocation registeredFolder(RegistryPathValue& key, const platform::FileSystem& files) {
    const std::optional<std::string> path = key.queryPath();
    if (!path)
        return nothingFound();
    try {
        return {
            .found = IcqFolderFound::Folder, .folder = files.existingFolder(*path), .boxes = {}};
    } catch (const platform::RuntimeError& error) {
        // Only this number means the folder is not there; with any other, the registered text is
        // kept as it stands and no box is added.
        if (error.number() == platform::err::kPathNotFound)
            return nothingFound();
        return {.found = IcqFolderFound::Unreachable, .folder = *path, .boxes = {}};
    }
}

}  // namespace

IcqFolderLocation locateIcqFolder(platform::Registry& registry, const platform::FileSystem& files) {
    RegistryPathValue key(registry);
    if (!key.open(kIcqAppPathsKey))
        return nothingFound();
    IcqFolderLocation location = registeredFolder(key, files);
    // A registration on a drive that is not ready ends the search at once, the key unchecked.
    if (location.found == IcqFolderFound::Unreachable)
        return location;
    // Also reached when the key opened but led to no folder; the closing error then follows the
    // warning as a second box.
    if (!key.close())
        location.boxes.push_back(closingKeyErrorBox());
    return location;
}

}  // namespace vellorin
