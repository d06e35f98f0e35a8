// The program's own temporary files, and the removal of those a crash left behind.
//
// A file that replaces another is written under a name of one exact form, ".vellorin-tmp-" and
// sixteen lower-case hexadecimal digits, in the target's folder and renamed over the target
// when complete. Its writer holds an exclusive flock on it from before it has that name until it
// is renamed or removed, so a temporary file whose lock can be taken belongs to a writer that no
// longer runs (killed, or the machine went down): only such files are removed, the next time the
// program writes into that folder, and only while the remover holds their lock. Any other name,
// ".vellorin-tmp-" followed by something else included, is the user's and stays.
//
// A folder of that name is a staging folder: a folder's new files written under their own names
// before the folder takes its place (wine_folder_copy.h). Its maker holds the same lock on the
// folder itself, and one whose lock can be taken is removed with everything in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellorin::platform {

inline constexpr std::string_view kTemporaryPrefix = ".vellorin-tmp-";

// A fresh random name of the temporaries' form.
std::string newTemporaryName();

// Whether `name` is of the exact form the program gives its temporaries.
bool isTemporaryName(std::string_view name);

// Removes each of `names` in the folder `dirFd` that is a temporary file or a staging folder of
// this program whose writer no longer runs. Never throws; a file it cannot judge stays.
void removeLeftovers(int dirFd, const std::vector<std::string>& names);

// The temporary names found directly in the folder `dirFd`.
std::vector<std::string> temporaryNamesIn(int dirFd);

}  // namespace vellorin::platform
