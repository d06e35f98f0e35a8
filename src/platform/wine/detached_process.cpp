/*
 * Starts programs as detached children and searches a colon-separated folder list for one.
 * startDetached builds the argument and environment strings, then the pointer arrays into them,
 * then the spawn settings, and hands them to posix_spawn, so the strings must stay untouched until
 * that call returns. The child's exit status is collected by a background thread that needs only a
 * copy of the pid. The search stands apart: startDetached takes its program path as given.
 */
#include "platform/wine/detached_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace vellorin::platform {

namespace fs = std::filesystem;

namespace {

bool isExecutableFile(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// Inherited entries come first, without those an override names, and the overrides follow. With
// PATH=/bin and LANG=C inherited and LANG=de as override, the result is PATH=/bin, LANG=de. Names
// are compared with regard to case.
std::vector<std::string> mergedEnvironment(
    const std::vector<std::pair<std::string, std::string>>& overrides) {
    std::vector<std::string> merged;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        // For an entry without '=', find gives npos and the whole text counts as the name.
        const std::string_view name = text.substr(0, text.find('='));
        bool overridden = false;
        for (const auto& [key, value] : overrides)
            overridden = overridden || key == name;
        if (!overridden)
            merged.emplace_back(text);
    }
    for (const auto& [key, value] : overrides)
        merged.push_back(key + "=" + value);
    return merged;
}

// The pointers lead into the strings of `texts`, which must neither change nor go away while the
// result is in use. The closing null is the end mark posix_spawn needs in both arrays.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    result.reserve(texts.size() + 1);
    for (std::string& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// posix_spawn's attribute and file-action objects, destroyed on every path.
struct SpawnSetup {
    posix_spawnattr_t attributes{};
    posix_spawn_file_actions_t actions{};
    SpawnSetup() {
        posix_spawnattr_init(&attributes);
        posix_spawn_file_actions_init(&actions);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

std::optional<fs::path> findProgramOnPath(std::string_view name, std::string_view pathVariable) {
    if (name.empty() || name.find('/') != std::string_view::npos)
        return std::nullopt;
    // For "/a::/b" the rounds see "/a", then an empty folder that is skipped, then "/b", which has
    // no ':' after it and so ends the search.
    while (true) {
        const std::size_t end = pathVariable.find(':');
        const std::string_view folder = pathVariable.substr(0, end);
        if (!folder.empty()) {
            fs::path candidate = fs::path(folder) / name;
            if (isExecutableFile(candidate))
                return candidate;
        }
        if (end == std::string_view::npos)
            return std::nullopt;
        pathVariable.remove_prefix(end + 1);
    }
}

std::optional<fs::path> findProgramOnPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    return findProgramOnPath(name, path != nullptr ? path : "");
}

bool startDetached(const fs::path& program, const std::vector<std::string>& arguments,
                   const std::vector<std::pair<std::string, std::string>>& environment,
                   const fs::path& workingFolder) {
    std::vector<std::string> argvTexts{program.string()};
    argvTexts.insert(argvTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envTexts = mergedEnvironment(environment);
    std::vector<char*> argv = pointers(argvTexts);
    std::vector<char*> envp = pointers(envTexts);

    SpawnSetup setup;
    // The mask and the default set given below take effect only through their flags here. Without
    // them the child would start with the signals that are blocked or ignored in this process.
    posix_spawnattr_setflags(&setup.attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&setup.attributes, &all);
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The change of folder happens in the child before the program is executed, so a relative
    // `program` is looked up from there; this process keeps its own working folder.
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&setup.actions, workingFolder.c_str());

    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(),
                    envp.data()) != 0)
        return false;
    // The program runs on in its own session; a waiting thread collects its exit status so no
    // zombie stays behind.
    std::thread([pid] {
        int status = 0;
        // Only a wait interrupted by a signal is repeated; any other failure ends the thread.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace vellorin::platform
