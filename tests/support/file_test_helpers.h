// Small helpers shared by the file tests: the error an action raises, what a folder holds, and
// the copy of one file as CopyFile copies it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/runtime_error.h"

namespace vellorin::platform {

// The run-time error number `action` throws, or 0 when it throws nothing.
inline int errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// The names in `folder`, sorted: a test sees every file, temporary ones included.
inline std::vector<std::string> entryNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Copies the file `name` of the folder `source` into the folder `target` through a folder copy
// of the two, and returns its size; throws what kept it from being copied. `beforeCopy` runs
// once the folders are open and listed. A name the listing does not hold throws 53.
inline std::uint64_t copyOneFile(FileSystem& files, std::string_view source,
                                 const std::string& name, std::string_view target,
                                 const std::function<void()>& beforeCopy = {}) {
    const std::unique_ptr<FolderCopy> copy = files.openFolderCopy(source, target);
    const std::vector<std::string>& names = copy->names();
    const auto listed = std::find(names.begin(), names.end(), name);
    if (listed == names.end())
        throw RuntimeError(err::kFileNotFound);
    if (beforeCopy)
        beforeCopy();
    std::uint64_t copied = 0;
    std::exception_ptr failure;
    copy->copy(static_cast<std::size_t>(listed - names.begin()),
               [&](std::size_t, std::uint64_t bytes, std::exception_ptr error) {
                   copied = bytes;
                   failure = error;
               });
    copy->settle();
    if (failure)
        std::rethrow_exception(failure);
    return copied;
}

}  // namespace vellorin::platform
