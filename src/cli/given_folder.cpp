#include "cli/given_folder.h"

#include "cli/box_line.h"
#include "platform/runtime_error.h"
#include "platform/translation.h"

namespace vellorin::cli {

namespace {

// A folder given on the command line as a Windows path: a Linux path (one that starts with "/")
// is named by the prefix's drive whose folder holds it, and both forms are told on standard
// error. Nothing, after one line there, when no drive holds it.
std::optional<std::string> windowsFormOf(const platform::FileSystem& files, const std::string& path,
                                         std::ostream& err) {
    if (!path.starts_with('/'))
        return path;
    std::optional<std::string> windows = files.windowsPathOf(path);
    if (!windows) {
        err << "vellorin: " << escapedForLine(path) << ": "
            << platform::translate("ConsoleOperation",
                                   "no drive of the Wine prefix leads to this folder.")
            << std::endl;
        return std::nullopt;
    }
    err << "vellorin: "
        << platform::withArguments(
               platform::translate("ConsoleOperation", "%1 is %2 on the Wine prefix's drives."),
               {escapedForLine(path), escapedForLine(*windows)})
        << std::endl;
    return windows;
}

}  // namespace

std::optional<std::string> givenFolder(const platform::FileSystem& files, const std::string& given,
                                       std::ostream& err) {
    const std::optional<std::string> path = windowsFormOf(files, given, err);
    if (!path)
        return std::nullopt;
    try {
        return files.existingFolder(*path);
    } catch (const platform::RuntimeError& error) {
        err << "vellorin: " << escapedForLine(*path) << ": " << error.description() << std::endl;
        return std::nullopt;
    }
}

}  // namespace vellorin::cli
