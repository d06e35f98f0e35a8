// The copy of a file's bytes that hashes them in the same read: each part is read into a
// buffer, added to the SHA-256 and written, so that the checksum a set keeps is that of the
// bytes that were copied, and a restore knows a damaged file before it is put in place.
//
// The kernel's own copy (copy_file_range) never shows the bytes; this loop pays one pass
// through user space for knowing them. Its buffer is large (1 MiB per copying thread) so the
// system calls stay few, and SHA-256 runs at memory speed where the processor offers it.
#pragma once

#include <sys/types.h>

#include "platform/sha256.h"

namespace vellorin::platform {

// Copies the next `size` bytes of `from` (fewer when it is shorter by now) to `to`, from both
// files' offsets on, and adds them to `hasher`. Throws the RuntimeError of a failed read or
// write.
void copyHashing(int from, int to, off_t size, Sha256& hasher);

}  // namespace vellorin::platform
