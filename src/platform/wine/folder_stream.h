// Reading a folder: one owner for an open directory stream, and the loop that takes its entry
// names but "." and "..", failing with the run-time error of a read that broke off.
#pragma once

#include <dirent.h>

#include <cerrno>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime_error.h"

namespace vellorin::platform {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// An open directory stream, closed when it goes.
using FolderStream = std::unique_ptr<DIR, DirCloser>;

// The names of the entries of `dir` but "." and ".." for which `keep(entry)` holds, in
// directory order.
template <typename Keep>
std::vector<std::string> keptEntryNames(DIR* dir, Keep keep) {
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr)
            break;
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (keep(*entry))
            names.emplace_back(name);
    }
    if (errno != 0)
        throwFromErrno(errno);
    return names;
}

}  // namespace vellorin::platform
