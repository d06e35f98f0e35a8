// Naming the drive of a medium that went away in the middle of a call: a stick pulled out, or
// the FUSE daemon behind a drive that ended. The calls on its open folders then fail as "Device
// unavailable" (68) without a drive, since an open folder knows no path. Once such a call has
// failed, a look at the drives it worked on tells which one is gone (a status asked of the file
// system itself, where the kernel still keeps the mount's attributes), and the error names it
// ("Drive e: is not available.").
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/runtime_error.h"
#include "platform/wine/prefix.h"

namespace vellorin::platform {

// "Device unavailable" about the first drive among those of `windowsPaths` (each beginning with
// a drive letter and a colon) that is no longer ready, when `error` is a device unavailable or a
// device I/O error that names no drive yet (a write cut off by the medium's end comes back as
// an I/O error); else `error` as it is.
RuntimeError namingGoneDrive(const RuntimeError& error, const Prefix& prefix,
                             std::initializer_list<std::string_view> windowsPaths);

}  // namespace vellorin::platform
