// Small helpers shared by the file tests: the error an action raises, and what a folder holds.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

}  // namespace vellorin::platform
