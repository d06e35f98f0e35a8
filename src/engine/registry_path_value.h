// A machine key opened for reading a folder's "Path" value the way the main window's location
// procedures read it: RegOpenKeyExA with KEY_ALL_ACCESS, the value queried into a buffer of 256
// characters, its type not examined, the text without its terminating zero. The value is read
// as Unicode text (the "W" call), so a folder name the ANSI code page cannot hold is found whole;
// 255 characters are the most it takes, as with the 256-byte ANSI buffer.
//
// The key is a ScopedKey, closed on every path: explicitly through close(), whose status the
// procedures report, or silently when the object goes out of scope while the key is still open
// (an error trap ended the procedure).
#pragma once

#include <optional>
#include <string>

#include "engine/user_dialogs.h"
#include "platform/registry.h"
#include "platform/scoped_key.h"

namespace vellorin {

// The box that tells the user close() failed.
MessageBox closingKeyErrorBox();

class RegistryPathValue {
public:
    explicit RegistryPathValue(platform::Registry& registry)
        : registry_(registry), key_(registry) {}

    // Opens `subKey` below HKEY_LOCAL_MACHINE; false when the open fails.
    bool open(const char* subKey);

    // The value "Path" as the program's text, or nothing when the query fails (no value, or a
    // value that does not fit the 256-byte buffer).
    std::optional<std::string> queryPath();

    // Closes the key; false when closing fails. The key counts as closed afterwards either way.
    bool close();

private:
    platform::Registry& registry_;
    platform::ScopedKey key_;
};

}  // namespace vellorin
