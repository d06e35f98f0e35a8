// Hears the files a copy has put in place, one call per file, with the file's size in bytes,
// and the parts of large files while they are copied.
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
    // `bytes` more of a file at work were copied; once the file is done (copied or not), the
    // negative sum of what was told of it follows its fileCopied.
    virtual void partCopied(std::int64_t bytes) { (void)bytes; }
};

}  // namespace vellorin
