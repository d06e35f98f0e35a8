// clsRegistryAgent on a real system.reg in a temporary prefix; a counting wrapper checks that
// every key opened is closed and injects the status codes a real file cannot produce.
#include "registry_agent/cls_registry_agent.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "forwarding_registry.h"
#include "platform/wine/registry/wine_registry.h"
#include "registry_values.h"
#include "temp_prefix.h"

namespace vellorin {
namespace {

using namespace platform;

// Relative to HKEY_LOCAL_MACHINE and several levels deep, with spaces in two of its parts. The
// fixture's system.reg does not contain it, so the first SetValue has to create the path.
constexpr const char* kBackUpKey = "Software\\Tarnwick Software\\Vellorin\\Back up";

// Passes every call to the real registry, keeps the set of open handles, and can make the
// call named `failing` answer `failure` instead.
class CountingRegistry : public testing::ForwardingRegistry {
public:
    using ForwardingRegistry::ForwardingRegistry;

    LONG RegOpenKeyExA(HKEY key, const char* sub, DWORD options, REGSAM sam, HKEY* out) override {
        return track(ForwardingRegistry::RegOpenKeyExA(key, sub, options, sam, out), out);
    }
    // An injected failure returns before the real registry is called: nothing is created, no
    // handle is recorded and out is left unset.
    LONG RegCreateKeyA(HKEY key, const char* sub, HKEY* out) override {
        if (failing == "create")
            return failure;
        return track(ForwardingRegistry::RegCreateKeyA(key, sub, out), out);
    }
    LONG RegQueryValueExA(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data,
                          DWORD* size) override {
        // Counts failed queries as well. The count runs on for the whole test, so "secondQuery"
        // means the second one since the fixture was built.
        ++queries;
        // Noted before the call, which may overwrite both. A null pointer is recorded as all ones,
        // to tell it apart from a real 0.
        queriedWith.push_back({type ? *type : ~DWORD{0}, size ? *size : ~DWORD{0}});
        if (failing == "secondQuery" && queries == 2)
            return failure;  // buffer and size left as they were
        return ForwardingRegistry::RegQueryValueExA(key, name, reserved, type, data, size);
    }
    // The ANSI and the wide setter both answer to "set", so the injected failure holds whichever
    // of the two the agent uses.
    LONG RegSetValueExA(HKEY key, const char* name, DWORD reserved, DWORD type, const BYTE* data,
                        DWORD size) override {
        if (failing == "set")
            return failure;
        return ForwardingRegistry::RegSetValueExA(key, name, reserved, type, data, size);
    }
    LONG RegSetValueExW(HKEY key, const char16_t* name, DWORD reserved, DWORD type,
                        const BYTE* data, DWORD size) override {
        if (failing == "set")
            return failure;
        return ForwardingRegistry::RegSetValueExW(key, name, reserved, type, data, size);
    }
    LONG RegDeleteKeyA(HKEY key, const char* sub) override {
        if (failing == "deleteKey")
            return failure;
        return ForwardingRegistry::RegDeleteKeyA(key, sub);
    }
    LONG RegDeleteValueA(HKEY key, const char* name) override {
        if (failing == "deleteValue")
            return failure;
        return ForwardingRegistry::RegDeleteValueA(key, name);
    }
    LONG RegCloseKey(HKEY key) override {
        // A handle that was never recorded is simply not found, and the entry goes whatever status
        // the real close returns.
        open.erase(key);
        return ForwardingRegistry::RegCloseKey(key);
    }

    // Handles given out and not yet closed; empty after an operation means that it closed what it
    // opened. opened, in contrast, only grows, and shows that a key was opened at all.
    std::set<HKEY> open;
    int opened = 0;
    int queries = 0;
    std::vector<std::pair<DWORD, DWORD>> queriedWith;  // type and size on entry, per query
    // One of "create", "secondQuery", "set", "deleteKey" or "deleteValue"; while it is empty,
    // every call goes through. It stays in force until changed, so it also affects later calls in
    // the same test.
    std::string failing;
    LONG failure = 0;

private:
    // Looks at *out only on success, since a failed call need not have stored a handle there.
    LONG track(LONG status, HKEY* out) {
        if (status == 0) {
            open.insert(*out);
            ++opened;
        }
        return status;
    }
};

class RegistryAgentTest : public ::testing::Test {
protected:
    RegistryAgentTest() {
        // A small valid file with one unrelated key, which lets a test check that writing
        // elsewhere keeps it. The doubled escapes leave two backslashes in the file, which stand
        // for one in the key name.
        prefix.writeFile(prefix.root() / "system.reg",
                         "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n"
                         "#arch=win64\n\n[Software\\\\Other] 1700000000\n\"Keep\"=\"me\"\n");
    }

    // The raw value as the Win32 calls see it: type and bytes; nullopt when it is not there.
    std::optional<std::pair<DWORD, std::string>> raw(const char* key, const char* name) {
        // A reader of its own, past the counting wrapper, so that checking a value does not change
        // queries, opened or open.
        WineRegistry reader(prefix.prefix());
        return testing::readRegistryValue(reader, key, name);
    }

    bool keyExists(const char* key) {
        WineRegistry reader(prefix.prefix());
        HKEY handle{};
        // Opens without creating, so asking does not bring the key into being. Any failure counts
        // as not there, not just a missing key.
        if (reader.RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &handle) != 0)
            return false;
        reader.RegCloseKey(handle);
        return true;
    }

    // The agent comes ready to run on the counting registry; it is not used until the caller picks
    // an operation. Without a third argument the value to write is empty.
    clsRegistryAgent agentFor(const char* key, const char* subKey, const char* value = "") {
        clsRegistryAgent agent(registry);
        agent.setRegistryKey(key);
        agent.setSubKey(subKey);
        agent.setKeyValue(value);
        return agent;
    }

    // The order matters: real is built on the prefix, and registry forwards to real.
    testing::TempPrefix prefix;
    WineRegistry real{prefix.prefix()};
    CountingRegistry registry{real};
};

TEST_F(RegistryAgentTest, SetValueCreatesTheKeyPathAndAnAnsiStringWithItsZero) {
    clsRegistryAgent agent = agentFor(kBackUpKey, "Path", "C:\\Backup");
    agent.SetValue();
    EXPECT_EQ(agent.Status(), 0);
    // The length is given because the stored zero counts: nine characters and the zero make 10
    // bytes. Without it the expected string would end before the zero.
    EXPECT_EQ(raw(kBackUpKey, "Path"), std::pair(REG_SZ, std::string("C:\\Backup\0", 10)));

    // The literal is split after \xA9 because the "e" that follows is a hex digit and would be
    // read as part of the escape.
    agent.setKeyValue(
        "D:\\Donn\xC3\xA9"
        "es");  // é crosses as one Windows-1252 byte
    agent.SetValue();
    // In UTF-8 the é takes two bytes, in the registry one: ten characters and the zero make 11
    // bytes.
    EXPECT_EQ(raw(kBackUpKey, "Path"), std::pair(REG_SZ, std::string("D:\\Donn\xE9"
                                                                     "es\0",
                                                                     11)));
    // Overwrites the agent's own copy, so the value compared below can only have come from the
    // registry.
    agent.setKeyValue("changed");
    agent.GetValue();
    EXPECT_EQ(agent.Status(), 0);
    EXPECT_EQ(agent.KeyValue(),
              "D:\\Donn\xC3\xA9"
              "es");
    EXPECT_EQ(raw("Software\\Other", "Keep"), std::pair(REG_SZ, std::string("me\0", 3)));
    EXPECT_TRUE(registry.open.empty());
}

TEST_F(RegistryAgentTest, EmptyValueIsStoredWithoutBytesAndReadsBackEmpty) {
    clsRegistryAgent agent = agentFor(kBackUpKey, "Path");
    agent.SetValue();
    EXPECT_EQ(agent.Status(), 0);
    // Not even the closing zero is stored, unlike for a text with characters in it.
    EXPECT_EQ(raw(kBackUpKey, "Path"), std::pair(REG_SZ, std::string()));
    agent.setKeyValue("stale");
    agent.GetValue();
    EXPECT_EQ(agent.Status(), 0);
    EXPECT_EQ(agent.KeyValue(), "");
    EXPECT_EQ(registry.queries, 1);  // under two bytes: no second query
}

TEST_F(RegistryAgentTest, MissingValueReadsEmptyWithStatus2AndLeavesTheKeyPath) {
    clsRegistryAgent agent = agentFor("Software\\Fresh\\Deeper", "Nothing", "stale");
    agent.GetValue();
    EXPECT_EQ(agent.Status(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(agent.KeyValue(), "");
    // Status 2 has no text of its own; an empty error text therefore does not mean success.
    EXPECT_EQ(agent.GetErrorText(), "");
    // GetValue creates the key path on its way to the value, so even a failed read leaves the path
    // behind.
    EXPECT_TRUE(keyExists("Software\\Fresh\\Deeper"));
    EXPECT_TRUE(registry.open.empty());
}

TEST_F(RegistryAgentTest, GetValueAsksForTheSizeThenReadsIntoABufferOneByteLarger) {
    clsRegistryAgent agent = agentFor(kBackUpKey, "Path", "C:\\Backup");
    // Stores 10 bytes, the zero included. The size query reports 10, and the second query is
    // offered 10 + 1 = 11. SetValue makes no queries itself, so only these two are recorded.
    agent.SetValue();
    agent.setKeyValue("stale");
    agent.GetValue();
    EXPECT_EQ(agent.Status(), 0);
    EXPECT_EQ(agent.KeyValue(), "C:\\Backup");
    // Both queries start with the type REG_SZ; the first with no room, the second with 11 bytes.
    EXPECT_EQ(registry.queriedWith,
              (std::vector<std::pair<DWORD, DWORD>>{{REG_SZ, 0}, {REG_SZ, 11}}));
}

TEST_F(RegistryAgentTest, GetValueOfOneByteIsEmptyWithTheSizeQuerysStatus) {
    HKEY key{};
    // Goes through real rather than registry, so that this preparation is not counted and the
    // handle is closed by hand.
    ASSERT_EQ(real.RegCreateKeyA(HKEY_LOCAL_MACHINE, kBackUpKey, &key), 0);
    const BYTE one[] = {'x'};
    ASSERT_EQ(real.RegSetValueExA(key, "One", 0, REG_BINARY, one, 1), 0);
    real.RegCloseKey(key);
    clsRegistryAgent agent = agentFor(kBackUpKey, "One", "stale");
    agent.GetValue();
    // One byte does not fit into the size query's room of 0, which gives this status. As the size
    // is below two, no second query replaces it. An empty value does fit, and so ends with 0.
    EXPECT_EQ(agent.Status(), ERROR_MORE_DATA);
    EXPECT_EQ(agent.KeyValue(), "");
    EXPECT_EQ(registry.queries, 1);
}

TEST_F(RegistryAgentTest, FailedSecondQueryStillSetsKeyValueFromTheBlankBuffer) {
    clsRegistryAgent agent = agentFor(kBackUpKey, "Path", "C:\\Backup");
    agent.SetValue();
    // Set only after SetValue. The size query still succeeds, so the agent has its 11-byte buffer
    // before the second query fails.
    registry.failing = "secondQuery";
    registry.failure = 1012;
    agent.setKeyValue("stale");
    agent.GetValue();
    EXPECT_EQ(agent.Status(), 1012);
    EXPECT_EQ(agent.KeyValue(), std::string(10, ' '));  // 11 blanks without the last byte
    EXPECT_TRUE(registry.open.empty());
}

TEST_F(RegistryAgentTest, ValueOfAnotherTypeIsReadAsText) {
    HKEY key{};
    ASSERT_EQ(real.RegCreateKeyA(HKEY_LOCAL_MACHINE, kBackUpKey, &key), 0);
    const BYTE bytes[] = {'x', 'y', 'z', '!'};
    ASSERT_EQ(real.RegSetValueExA(key, "Bin", 0, REG_BINARY, bytes, 4), 0);
    real.RegCloseKey(key);
    clsRegistryAgent agent = agentFor(kBackUpKey, "Bin");
    agent.GetValue();
    EXPECT_EQ(agent.Status(), 0);
    // The last byte is dropped without a look at what it is. For a string that is the closing
    // zero; here, with four bytes stored, it is the "!".
    EXPECT_EQ(agent.KeyValue(), "xyz");
}

TEST_F(RegistryAgentTest, MissingInputsAreReportedBeforeAnyRegistryCall) {
    const std::vector<std::pair<const char*, void (clsRegistryAgent::*)()>> operations = {
        {"CreateKey", &clsRegistryAgent::CreateKey},
        {"DeleteKey", &clsRegistryAgent::DeleteKey},
        {"DeleteValue", &clsRegistryAgent::DeleteValue},
        {"GetValue", &clsRegistryAgent::GetValue},
        {"SetValue", &clsRegistryAgent::SetValue},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        // With both inputs empty the registry key is the one reported, so it is checked before the
        // sub key.
        clsRegistryAgent both = agentFor("", "", "kept");
        (both.*operation)();
        EXPECT_EQ(both.Status(), -1002);
        EXPECT_EQ(both.GetErrorText(), "You have not provided a registry key.");
        EXPECT_EQ(both.KeyValue(), "kept");

        clsRegistryAgent noSubKey = agentFor("Software\\Checked", "", "kept");
        (noSubKey.*operation)();
        const bool create = std::string(name) == "CreateKey";  // CreateKey ignores SubKey
        EXPECT_EQ(noSubKey.Status(), create ? 0 : -1003);
        EXPECT_EQ(noSubKey.GetErrorText(), create ? "" : "You have not provided a sub key.");
        EXPECT_EQ(noSubKey.KeyValue(), "kept");
    }
    // Ten operations ran, two for each of the five methods. The count covers successful opens and
    // creations alike.
    EXPECT_EQ(registry.opened, 1);  // only CreateKey with a key reached the registry
    EXPECT_TRUE(keyExists("Software\\Checked"));
}

TEST_F(RegistryAgentTest, DeletionsReportTheRegistrysCodes) {
    clsRegistryAgent agent = agentFor(kBackUpKey, "Path", "x");
    agent.SetValue();
    agent.DeleteValue();
    EXPECT_EQ(agent.Status(), 0);
    EXPECT_EQ(raw(kBackUpKey, "Path"), std::nullopt);
    // Deleting again finds the key but no value, and the registry's code 2 is passed on as it is.
    agent.DeleteValue();
    EXPECT_EQ(agent.Status(), ERROR_FILE_NOT_FOUND);

    // DeleteKey removes the sub key below the registry key, not the registry key itself, so the
    // path is split before its last part.
    clsRegistryAgent parent = agentFor("Software\\Tarnwick Software", "Vellorin");
    parent.DeleteKey();  // "Vellorin" still has "Back up" below it
    EXPECT_EQ(parent.Status(), ERROR_ACCESS_DENIED);
    clsRegistryAgent leaf = agentFor("Software\\Tarnwick Software\\Vellorin", "Back up");
    leaf.DeleteKey();
    EXPECT_EQ(leaf.Status(), 0);
    EXPECT_FALSE(keyExists(kBackUpKey));
    // The parent key is still there; only "Back up" is gone, which gives code 2 and not a failure
    // to open.
    leaf.DeleteKey();
    EXPECT_EQ(leaf.Status(), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(registry.open.empty());
}

TEST_F(RegistryAgentTest, CorruptRegistryFileFailsWith1009AndIsLeftAlone) {
    const std::string junk = "this is not a registry\n";
    prefix.writeFile(prefix.root() / "system.reg", junk);
    // Built after the file was overwritten, and used directly: agentFor would hand out the
    // fixture's registry, which was created over the valid file.
    WineRegistry fresh(prefix.prefix());
    clsRegistryAgent agent(fresh);
    agent.setRegistryKey(kBackUpKey);
    agent.setSubKey("Path");
    agent.setKeyValue("C:\\");
    agent.SetValue();
    EXPECT_EQ(agent.Status(), 1009);
    EXPECT_EQ(agent.GetErrorText(), "The configuration registry database is corrupt.");
    // Byte for byte the same: the failed SetValue neither repaired nor replaced the file.
    EXPECT_EQ(prefix.readFile(prefix.root() / "system.reg"), junk);
}

TEST_F(RegistryAgentTest, ErrorTextsForEveryCodeOfTheTable) {
    // Texts exist for 1009 to 1021 and for 1369. The last three rows are codes without one, among
    // them 1022, just past the end of the run.
    const std::vector<std::pair<LONG, std::string>> table = {
        {1009, "The configuration registry database is corrupt."},
        {1010, "The configuration registry key is invalid."},
        {1011, "The configuration registry key could not be opened."},
        {1012, "The configuration registry key could not be read."},
        {1013, "The configuration registry key could not be written."},
        {1014,
         "One of the files in the Registry database had to be recovered by use of a log or "
         "alternate copy. The recovery was successful."},
        {1015,
         "The Registry is corrupt. The structure of one of the files that contains Registry "
         "data is corrupt, or the system's image of the file in memory is corrupt, or the "
         "file could not be recovered because the alternate copy or log was absent or "
         "corrupt."},
        {1016,
         "An I/O operation initiated by the Registry failed unrecoverably. The Registry "
         "could not read in, or write out, or flush, one of the files that contain the "
         "system's image of the Registry."},
        {1017,
         "The system has attempted to load or restore a file into the Registry, but the "
         "specified file is not in a Registry file format."},
        {1018,
         "Illegal operation attempted on a Registry key which has been marked for "
         "deletion."},
        {1019, "System could not allocate the required space in a Registry log."},
        {1020,
         "Cannot create a symbolic link in a Registry key that already has subkeys or "
         "values."},
        {1021, "Cannot create a stable subkey under a volatile parent key."},
        {1369,
         "The transaction state of a Registry subtree is incompatible with the requested "
         "operation."},
        {5, ""},
        {33, ""},
        {1022, ""},
    };
    for (const auto& [code, text] : table) {
        // Both CreateKey and GetValue reach their key through RegCreateKeyA, so this one injected
        // failure gives each of them the code under test.
        registry.failing = "create";
        registry.failure = code;
        clsRegistryAgent agent = agentFor(kBackUpKey, "Path", "kept");
        agent.CreateKey();
        EXPECT_EQ(agent.Status(), code);
        EXPECT_EQ(agent.GetErrorText(), text) << code;
        EXPECT_EQ(agent.Status(), code);  // GetErrorText changes nothing
        agent.GetValue();                 // a failed open leaves KeyValue as it was
        EXPECT_EQ(agent.Status(), code);
        EXPECT_EQ(agent.KeyValue(), "kept");
    }
}

TEST_F(RegistryAgentTest, KeyIsClosedWhenTheOwnStepFails) {
    // Each name makes the call fail that the paired method makes once its key is open, so the
    // failure comes when there is a handle to close.
    const std::vector<std::pair<std::string, void (clsRegistryAgent::*)()>> steps = {
        {"set", &clsRegistryAgent::SetValue},
        {"deleteKey", &clsRegistryAgent::DeleteKey},
        {"deleteValue", &clsRegistryAgent::DeleteValue},
    };
    for (const auto& [failing, operation] : steps) {
        registry.failing = failing;
        registry.failure = 1013;
        // Nothing has to exist beforehand: the wrapper answers in place of the real deletion, so
        // the code is 1013 and not that of a value or key not found.
        clsRegistryAgent agent = agentFor(kBackUpKey, "Path", "x");
        (agent.*operation)();
        EXPECT_EQ(agent.Status(), 1013) << failing;
        EXPECT_EQ(agent.GetErrorText(), "The configuration registry key could not be written.");
        EXPECT_TRUE(registry.open.empty()) << failing;
    }
    // One successful open for each method. Without this, the empty set above could also mean that
    // no key had been opened.
    EXPECT_EQ(registry.opened, 3);
}

}  // namespace
}  // namespace vellorin
