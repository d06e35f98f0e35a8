// Temporary files that writers of a registry file left behind when they were killed.
//
// A writer puts the new text in `<file>.<pid>-<n>-<hex>` beside the file before renaming it in
// place (registry_file_save.h); killed in between, it leaves that file, which may be as large as
// the registry. The next writer, holding the writers' lock, removes such files: only names of
// exactly that form, made for this file, whose process no longer runs.
#pragma once

#include <filesystem>
#include <string_view>

namespace vellorin::platform {

// The pid in `name` when it is a temporary name made for `fileName`, else 0.
int leftoverWriterPid(std::string_view name, std::string_view fileName);

// Removes the leftovers of `file` in its folder. Returns how many were removed.
int removeLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace vellorin::platform
