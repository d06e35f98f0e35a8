// A Linux path as the prefix's drives name it: the drive whose folder holds it, the longest match
// among dosdevices/ (z: is / in a default prefix, so every path has a drive there), and the rest
// of the path below that folder. "/media/me/STICK/Sets" is "E:\Sets" when e: leads to
// /media/me/STICK, whatever other drive holds it too.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/wine/prefix.h"

namespace vellorin::platform {

// The Windows path of the absolute host path `hostPath` on the drives of `prefix`, with the
// drive letter in upper case; links in both are followed as far as they lead. Nothing when no
// ready drive's folder holds it.
std::optional<std::string> windowsPathOfHostPath(const Prefix& prefix,
                                                 const std::filesystem::path& hostPath);

}  // namespace vellorin::platform
