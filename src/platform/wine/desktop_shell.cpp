/*
 * Opens files and addresses with the desktop's handler and runs Windows programs under Wine. Both
 * routes look up their helper on PATH at each call and hand it to startDetached, so success means
 * that the helper was started, not that it managed to open anything. The prefix serves to check
 * candidate program paths and to tell Wine where to run.
 */
#include "platform/wine/desktop_shell.h"

#include <sys/stat.h>

#include <utility>

#include "platform/runtime_error.h"
#include "platform/windows_command_line.h"
#include "platform/wine/detached_process.h"
#include "platform/wine/path_resolver.h"

namespace vellorin::platform {

namespace {

// ShellExecute's results: above 32 means started.
constexpr long kShellStarted = 42;
constexpr long kShellFileNotFound = 2;
constexpr long kShellNoAssociation = 31;

bool isProgramFile(const Prefix& prefix, const std::string& windowsPath) {
    // A path the resolver rejects with RuntimeError counts as missing, so the search goes on to
    // the next, longer candidate.
    try {
        const ResolvedPath resolved = resolveWindowsPath(prefix, windowsPath);
        struct stat st {};
        return resolved.found() && ::stat(resolved.host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    } catch (const RuntimeError&) {
        return false;
    }
}

}  // namespace

DesktopShell::DesktopShell(Prefix prefix) : prefix_(std::move(prefix)) {}

long DesktopShell::ShellExecuteA(unsigned long long /*window*/, std::string_view /*operation*/,
                                 std::string_view file, const char* /*parameters*/,
                                 std::string_view directory, int /*showCommand*/) {
    if (file.empty())
        return kShellFileNotFound;
    const auto opener = findProgramOnPath("xdg-open");
    if (!opener)
        return kShellNoAssociation;
    // The desktop's handler has no verb or show command; it does start in the folder asked for,
    // when that is a folder here.
    std::filesystem::path folder(directory);
    // The error_code overload reports failure without throwing; an empty folder then leaves the
    // working folder unchanged.
    std::error_code notAFolder;
    if (!std::filesystem::is_directory(folder, notAFolder))
        folder.clear();
    return startDetached(*opener, {std::string(file)}, {}, folder) ? kShellStarted
                                                                   : kShellNoAssociation;
}

bool DesktopShell::startProgram(std::string_view commandLine) {
    const auto command = findWindowsCommand(
        commandLine, [this](const std::string& path) { return isProgramFile(prefix_, path); });
    if (!command)
        return false;
    const auto wine = findProgramOnPath("wine");
    if (!wine)
        return false;
    // Wine is given the program's Windows path, not the resolved host path, and the arguments
    // already split, so they need no quoting again.
    std::vector<std::string> arguments{command->program};
    arguments.insert(arguments.end(), command->arguments.begin(), command->arguments.end());
    return startDetached(*wine, arguments, {{"WINEPREFIX", prefix_.root().string()}});
}

}  // namespace vellorin::platform
