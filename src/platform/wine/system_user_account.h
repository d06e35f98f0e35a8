// The real UserAccount: the login name of the process's user, from the password database.
#pragma once

#include "platform/user_account.h"

namespace vellorin::platform {

// The real account: the login name of the process's user.
class SystemUserAccount : public UserAccount {
public:
    int GetUserNameA(char* lpBuffer, DWORD* pcbBuffer) override;
};

}  // namespace vellorin::platform
