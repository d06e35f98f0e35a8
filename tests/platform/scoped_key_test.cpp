// ScopedKey against a registry that hands out numbered keys and records every close: a key
// held is closed exactly once, on whichever path, and a key not held is never closed.
#include "platform/scoped_key.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace vellorin::platform {
namespace {

// Opens and creates both go through next(), so they share one counter: the first successful call
// yields HKEY{1}, the second HKEY{2}. Value calls and deletes just succeed, because the tests look
// at handles alone. The two status fields can be changed in mid-test to make opens or closes fail.
class NumberingRegistry : public Registry {
public:
    LONG RegOpenKeyExA(HKEY, const char*, DWORD, REGSAM, HKEY* key) override { return next(key); }
    LONG RegCreateKeyA(HKEY, const char*, HKEY* key) override { return next(key); }
    LONG RegQueryValueExA(HKEY, const char*, DWORD*, DWORD*, BYTE*, DWORD*) override {
        return ERROR_SUCCESS;
    }
    LONG RegSetValueExA(HKEY, const char*, DWORD, DWORD, const BYTE*, DWORD) override {
        return ERROR_SUCCESS;
    }
    LONG RegQueryValueExW(HKEY, const char16_t*, DWORD*, DWORD*, BYTE*, DWORD*) override {
        return ERROR_SUCCESS;
    }
    LONG RegSetValueExW(HKEY, const char16_t*, DWORD, DWORD, const BYTE*, DWORD) override {
        return ERROR_SUCCESS;
    }
    LONG RegDeleteKeyA(HKEY, const char*) override { return ERROR_SUCCESS; }
    LONG RegDeleteValueA(HKEY, const char*) override { return ERROR_SUCCESS; }
    // Records the key before giving the status, so a close that reports failure still counts as a
    // call.
    LONG RegCloseKey(HKEY key) override {
        closed.push_back(key);
        return closeStatus;
    }

    LONG openStatus = ERROR_SUCCESS;
    LONG closeStatus = ERROR_SUCCESS;
    std::vector<HKEY> closed;

private:
    // On a failure status this leaves *key untouched and uses up no number.
    LONG next(HKEY* key) {
        if (openStatus == ERROR_SUCCESS)
            *key = HKEY{++issued_};
        return openStatus;
    }
    std::uintptr_t issued_ = 0;
};

TEST(ScopedKey, AKeyHeldIsClosedOnceWhicheverWayTheScopeEnds) {
    NumberingRegistry registry;
    {
        ScopedKey key(registry);
        ASSERT_EQ(key.open(HKEY_LOCAL_MACHINE, "A", 0, KEY_READ), ERROR_SUCCESS);
        EXPECT_TRUE(key.isOpen());
        EXPECT_EQ(key.get(), HKEY{1});
    }
    // The throw leaves the scope by unwinding, so the destructor has to close key 2 just as it
    // closed key 1 at the normal end of the block above.
    try {
        ScopedKey key(registry);
        key.create(HKEY_LOCAL_MACHINE, "B");
        throw std::runtime_error("trap");
    } catch (const std::runtime_error&) {
    }
    // Comparing the whole vector checks order and count too: a double close would add a third
    // entry.
    EXPECT_EQ(registry.closed, (std::vector<HKEY>{HKEY{1}, HKEY{2}}));
}

TEST(ScopedKey, CloseReportsItsStatusAndLeavesNothingToCloseAgain) {
    NumberingRegistry registry;
    registry.closeStatus = ERROR_INVALID_HANDLE;
    {
        ScopedKey key(registry);
        key.open(HKEY_LOCAL_MACHINE, "A", 0, KEY_READ);
        // The handle is given up even when the close fails, so the destructor has nothing left to
        // do.
        EXPECT_EQ(key.close(), ERROR_INVALID_HANDLE);
        EXPECT_FALSE(key.isOpen());
        EXPECT_EQ(key.close(), ERROR_INVALID_HANDLE);  // no key held: no call
    }
    EXPECT_EQ(registry.closed.size(), 1u);
}

TEST(ScopedKey, AFailedOpenHoldsNothing) {
    NumberingRegistry registry;
    {
        ScopedKey key(registry);
        ASSERT_EQ(key.open(HKEY_LOCAL_MACHINE, "A", 0, KEY_READ), ERROR_SUCCESS);
        registry.openStatus = ERROR_FILE_NOT_FOUND;
        // Opening again lets go of the first key, whatever the second open gives.
        EXPECT_EQ(key.open(HKEY_LOCAL_MACHINE, "Missing", 0, KEY_READ), ERROR_FILE_NOT_FOUND);
        EXPECT_FALSE(key.isOpen());
    }
    // The second open closed HKEY{1}, and the destructor added nothing.
    EXPECT_EQ(registry.closed, std::vector<HKEY>{HKEY{1}});
}

}  // namespace
}  // namespace vellorin::platform
