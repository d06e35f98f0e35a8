// The DOS attributes Wine reads for a host file: hidden for a name starting with '.', and the
// hidden and system bits of the user.DOSATTRIB extended attribute (the text "0x" plus hex
// digits, as Wine and Samba store it) where the file system has one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vellorin::platform {

inline constexpr unsigned kDosHidden = 0x02;
inline constexpr unsigned kDosSystem = 0x04;

// The attribute bits stored in user.DOSATTRIB of `hostPath` (following a symbolic link); 0 when
// there is none or it cannot be read as Wine reads it.
unsigned storedDosAttributes(const std::filesystem::path& hostPath);

// The same for the entry `name` of the open folder `dirFd`, whose path is `hostPath`. The name is
// looked up from the folder (getxattrat, else through the folder's descriptor in /proc), which
// spares the kernel a walk down the whole path; `hostPath` serves where neither is offered.
unsigned storedDosAttributesAt(int dirFd, const std::string& name,
                               const std::filesystem::path& hostPath);

// True when the entry `name` at `hostPath` is hidden ('.' name or hidden bit).
bool isHiddenEntry(const std::filesystem::path& hostPath, std::string_view name);

// True when the entry is hidden or a system file.
bool isHiddenOrSystemEntry(const std::filesystem::path& hostPath, std::string_view name);

}  // namespace vellorin::platform
