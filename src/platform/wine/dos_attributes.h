// The DOS attributes Wine reads for a host file: hidden for a name starting with '.', and the
// hidden and system bits of the user.DOSATTRIB extended attribute (the text "0x" plus hex
// digits, as Wine and Samba store it) where the file system has one.
#pragma once

#include <filesystem>
#include <string>

namespace vellorin::platform {

inline constexpr unsigned kDosHidden = 0x02;
inline constexpr unsigned kDosSystem = 0x04;

// The attribute bits stored in user.DOSATTRIB of `hostPath` (following a symbolic link); 0 when
// there is none or it cannot be read as Wine reads it.
unsigned storedDosAttributes(const std::filesystem::path& hostPath);

// The same for the entry `name` of the open folder `dirFd`, whose path is `hostPath`. The name is
// looked up from the folder (getxattrat, else through the folder's descriptor in /proc), which
// spares the kernel a walk down the whole path; `hostPath` serves where neither is offered, and
// where `dirFd` is AT_FDCWD.
unsigned storedDosAttributesAt(int dirFd, const std::string& name,
                               const std::filesystem::path& hostPath);

// What a folder's entry is, told from the open folder `dirFd` as above: `type` is the listing's
// d_type (DT_UNKNOWN when not known; only links and unknown types are looked up), and a name
// that starts with '.' (that of `hostPath`) is hidden. For a single path, `dirFd` is AT_FDCWD
// and `name` the whole path.
//
// A plain file: a regular file or a link to one, neither hidden nor a system file.
bool isPlainFileAt(int dirFd, const std::string& name, unsigned char type,
                   const std::filesystem::path& hostPath);
// A folder or a link to one, not hidden.
bool isVisibleFolderAt(int dirFd, const std::string& name, unsigned char type,
                       const std::filesystem::path& hostPath);

}  // namespace vellorin::platform
