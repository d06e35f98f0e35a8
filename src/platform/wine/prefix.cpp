/*
 * Chooses the Wine prefix from the environment and lays out the program's own when no other
 * applies. A folder counts as a prefix when it holds a dosdevices folder; locate() and
 * createIfMissing() both go by that test. Failures to find or create one reach the caller as
 * PrefixError with a translated sentence.
 */
#include "platform/wine/prefix.h"

#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/translation.h"

namespace vellorin::platform {

namespace fs = std::filesystem;

namespace {

// A variable set to the empty string counts as unset.
std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

// The error is dropped on purpose: a folder that cannot be examined counts as having no drives.
bool hasDosdevices(const fs::path& root) {
    std::error_code ignored;
    return fs::is_directory(root / "dosdevices", ignored);
}

// Wine ignores a trailing '/' on $WINEPREFIX; so do we, so that paths compare alike.
fs::path withoutTrailingSlash(std::string path) {
    // Stops at one character so that "/" stays the root instead of becoming an empty path.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

void createDriveLink(const fs::path& target, const fs::path& link) {
    // The non-throwing overload lets the check below tell a link that is already there from a real
    // failure.
    std::error_code error;
    fs::create_directory_symlink(target, link, error);
    // Another copy of the program starting at the same moment may have made it already.
    if (error && !fs::is_symlink(fs::symlink_status(link)))
        throw fs::filesystem_error("cannot create drive", link, error);
}

}  // namespace

PrefixEnvironment PrefixEnvironment::fromProcess() {
    return {environmentValue("WINEPREFIX"), environmentValue("HOME"),
            environmentValue("XDG_DATA_HOME")};
}

Prefix::Prefix(fs::path root) : root_(std::move(root)) {}

Prefix Prefix::locate(const PrefixEnvironment& env) {
    // A set WINEPREFIX is binding: when it is unusable this throws rather than falling through to
    // ~/.wine, which would put the user on a different prefix unnoticed.
    if (env.winePrefix && !env.winePrefix->empty()) {
        const fs::path root = withoutTrailingSlash(*env.winePrefix);
        if (!root.is_absolute())
            throw PrefixError(withArguments(
                translate("Prefix",
                          "The Wine prefix \"%1\" named by WINEPREFIX is not an absolute path."),
                {root.string()}));
        if (!hasDosdevices(root))
            throw PrefixError(
                withArguments(translate("Prefix",
                                        "The Wine prefix \"%1\" named by WINEPREFIX does not "
                                        "exist or has no drives (no dosdevices folder)."),
                              {root.string()}));
        return Prefix(root);
    }
    const bool hasHome = env.home && !env.home->empty();
    if (hasHome && hasDosdevices(fs::path(*env.home) / ".wine"))
        return Prefix(fs::path(*env.home) / ".wine");

    fs::path dataHome;
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
    if (env.xdgDataHome && fs::path(*env.xdgDataHome).is_absolute())
        dataHome = *env.xdgDataHome;
    else if (hasHome)
        dataHome = fs::path(*env.home) / ".local" / "share";
    else
        throw PrefixError(translate("Prefix",
                                    "No Wine prefix was found: neither WINEPREFIX nor HOME is "
                                    "set, so the program cannot tell where its files are."));
    return createIfMissing(dataHome / "vellorin");
}

Prefix Prefix::createIfMissing(const fs::path& root) {
    if (hasDosdevices(root))
        return Prefix(root);
    try {
        fs::create_directories(root / "drive_c");
        fs::create_directories(root / "dosdevices");
        // The target is relative to dosdevices itself, so the link still holds when the whole
        // prefix is moved.
        createDriveLink("../drive_c", root / "dosdevices" / "c:");
        createDriveLink("/", root / "dosdevices" / "z:");
    } catch (const fs::filesystem_error& error) {
        throw PrefixError(
            withArguments(translate("Prefix", "The Wine prefix \"%1\" could not be created: %2."),
                          {root.string(), error.code().message()}));
    }
    return Prefix(root);
}

}  // namespace vellorin::platform
