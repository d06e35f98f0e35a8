// Key paths (splitKeyPath, registry_key.h) walked through the key tree of a registry file.
//
// A walk follows link keys (`#link`, the way Wine shares keys between the 32-bit and 64-bit
// views) to their targets below HKEY_LOCAL_MACHINE, which a link's SymbolicLinkValue names.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/wine/registry/registry_file.h"

namespace vellorin::platform {

struct KeyWalk {
    // The deepest key reached; null when a link on the way names no existing key.
    RegistryKey* key = nullptr;
    // How many names of the path were found; the rest do not exist below `key`.
    std::size_t found = 0;
};

// Walks `names` down from `start`, following every link key met, the last one too unless
// `followLastLink` is false (the key then is the link itself).
KeyWalk walkKeyPath(RegistryKey& root, RegistryKey& start, const std::vector<std::u16string>& names,
                    bool followLastLink = true);

// The key at `foldedPath` from the root, no links followed (the path of a key already found).
RegistryKey* findKeyByFoldedPath(RegistryKey& root, const std::vector<std::u16string>& foldedPath);

}  // namespace vellorin::platform
