// GetKeyValue on a real system.reg in a temporary prefix, without a window: how each kind of
// value is rendered, what does not fit, and that every key opened is closed again.
#include "engine/key_value.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "forwarding_registry.h"
#include "platform/wine/registry/wine_registry.h"
#include "registry_values.h"
#include "temp_prefix.h"

namespace vellorin::testing {
namespace {

using platform::HKEY_LOCAL_MACHINE;

// Counts the keys open at any moment.
class OpenKeyCounter : public ForwardingRegistry {
public:
    using ForwardingRegistry::ForwardingRegistry;

    // Only a successful open counts, since a failed one leaves no key to close.
    platform::LONG RegOpenKeyExA(platform::HKEY root, const char* subKey, platform::DWORD options,
                                 platform::REGSAM access, platform::HKEY* key) override {
        const platform::LONG status =
            ForwardingRegistry::RegOpenKeyExA(root, subKey, options, access, key);
        if (status == platform::ERROR_SUCCESS)
            ++open;
        return status;
    }
    platform::LONG RegCloseKey(platform::HKEY key) override {
        const platform::LONG status = ForwardingRegistry::RegCloseKey(key);
        if (status == platform::ERROR_SUCCESS)
            --open;
        return status;
    }

    // Back at 0 when every successful open had its close; above 0 means a key was left open, below
    // 0 one close too many.
    int open = 0;
};

class KeyValueTest : public ::testing::Test {
protected:
    TempPrefix prefix;
    // Tests write and clean up through `real` and hand `registry` to GetKeyValue, so the count
    // covers only the keys that GetKeyValue opens.
    platform::WineRegistry real{prefix.prefix()};
    OpenKeyCounter registry{real};
};

TEST_F(KeyValueTest, RendersAndCutsValues) {
    struct Row {
        const char* name;
        std::function<platform::LONG(platform::Registry&)> write;
        bool found;
        std::string value;  // KeyVal afterwards, passed in as "given"
    };
    const char* key = "SOFTWARE\\Vellorin Test";
    // The returned function runs later, in the loop, so it keeps its own copy of the string.
    const auto text = [key](const std::string& s) {
        return [key, s](platform::Registry& r) { return writeRegistryString(r, key, "v", s); };
    };
    const auto number = [key](platform::DWORD n) {
        return [key, n](platform::Registry& r) { return writeRegistryDword(r, key, "v", n); };
    };
    // 0x00010002 is 65536 + 2 = 65538, so zero bytes do not end a number early. A binary value is
    // found but not rendered: the result is true and the caller's string stays "given". The last
    // row writes only "other", so there the key opens and the value is what is missing.
    const Row rows[] = {
        {"a string", text("C:\\Tools"), true, "C:\\Tools"},
        {"an empty string", text(""), true, ""},
        {"an ANSI string", text("Caf\xe9"), true, "Caf\u00e9"},
        {"1023 characters fill the buffer", text(std::string(1023, 'a')), true,
         std::string(1023, 'a')},
        {"1024 characters do not fit", text(std::string(1024, 'a')), false, ""},
        {"a number", number(0x12345678), true, "305419896"},
        {"a number with zero bytes inside", number(0x00010002), true, "65538"},
        {"a binary value",
         [key](platform::Registry& r) {
             const platform::BYTE bytes[] = {1, 2, 3};
             return writeRegistryValue(r, key, "v", platform::REG_BINARY, bytes, sizeof bytes);
         },
         true, "given"},
        {"no such value",
         [key](platform::Registry& r) { return writeRegistryString(r, key, "other", "x"); }, false,
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(row.write(real), 0);
        // A preset text tells a string left alone ("given") from one that was emptied.
        std::string value = "given";
        EXPECT_EQ(GetKeyValue(registry, HKEY_LOCAL_MACHINE, key, "v", value), row.found);
        EXPECT_EQ(value, row.value);
        // Checked for the failing rows too: a value that is missing or does not fit must not leave
        // its key open.
        EXPECT_EQ(registry.open, 0);
        platform::HKEY handle{};
        // Removes "v" before the next row. Otherwise the last row would find the binary value of
        // the row before it. The result of the delete is not checked, because that last row has no
        // "v" to delete.
        ASSERT_EQ(real.RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, platform::KEY_ALL_ACCESS, &handle),
                  0);
        real.RegDeleteValueA(handle, "v");
        real.RegCloseKey(handle);
    }
}

// A key that cannot be opened ends like a missing value: false, and the caller's old text is gone
// rather than kept.
TEST_F(KeyValueTest, AMissingKeyEmptiesTheValue) {
    std::string value = "given";
    EXPECT_FALSE(GetKeyValue(registry, HKEY_LOCAL_MACHINE, "SOFTWARE\\Missing", "v", value));
    EXPECT_EQ(value, "");
    EXPECT_EQ(registry.open, 0);
}

}  // namespace
}  // namespace vellorin::testing
