/*
 * Answers a Windows user-name request with the login name of the effective user, taken from the
 * password database or, failing that, from the environment, converted to ANSI and returned under
 * the Win32 buffer-size protocol.
 */
#include "platform/wine/system_user_account.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/code_page.h"

namespace vellorin::platform {

namespace {

std::optional<std::string> passwordDatabaseName() {
    long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        const int error = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found);
        // Doubles the buffer while the entry does not fit: 1024 becomes 2048, then 4096, up to 1
        // MiB, where a further ERANGE ends in nullopt.
        if (error == ERANGE && buffer.size() < (std::size_t{1} << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || found == nullptr || found->pw_name == nullptr || *found->pw_name == '\0')
            return std::nullopt;
        // pw_name points into buffer, which dies on return, so the name is copied out.
        return std::string(found->pw_name);
    }
}

std::optional<std::string> environmentName() {
    for (const char* variable : {"USER", "LOGNAME"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return std::string(value);
    }
    return std::nullopt;
}

}  // namespace

int SystemUserAccount::GetUserNameA(char* lpBuffer, DWORD* pcbBuffer) {
    if (pcbBuffer == nullptr)
        return 0;
    std::optional<std::string> name = passwordDatabaseName();
    if (!name)
        name = environmentName();
    if (!name)
        return 0;

    const std::string ansi = toAnsi(*name);
    const auto needed = static_cast<DWORD>(ansi.size() + 1);
    // The size includes the terminating null: a four-byte name needs 5, so a size of 4 returns 0
    // and stores 5 for the caller's next try.
    if (lpBuffer == nullptr || *pcbBuffer < needed) {
        *pcbBuffer = needed;
        return 0;
    }
    std::memcpy(lpBuffer, ansi.c_str(), needed);
    *pcbBuffer = needed;
    return 1;
}

}  // namespace vellorin::platform
