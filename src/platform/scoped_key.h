// A registry key that closes itself. Every key the program opens is held by one, so the key is
// closed on every path out of the code that opened it, an exception's included; code that
// reports the status of closing calls close() itself.
#pragma once

#include "platform/registry.h"

namespace vellorin::platform {

class ScopedKey {
public:
    explicit ScopedKey(Registry& registry) : registry_(registry) {}
    ~ScopedKey() { close(); }
    ScopedKey(const ScopedKey&) = delete;
    ScopedKey& operator=(const ScopedKey&) = delete;

    // RegOpenKeyExA below `root`; the key is held when the status is ERROR_SUCCESS. A key held
    // before is closed first.
    LONG open(HKEY root, const char* subKey, DWORD options, REGSAM access);

    // RegCreateKeyA below `root`, on the same terms as open().
    LONG create(HKEY root, const char* subKey);

    bool isOpen() const { return open_; }

    // The key held; only meaningful while isOpen().
    HKEY get() const { return key_; }

    // Closes the key now: the status of RegCloseKey, or ERROR_INVALID_HANDLE when no key is held.
    // No key is held afterwards, whatever the status.
    LONG close();

private:
    LONG hold(LONG status);

    Registry& registry_;
    HKEY key_{};
    bool open_ = false;
};

}  // namespace vellorin::platform
