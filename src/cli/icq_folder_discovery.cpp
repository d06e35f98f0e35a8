#include "cli/icq_folder_discovery.h"

#include <optional>

#include "engine/file_names.h"
#include "engine/registry_keys.h"
#include "engine/registry_path_value.h"
#include "platform/runtime_error.h"
#include "platform/translation.h"

namespace vellorin::cli {

namespace {

MessageBox icqWarning() {
    return {
        .text = platform::translate(
            "IcqSide", "Sorry - unable to locate your ICQ folder.\rYou have to do this manually."),
        .icon = MessageIcon::Exclamation,
        .title = platform::translate("IcqSide", "Couldn't find ICQ")};
}

// The registered folder in normal form; nothing when it is not there (the warning's case).
// Throws the RuntimeError of a drive that is missing or not ready.
std::optional<std::string> registeredFolder(RegistryPathValue& key,
                                            const platform::FileSystem& files) {
    const std::optional<std::string> path = key.queryPath();
    if (!path)
        return std::nullopt;
    try {
        return files.existingFolder(*path);
    } catch (const platform::RuntimeError& error) {
        if (error.number() == platform::err::kPathNotFound)
            return std::nullopt;
        throw;
    }
}

}  // namespace

std::string locateIcqFolder(platform::Registry& registry, const platform::FileSystem& files,
                            UserDialogs& dialogs) {
    RegistryPathValue key(registry);
    if (!key.open(kIcqAppPathsKey)) {
        dialogs.showMessage(icqWarning());
        return kDriveC;
    }
    std::optional<std::string> folder;
    try {
        folder = registeredFolder(key, files);
    } catch (const platform::RuntimeError&) {
        return kDriveC;  // a drive that is not ready: the window stays on "c:\" without a word
    }
    if (!folder)
        dialogs.showMessage(icqWarning());
    if (!key.close())
        dialogs.showMessage({.text = platform::translate("IcqSide", "Error closing key.")});
    return folder.value_or(kDriveC);
}

}  // namespace vellorin::cli
