// The logged-on user's name, as GetUserNameA gives it. The interface the windows use;
// SystemUserAccount (platform/wine/system_user_account.h) is the real one.
#pragma once

#include "platform/registry.h"  // DWORD

namespace vellorin::platform {

class UserAccount {
public:
    virtual ~UserAccount() = default;

    // Writes the user's login name in the ANSI code page and a terminating zero into `lpBuffer`.
    // *pcbBuffer is the buffer's size in characters on entry; on success it is the number of
    // characters written including the zero and the result is non-zero. When the name does not
    // fit, or cannot be read, the result is zero (and *pcbBuffer the size needed, when known).
    virtual int GetUserNameA(char* lpBuffer, DWORD* pcbBuffer) = 0;
};

}  // namespace vellorin::platform
