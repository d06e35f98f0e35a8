/*
 * Makes names for temporary entries, recognizes them again, and removes those that nobody holds
 * locked any more. Names come from the caller's listing or from temporaryNamesIn, and
 * removeLeftovers checks their shape before it opens anything. A writer must hold a flock on its
 * entry while it works: that lock is the sign of life looked for here.
 */
#include "platform/wine/leftover_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>

#include "platform/runtime_error.h"
#include "platform/wine/file_descriptor.h"
#include "platform/wine/folder_stream.h"
#include "platform/wine/tree_removal.h"

namespace vellorin::platform {

namespace {

constexpr std::size_t kTemporaryDigits = 16;

void removeIfAbandoned(int dirFd, const std::string& name) {
    // O_NOFOLLOW refuses a link, and O_NONBLOCK keeps a FIFO of such a name from stalling the open
    // before its type is checked.
    FileDescriptor file(
        ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid())
        return;
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0 || (!S_ISREG(opened.st_mode) && !S_ISDIR(opened.st_mode)))
        return;
    // Tried without waiting, and kept through the removal, because `file` stays open until the
    // return.
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
        return;  // its writer is still at work
    // The name must still be the file that was judged.
    struct stat named {};
    // Between the open and the lock a writer can have renamed its file away, so device and inode
    // must both still match.
    if (::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
        return;
    if (!S_ISDIR(opened.st_mode)) {
        ::unlinkat(dirFd, name.c_str(), 0);
        return;
    }
    try {
        removeTreeAt(dirFd, name);
    } catch (const RuntimeError&) {
        // What could not be removed stays for the next time.
    }
}

}  // namespace

std::string newTemporaryName() {
    static constexpr char kDigits[] = "0123456789abcdef";
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uint64_t random = generator();
    std::string name(kTemporaryPrefix);
    // Four bits a digit, lowest first: 16 digits use up the 64 random bits, and a number ending in
    // 0x2f begins with "f2".
    for (std::size_t i = 0; i < kTemporaryDigits; ++i, random >>= 4)
        name += kDigits[random & 0xf];
    return name;
}

bool isTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryPrefix.size() + kTemporaryDigits ||
        !name.starts_with(kTemporaryPrefix))
        return false;
    const std::string_view digits = name.substr(kTemporaryPrefix.size());
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void removeLeftovers(int dirFd, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (isTemporaryName(name))
            removeIfAbandoned(dirFd, name);
}

std::vector<std::string> temporaryNamesIn(int dirFd) {
    std::vector<std::string> names;
    // A description of its own: a duplicate would share (and move) the folder's read position.
    const int copy = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0)
        return names;
    FolderStream dir(::fdopendir(copy));
    // fdopendir takes over the descriptor only when it succeeds, so after a failure it is closed
    // here.
    if (!dir) {
        ::close(copy);
        return names;
    }
    while (const dirent* entry = ::readdir(dir.get()))
        if (isTemporaryName(entry->d_name))
            names.emplace_back(entry->d_name);
    return names;
}

}  // namespace vellorin::platform
