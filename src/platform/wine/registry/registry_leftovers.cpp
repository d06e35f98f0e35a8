/*
 * Finds temporary files of dead writers by parsing the names in the registry file's folder. The
 * parser returns the writer's pid, or 0 for a name of another form, and the removal loop deletes
 * an entry only when that pid belongs to no running process.
 */
#include "platform/wine/registry/registry_leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace vellorin::platform {

namespace {

bool isDecimal(char c) {
    return c >= '0' && c <= '9';
}

bool isLowerHex(char c) {
    return isDecimal(c) || (c >= 'a' && c <= 'f');
}

// A run of at least one character that `accept` takes, at `pos`; the position after it.
template <typename Accept>
std::size_t run(std::string_view text, std::size_t pos, Accept accept) {
    const std::size_t start = pos;
    while (pos < text.size() && accept(text[pos]))
        ++pos;
    // An empty run gives npos, which never equals a name's size, so the final check below also
    // refuses a missing last part.
    return pos > start ? pos : std::string_view::npos;
}

// Signal 0 delivers nothing and only tests the pid. A pid since reused by another process counts
// as running, so that file stays.
bool processRuns(int pid) {
    // EPERM: the process exists but belongs to someone else.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

int leftoverWriterPid(std::string_view name, std::string_view fileName) {
    if (!name.starts_with(fileName) || name.size() <= fileName.size() ||
        name[fileName.size()] != '.')
        return 0;
    const std::size_t pidStart = fileName.size() + 1;
    const std::size_t pidEnd = run(name, pidStart, isDecimal);
    // Nine digits at most keep the value within int for stoi. For system.reg.1234-0-9f3a and
    // system.reg, the pid spans positions 11 to 15 and the result is 1234.
    if (pidEnd == std::string_view::npos || pidEnd - pidStart > 9 || pidEnd >= name.size() ||
        name[pidEnd] != '-')
        return 0;
    const std::size_t counterEnd = run(name, pidEnd + 1, isLowerHex);
    if (counterEnd == std::string_view::npos || counterEnd >= name.size() ||
        name[counterEnd] != '-')
        return 0;
    if (run(name, counterEnd + 1, isLowerHex) != name.size())
        return 0;
    return std::stoi(std::string(name.substr(pidStart, pidEnd - pidStart)));
}

int removeLeftoverTemporaries(const std::filesystem::path& file) {
    const std::string folder = file.parent_path().string();
    const std::string fileName = file.filename().string();
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const int pid = leftoverWriterPid(entry->d_name, fileName);
        // This process's own temporary files are its current writes, never leftovers.
        if (pid <= 0 || pid == ::getpid() || processRuns(pid))
            continue;
        // Counted only when the unlink succeeds; a failure leaves the file and the scan goes on.
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace vellorin::platform
