/*
 * Counts the regular files below a folder and sums their sizes, using a stack of open descriptors
 * instead of recursion. Each round takes one folder off the stack, tallies its files and pushes
 * its subfolders, opened relative to it. Lookups within a folder may run on several threads, but
 * the tally is changed only after they have joined. Names starting with '.' are skipped, and a
 * folder that cannot be opened or listed adds nothing.
 */
#include "platform/wine/folder_tally.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/runtime_error.h"
#include "platform/wine/entry_shares.h"
#include "platform/wine/file_descriptor.h"
#include "platform/wine/folder_stream.h"

namespace vellorin::platform {

namespace {

// Adds the regular files of the open folder `fd` (which it takes) to `tally`, and returns its
// folders, opened; links to folders are not followed.
std::vector<FileDescriptor> tallyLevel(FileDescriptor fd, FolderTally& tally) {
    const int dirFd = fd.get();
    FolderStream dir(::fdopendir(dirFd));
    if (!dir)
        return {};
    // The stream now owns the descriptor and closes it, so `fd` must let go or it would be closed
    // twice. `dirFd` stays usable while `dir` lives.
    fd.release();
    std::vector<ListedEntry> entries;
    try {
        entries = listedEntries(dir.get());
    } catch (const RuntimeError&) {
        return {};
    }
    std::vector<off_t> sizes(entries.size(), -1);  // -1: no regular file
    // Elements are char because vector<bool> packs flags into shared words, and threads setting
    // neighbouring entries would race.
    std::vector<char> folder(entries.size(), 0);
    lookInShares(entries.size(), [&](std::size_t i) {
        const ListedEntry& entry = entries[i];
        if (entry.name.front() == '.')
            return;
        struct stat st {};
        if (entry.type == DT_DIR ||
            (entry.type == DT_UNKNOWN &&
             ::fstatat(dirFd, entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
             S_ISDIR(st.st_mode))) {
            folder[i] = 1;
            return;
        }
        if (entry.type != DT_REG && entry.type != DT_LNK && entry.type != DT_UNKNOWN)
            return;
        // This lookup follows links: a link to a file counts with its target's size, a link to a
        // folder fails the S_ISREG test.
        if (::fstatat(dirFd, entry.name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode))
            sizes[i] = st.st_size;
    });
    std::vector<FileDescriptor> below;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (sizes[i] >= 0) {
            ++tally.files;
            tally.bytes += static_cast<std::uint64_t>(sizes[i]);
        } else if (folder[i]) {
            // O_NOFOLLOW refuses an entry that was replaced by a link after the listing.
            FileDescriptor sub(::openat(dirFd, entries[i].name.c_str(),
                                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (sub.valid())
                below.push_back(std::move(sub));
        }
    }
    return below;
}

}  // namespace

FolderTally tallyRegularFiles(const std::filesystem::path& folder) {
    FolderTally tally;
    std::vector<FileDescriptor> pending;
    pending.emplace_back(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    while (!pending.empty()) {
        FileDescriptor next = std::move(pending.back());
        pending.pop_back();
        if (!next.valid())
            continue;
        for (FileDescriptor& sub : tallyLevel(std::move(next), tally))
            pending.push_back(std::move(sub));
    }
    return tally;
}

}  // namespace vellorin::platform
