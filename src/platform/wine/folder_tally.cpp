#include "platform/wine/folder_tally.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace vellorin::platform {

FolderTally tallyRegularFiles(const std::filesystem::path& folder) {
    FolderTally tally;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return tally;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        if (entry->d_type != DT_REG && entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
            continue;
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
            continue;
        ++tally.files;
        tally.bytes += static_cast<std::uint64_t>(st.st_size);
    }
    ::closedir(dir);
    return tally;
}

}  // namespace vellorin::platform
