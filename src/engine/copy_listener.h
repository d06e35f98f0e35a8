// Hears the files a copy has put in place, one call per file, with the file's size in bytes.
//
// Whatever copies files (CopyFile, and any helper threads it uses) calls it as soon as a file
// is complete, so it may be called from several threads at once and must be quick.
#pragma once

#include <cstdint>

namespace vellorin {

class CopyListener {
public:
    virtual ~CopyListener() = default;
    virtual void fileCopied(std::uint64_t bytes) = 0;
};

}  // namespace vellorin
