// The user-name seam for tests: the logged-on user is always "tester".
#pragma once

#include <cstring>

#include "platform/user_account.h"

namespace vellorin::testing {

class FixedUser : public platform::UserAccount {
public:
    int GetUserNameA(char* lpBuffer, platform::DWORD* pcbBuffer) override {
        constexpr char kName[] = "tester";
        if (*pcbBuffer < sizeof kName)
            return 0;
        std::memcpy(lpBuffer, kName, sizeof kName);
        *pcbBuffer = sizeof kName;
        return 1;
    }
};

}  // namespace vellorin::testing
