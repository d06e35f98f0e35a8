/*
 * Checks how SystemUserAccount::GetUserNameA fills a caller's buffer and where it takes the name
 * from. The first two tests compare with the account of the current process and pin down the size
 * argument, which carries the buffer's capacity in and the length with the closing zero out. The
 * other two need root: they run the call under another uid, where the account entry must win over
 * the environment, and the environment must serve when there is no entry.
 */
#include "platform/wine/system_user_account.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "ordinary_user.h"

namespace vellorin::platform {
namespace {

std::string expectedName() {
    const passwd* entry = ::getpwuid(::geteuid());
    return entry != nullptr ? entry->pw_name : std::getenv("USER");
}

TEST(UserAccount, TheNameAndItsZeroInA257Buffer) {
    SystemUserAccount account;
    char buffer[257];
    // Filled with spaces so that a zero found after the name was put there by the call. For the
    // name "root" the size comes back as 5 and buffer[4] is the zero.
    std::memset(buffer, ' ', sizeof buffer);
    DWORD size = sizeof buffer;
    ASSERT_NE(account.GetUserNameA(buffer, &size), 0);
    const std::string name = expectedName();
    EXPECT_EQ(size, name.size() + 1);
    EXPECT_EQ(std::string(buffer, size - 1), name);
    EXPECT_EQ(buffer[size - 1], '\0');
}

TEST(UserAccount, ANameThatDoesNotFitWithItsZeroFails) {
    SystemUserAccount account;
    const std::string name = expectedName();
    std::string buffer(name.size() + 1, 'x');

    DWORD size = static_cast<DWORD>(name.size());  // one short: no room for the zero
    EXPECT_EQ(account.GetUserNameA(buffer.data(), &size), 0);
    EXPECT_EQ(size, name.size() + 1);
    // A call that fails for lack of room reports the size needed and leaves the buffer untouched,
    // with no truncated name in it.
    EXPECT_EQ(buffer, std::string(name.size() + 1, 'x'));

    size = static_cast<DWORD>(name.size() + 1);  // exactly enough
    EXPECT_NE(account.GetUserNameA(buffer.data(), &size), 0);
    EXPECT_EQ(size, name.size() + 1);
}

TEST(UserAccount, TheProcesssOwnUserNotTheEnvironment) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run as another user";
    const passwd* nobody = ::getpwuid(testing::kOrdinaryUid);
    if (nobody == nullptr)
        GTEST_SKIP() << "no account for uid 65534";
    // Copied at once, because getpwuid may return static storage that a later lookup overwrites.
    const std::string expected = nobody->pw_name;
    ::setenv("USER", "root", 1);
    EXPECT_EQ(testing::runAsOrdinaryUser([&] {
                  char buffer[257];
                  DWORD size = sizeof buffer;
                  SystemUserAccount account;
                  return account.GetUserNameA(buffer, &size) != 0 && buffer == expected ? 0 : 1;
              }),
              0);
}

TEST(UserAccount, WithoutAnAccountEntryTheEnvironmentNamesTheUser) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run as another user";
    constexpr unsigned kUidWithoutEntry = 54321;
    if (::getpwuid(kUidWithoutEntry) != nullptr)
        GTEST_SKIP() << "uid 54321 has an account";
    // Gives 0 for the expected name, 1 for a different one and 2 when the call itself fails. A
    // null argument means that the variable is removed, not set to nothing.
    auto nameAs = [&](const char* user, const char* logname, const std::string& expected) {
        return testing::runAsOrdinaryUser(
            [&] {
                user ? ::setenv("USER", user, 1) : ::unsetenv("USER");
                logname ? ::setenv("LOGNAME", logname, 1) : ::unsetenv("LOGNAME");
                char buffer[257];
                DWORD size = sizeof buffer;
                SystemUserAccount account;
                if (account.GetUserNameA(buffer, &size) == 0)
                    return 2;
                return buffer == expected ? 0 : 1;
            },
            kUidWithoutEntry);
    };
    EXPECT_EQ(nameAs("caf\xc3\xa9", nullptr, "caf\xe9"), 0);  // in the ANSI code page
    // USER comes before LOGNAME, which counts only when USER is not set.
    EXPECT_EQ(nameAs("ann", "bob", "ann"), 0);
    EXPECT_EQ(nameAs(nullptr, "bob", "bob"), 0);
    // With neither variable there is no source left for a name, so the call must fail: 2.
    EXPECT_EQ(nameAs(nullptr, nullptr, ""), 2);
}

}  // namespace
}  // namespace vellorin::platform
