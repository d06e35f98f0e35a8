// The kernel's writing steps of a copy, with a medium that gives one file back other than it
// was written: the read-back of a file that holds `damaged` sees one bit flipped. A rename onto
// the name `refusedName` fails as a failing device's would. Counts the read-backs, and the
// flushes of whole file systems made through these steps.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <string>

#include "platform/runtime_error.h"
#include "platform/sha256.h"
#include "platform/wine/safe_copy.h"

namespace vellorin::testing {

class DamagingReadBack : public platform::FileWrites {
public:
    void flushFileSystem(int fd) override {
        ++flushes;
        FileWrites::flushFileSystem(fd);
    }

    void rename(int dirFd, const std::string& from, const std::string& to) override {
        if (refusedName && to == *refusedName)
            platform::throwFromErrno(EIO);
        FileWrites::rename(dirFd, from, to);
    }

    platform::Sha256Digest readBack(int fd, off_t size) override {
        ++readBacks;
        platform::Sha256Digest digest = FileWrites::readBack(fd, size);
        if (damaged && digest == platform::sha256Of(*damaged))
            digest[0] ^= 1;
        return digest;
    }

    std::optional<std::string> damaged;      // the content the medium damages; set before the copy
    std::optional<std::string> refusedName;  // no file is renamed onto it; set before the copy
    std::atomic<int> flushes{0};
    std::atomic<int> readBacks{0};
};

}  // namespace vellorin::testing
