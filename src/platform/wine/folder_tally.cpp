/*
 * Lists a folder once, stats its entries in shares that may run on several threads, then adds up
 * the sizes on the calling thread. A share writes only the slots of its own indexes, so no lock is
 * needed. The directory stream must stay open until the shares are done, because the lookups go
 * through its descriptor.
 */
#include "platform/wine/folder_tally.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <vector>

#include "platform/runtime_error.h"
#include "platform/wine/entry_shares.h"
#include "platform/wine/folder_stream.h"

namespace vellorin::platform {

FolderTally tallyRegularFiles(const std::filesystem::path& folder) {
    FolderStream dir(::opendir(folder.c_str()));
    if (!dir)
        return {};
    std::vector<ListedEntry> entries;
    try {
        entries = listedEntries(dir.get());
    } catch (const RuntimeError&) {
        return {};
    }
    const int fd = ::dirfd(dir.get());
    std::vector<off_t> sizes(entries.size(), -1);  // -1: no regular file
    lookInShares(entries.size(), [&](std::size_t i) {
        const ListedEntry& entry = entries[i];
        if (entry.name.front() == '.')
            return;
        if (entry.type != DT_REG && entry.type != DT_LNK && entry.type != DT_UNKNOWN)
            return;
        struct stat st {};
        // Flag 0 follows links, so a link counts with its target's size; a dangling one fails here
        // and keeps -1.
        if (::fstatat(fd, entry.name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode))
            sizes[i] = st.st_size;
    });
    FolderTally tally;
    for (const off_t size : sizes) {
        if (size < 0)
            continue;
        ++tally.files;
        tally.bytes += static_cast<std::uint64_t>(size);
    }
    return tally;
}

}  // namespace vellorin::platform
