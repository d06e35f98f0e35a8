/*
 * Holds one registry key at a time: open() and create() close the old key first, and hold() marks
 * the new one held only on ERROR_SUCCESS.
 */
#include "platform/scoped_key.h"

namespace vellorin::platform {

LONG ScopedKey::open(HKEY root, const char* subKey, DWORD options, REGSAM access) {
    close();
    return hold(registry_.RegOpenKeyExA(root, subKey, options, access, &key_));
}

LONG ScopedKey::create(HKEY root, const char* subKey) {
    close();
    return hold(registry_.RegCreateKeyA(root, subKey, &key_));
}

LONG ScopedKey::close() {
    if (!open_)
        return ERROR_INVALID_HANDLE;
    // Cleared before the call, so a failed close is not repeated by the destructor.
    open_ = false;
    return registry_.RegCloseKey(key_);
}

LONG ScopedKey::hold(LONG status) {
    open_ = status == ERROR_SUCCESS;
    return status;
}

}  // namespace vellorin::platform
