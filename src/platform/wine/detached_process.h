// Starting another program without waiting for it, the way a desktop shell does: found on PATH,
// given its arguments as a list (never through a shell, so no text is ever interpreted), in a
// session of its own so that it outlives this program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellorin::platform {

// The first executable regular file `name` in the folders of `pathVariable` (a PATH value, ':'
// separated; an empty entry is not searched). A `name` holding a '/' is not searched for.
std::optional<std::filesystem::path> findProgramOnPath(std::string_view name,
                                                       std::string_view pathVariable);

// findProgramOnPath with this process's $PATH.
std::optional<std::filesystem::path> findProgramOnPath(std::string_view name);

// Starts `program` with `arguments` (argv[1] on) and this process's environment plus
// `environment` (which overrides variables of the same name), with standard input from
// /dev/null, in `workingFolder` when one is given. The child is reaped in the background. False
// when it could not be started.
bool startDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const std::vector<std::pair<std::string, std::string>>& environment = {},
                   const std::filesystem::path& workingFolder = {});

}  // namespace vellorin::platform
