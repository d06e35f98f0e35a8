// The error of a write that failed, as the program reports it: the errno value's run-time error,
// except where a medium's FUSE daemon misnames the cause. fusefat answers a write, or a new
// entry in a folder, that finds no free cluster with EPERM; with no free block left on the file
// system, that is "Disk full". It answers EPERM for a name outside ASCII too, as it makes long
// names of ASCII characters only: that is a name the medium refuses.
#pragma once

#include <string_view>

namespace vellorin::platform {

// Throws the RuntimeError for `error`, the errno of a failed write into the open file `fd`.
[[noreturn]] void throwWriteFailure(int error, int fd);

// `error`, the errno of a failed new entry `name` (a file, a folder, a rename) in the open folder
// `dirFd`; ENOSPC where it is EPERM, no character of the name is one that fusefat refuses, and
// the file system has no free block left.
int newEntryError(int error, int dirFd, std::string_view name);

// Whether `name` holds a character outside ASCII, which fusefat refuses with EPERM.
bool outsideAscii(std::string_view name);

// A character that FAT, exFAT and NTFS (as Windows writes it) refuse in a name.
bool refusedOnMedia(unsigned char c);

}  // namespace vellorin::platform
