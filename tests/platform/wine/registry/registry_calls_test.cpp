/*
 * Drives WineRegistry through the Win32-style calls and checks both what they return and the text
 * they leave in system.reg. Each test starts from a sample file in a scratch prefix. A change is
 * expected in the file as soon as the call returns, so tests read the file directly or through a
 * second WineRegistry. Values travel as raw bytes: the A calls convert between the ANSI code page
 * and stored UTF-16, while the W calls pass UTF-16 through. The code page is shared beyond one
 * registry object, so tests that change it set Windows-1252 again at the end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/ansi_code_page.h"
#include "platform/code_page.h"
#include "platform/utf16.h"
#include "platform/wine/registry/wine_registry.h"
#include "registry_test_fixture.h"
#include "temp_prefix.h"

namespace vellorin::platform {
namespace {

// The brackets are deliberate: a key's header line in the file is itself enclosed in brackets, so
// these are written escaped, as Sub\[1\].
constexpr const char* kSub = "Software\\WineFmtTest\\Sub[1]";
constexpr const char* kIcq = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ICQ.exe";

class RegistryCallsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the registry is constructed while system.reg
    // does not exist yet and must read it later.
    RegistryCallsTest() { writeSystemReg(testing::wineSystemReg()); }

    void writeSystemReg(const std::string& text) { prefix.writeFile(systemReg(), text); }
    std::filesystem::path systemReg() const { return prefix.root() / "system.reg"; }
    std::string fileText() const { return prefix.readFile(systemReg()); }

    // Wine servers are looked for in a folder of the test's own, where none runs.
    WineServerLocations noServers() const {
        return {prefix.root() / "tmp", prefix.root() / "run", std::nullopt};
    }

    // Uses EXPECT because gtest's ASSERT macros need a function returning void. The caller owns
    // the handle and closes it.
    HKEY open(const char* path, REGSAM access = KEY_ALL_ACCESS) {
        HKEY key{};
        EXPECT_EQ(registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, access, &key), ERROR_SUCCESS)
            << path;
        return key;
    }

    // The result is as long as the size the call reports, stored zero included, so expected
    // strings are built with explicit lengths. A null name reads the default value.
    std::string queryString(HKEY key, const char* name) {
        char buffer[256] = {};
        DWORD size = sizeof buffer;
        EXPECT_EQ(registry.RegQueryValueExA(key, name, nullptr, nullptr,
                                            reinterpret_cast<BYTE*>(buffer), &size),
                  ERROR_SUCCESS);
        return std::string(buffer, size);
    }

    // Stores exactly the bytes of text. A terminating zero goes in only if the caller included
    // one: "abc" is stored as three characters and no zero.
    LONG setString(HKEY key, const char* name, std::string_view text) {
        return registry.RegSetValueExA(key, name, 0, REG_SZ,
                                       reinterpret_cast<const BYTE*>(text.data()),
                                       static_cast<DWORD>(text.size()));
    }

    // Must stay before registry, which is initialised from it; the reverse order of destruction
    // also keeps the folder until the registry is gone.
    testing::TempPrefix prefix;
    WineRegistry registry{prefix.prefix(), noServers()};
};

// Doubled and trailing backslashes are ignored, but a leading one is a bad path. An empty or null
// path opens the key passed in. The last two rows pass through a link, the first following it and
// the second opening the link itself.
TEST_F(RegistryCallsTest, OpenKeyStatusCodes) {
    struct Case {
        const char* path;
        DWORD options;
        LONG status;
    };
    const Case cases[] = {
        {kSub, 0, ERROR_SUCCESS},
        {"software\\winefmttest\\SUB[1]\\EMPTY", 0, ERROR_SUCCESS},
        {"Software\\\\WineFmtTest\\Sub[1]\\", 0, ERROR_SUCCESS},  // doubled and trailing
        {"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths", 0, ERROR_SUCCESS},
        {"Software\\Missing", 0, ERROR_FILE_NOT_FOUND},
        {"Software\\WineFmtTest\\Sub[1]\\Empty\\Deeper", 0, ERROR_FILE_NOT_FOUND},
        {"\\Software", 0, ERROR_BAD_PATHNAME},
        {"", 0, ERROR_SUCCESS},
        {nullptr, 0, ERROR_SUCCESS},
        {"Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ICQ.exe", 0,
         ERROR_SUCCESS},
        {"Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths",
         REG_OPTION_OPEN_LINK, ERROR_SUCCESS},
    };
    for (const Case& c : cases) {
        HKEY key{};
        EXPECT_EQ(
            registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, c.path, c.options, KEY_ALL_ACCESS, &key),
            c.status)
            << (c.path ? c.path : "(null)");
        if (c.status == ERROR_SUCCESS) {
            EXPECT_EQ(registry.RegCloseKey(key), ERROR_SUCCESS);
        } else {
            // A failed open leaves a zero handle, so the caller cannot mistake it for an open key.
            EXPECT_EQ(key, HKEY{0});
        }
    }
    EXPECT_EQ(registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSub, 0, KEY_READ, nullptr),
              ERROR_INVALID_PARAMETER);
    HKEY key{};
    EXPECT_EQ(registry.RegOpenKeyExA(HKEY{0x1234}, "Software", 0, KEY_READ, &key),
              ERROR_INVALID_HANDLE);
}

TEST_F(RegistryCallsTest, RelativeOpensAndLinksAreFollowed) {
    HKEY software = open("Software");
    HKEY sub{};
    EXPECT_EQ(registry.RegOpenKeyExA(software, "WineFmtTest\\Sub[1]", 0, KEY_READ, &sub),
              ERROR_SUCCESS);
    // Seven letters and the zero make 8 bytes.
    EXPECT_EQ(queryString(sub, nullptr), std::string("default\0", 8));

    // The 32-bit view's App Paths is a link to the 64-bit key.
    HKEY viaLink =
        open("Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ICQ.exe");
    EXPECT_EQ(queryString(viaLink, "Path"), std::string("C:\\Program Files\\ICQ\0", 21));
    HKEY link{};
    // With REG_OPTION_OPEN_LINK the handle is for the link and not its target, which is how
    // SymbolicLinkValue becomes readable.
    ASSERT_EQ(registry.RegOpenKeyExA(
                  HKEY_LOCAL_MACHINE,
                  "Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths",
                  REG_OPTION_OPEN_LINK, KEY_READ, &link),
              ERROR_SUCCESS);
    DWORD type = 0;
    EXPECT_EQ(
        registry.RegQueryValueExA(link, "SymbolicLinkValue", nullptr, &type, nullptr, nullptr),
        ERROR_SUCCESS);
    EXPECT_EQ(type, REG_LINK);

    // Creating below a link creates below its target; the link stays as it was.
    HKEY created{};
    ASSERT_EQ(registry.RegCreateKeyA(
                  HKEY_LOCAL_MACHINE,
                  "Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths\\New.exe",
                  &created),
              ERROR_SUCCESS);
    EXPECT_NE(fileText().find(
                  "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\New.exe]"),
              std::string::npos);
    // In the file hex(6) is the type REG_LINK, and 5c,00 is a backslash in little-endian UTF-16,
    // the start of the target path.
    EXPECT_NE(fileText().find("#link\n\"SymbolicLinkValue\"=hex(6):5c,00"), std::string::npos);
    for (HKEY k : {software, sub, viaLink, link, created})
        EXPECT_EQ(registry.RegCloseKey(k), ERROR_SUCCESS);
}

// The sizes are those after conversion to ANSI, not those of the stored UTF-16: "default" counts 8
// bytes here, not 16.
TEST_F(RegistryCallsTest, QuerySizesAndBufferRules) {
    HKEY key = open(kSub, KEY_READ);
    struct Case {
        const char* name;
        DWORD expectedType;
        DWORD expectedSize;
    };
    const Case cases[] = {
        {"", REG_SZ, 8},  // "default" and its zero, in ANSI bytes
        {"exp", REG_EXPAND_SZ, 15},
        {"multi", REG_MULTI_SZ, 9},  // one\0two\0\0
        {"BIN", REG_BINARY, 0x28},
        {"dword", REG_DWORD, 4},
        {"dwbad", REG_DWORD, 2},
        {"empty", REG_SZ, 0},  // a REG_SZ stored without its zero
        {"none", REG_NONE, 0},
        {"qw", REG_QWORD, 8},
        {"sz", REG_SZ, 16},  // one ANSI byte per character, "?" for what ANSI lacks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting values that match no row, so a call that failed to fill them in would show.
        DWORD type = 99;
        DWORD size = 12345;
        EXPECT_EQ(registry.RegQueryValueExA(key, c.name, nullptr, &type, nullptr, &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(type, c.expectedType);
        EXPECT_EQ(size, c.expectedSize);

        // The extra byte keeps data() non-null for empty values, which makes this a request for
        // data and not just for the size. The 0xCC fill makes a write visible.
        std::vector<BYTE> buffer(c.expectedSize + 1, 0xCC);
        // With no room at all, an empty value still succeeds, while a longer one gives
        // ERROR_MORE_DATA and the size it needs.
        size = 0;
        EXPECT_EQ(registry.RegQueryValueExA(key, c.name, nullptr, &type, buffer.data(), &size),
                  c.expectedSize == 0 ? ERROR_SUCCESS : ERROR_MORE_DATA);
        EXPECT_EQ(size, c.expectedSize);
        EXPECT_EQ(buffer[0], 0xCC);  // nothing written on 234
        if (c.expectedSize > 0) {
            // One byte short is still too short: 7 offered for an 8-byte value fails and sets size
            // back to 8.
            size = c.expectedSize - 1;
            EXPECT_EQ(
                registry.RegQueryValueExA(key, c.name, nullptr, nullptr, buffer.data(), &size),
                ERROR_MORE_DATA);
            EXPECT_EQ(size, c.expectedSize);
        }
        size = c.expectedSize;
        EXPECT_EQ(registry.RegQueryValueExA(key, c.name, nullptr, nullptr, buffer.data(), &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(size, c.expectedSize);
    }
    // The literal is in two pieces because \xe9F would be read as a single hex escape. With the
    // final zero it has 16 bytes.
    EXPECT_EQ(queryString(key, "sz"), std::string("A\t\n\r\"\\\x01\a\x1b\xe9??7\xe9"
                                                  "F\0",
                                                  16));
    // A DWORD comes back as its four bytes, lowest first: 0x2a is 2a 00 00 00.
    EXPECT_EQ(queryString(key, "dword"), std::string("\x2a\0\0\0", 4));
    EXPECT_EQ(queryString(key, "MULTI"), std::string("one\0two\0\0", 9));

    DWORD size = 4;
    DWORD reserved = 0;
    BYTE buffer[4];
    // Data without a size is refused, but with neither the call just tests that the value exists.
    // The last row uses a predefined handle, which is valid without an open, so it gets as far as
    // not finding the value.
    const struct {
        HKEY key;
        const char* name;
        DWORD* reserved;
        BYTE* data;
        DWORD* size;
        LONG status;
    } calls[] = {
        {key, "missing", nullptr, buffer, &size, ERROR_FILE_NOT_FOUND},
        {key, "dword", &reserved, buffer, &size, ERROR_INVALID_PARAMETER},
        {key, "dword", nullptr, buffer, nullptr, ERROR_INVALID_PARAMETER},
        {key, "dword", nullptr, nullptr, nullptr, ERROR_SUCCESS},
        {HKEY{0}, "dword", nullptr, buffer, &size, ERROR_INVALID_HANDLE},
        {HKEY_LOCAL_MACHINE, "dword", nullptr, buffer, &size, ERROR_FILE_NOT_FOUND},
    };
    for (const auto& c : calls)
        EXPECT_EQ(registry.RegQueryValueExA(c.key, c.name, c.reserved, nullptr, c.data, c.size),
                  c.status)
            << c.name;
    EXPECT_EQ(registry.RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegistryCallsTest, AStringStoredWithoutItsZeroGetsOneWhenThereIsRoom) {
    HKEY key = open(kSub);
    ASSERT_EQ(setString(key, "nozero", "abc"), ERROR_SUCCESS);
    char buffer[8];
    // The fill shows how far the call writes: three characters, one added zero, and the fifth byte
    // is still x.
    std::memset(buffer, 'x', sizeof buffer);
    DWORD size = sizeof buffer;
    EXPECT_EQ(registry.RegQueryValueExA(key, "nozero", nullptr, nullptr,
                                        reinterpret_cast<BYTE*>(buffer), &size),
              ERROR_SUCCESS);
    // The size counts the stored data and leaves out the added zero.
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(std::string(buffer, 5), std::string("abc\0x", 5));
    // A string without its zero is written as hex(1), raw REG_SZ bytes, because the quoted form
    // could not show that the zero is absent.
    EXPECT_NE(fileText().find("\"nozero\"=hex(1):61,00,62,00,63,00\n"), std::string::npos);
}

TEST_F(RegistryCallsTest, SetValueStoresAnsiAsUnicode) {
    HKEY key{};
    ASSERT_EQ(registry.RegCreateKeyA(HKEY_LOCAL_MACHINE,
                                     "Software\\Tarnwick Software\\Vellorin\\Back up", &key),
              ERROR_SUCCESS);
    // In Windows-1252 the bytes e9 and 80 are an accented e and the euro sign; the file holds them
    // as \xe9 and \x20ac. The path has 15 characters, and the zero makes 16.
    const std::string path("C:\\Backup\\Caf\xe9\x80\0", 16);
    ASSERT_EQ(setString(key, "Path", path), ERROR_SUCCESS);
    EXPECT_NE(fileText().find("[Software\\\\Tarnwick Software\\\\Vellorin\\\\Back up] "),
              std::string::npos);
    EXPECT_NE(fileText().find("\n\"Path\"=\"C:\\\\Backup\\\\Caf\\xe9\\x20ac\"\n"),
              std::string::npos)
        << fileText();
    DWORD size = 0;
    EXPECT_EQ(registry.RegQueryValueExA(key, "PATH", nullptr, nullptr, nullptr, &size),
              ERROR_SUCCESS);
    // Counted in ANSI bytes, although the stored UTF-16 takes 32.
    EXPECT_EQ(size, 16u);
    EXPECT_EQ(queryString(key, "path"), path);

    // Empty data: a zero-length REG_SZ, reported with size 0.
    ASSERT_EQ(registry.RegSetValueExA(key, "Empty", 0, REG_SZ, nullptr, 0), ERROR_SUCCESS);
    EXPECT_NE(fileText().find("\"Empty\"=hex(1):\n"), std::string::npos);
    // A real buffer with size 0 asks for the data. There is none to copy, so this succeeds and
    // does not give ERROR_MORE_DATA.
    BYTE none[1];
    size = 0;
    EXPECT_EQ(registry.RegQueryValueExA(key, "Empty", nullptr, nullptr, none, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(size, 0u);

    // Names keep the case of their first creation.
    ASSERT_EQ(setString(key, "PATH", std::string("D:\\\0", 4)), ERROR_SUCCESS);
    EXPECT_NE(fileText().find("\"Path\"=\"D:\\\\\"\n"), std::string::npos);
    // The new spelling must appear nowhere in the file: the value was replaced and not added a
    // second time.
    EXPECT_EQ(fileText().find("PATH"), std::string::npos);

    const DWORD number = 0x2a;
    ASSERT_EQ(registry.RegSetValueExA(key, "Number", 0, REG_DWORD,
                                      reinterpret_cast<const BYTE*>(&number), 4),
              ERROR_SUCCESS);
    EXPECT_NE(fileText().find("\"Number\"=dword:0000002a\n"), std::string::npos);
    // Null data is accepted above with length 0, but not with a length that promises 4 bytes.
    EXPECT_EQ(registry.RegSetValueExA(key, "Bad", 0, REG_BINARY, nullptr, 4), ERROR_NOACCESS);
    EXPECT_EQ(registry.RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegistryCallsTest, CreateKeyStatusCodes) {
    const std::string before = fileText();
    HKEY key{};
    // Opening what exists changes nothing.
    EXPECT_EQ(registry.RegCreateKeyA(HKEY_LOCAL_MACHINE, "software\\WINEFMTTEST", &key),
              ERROR_SUCCESS);
    EXPECT_EQ(fileText(), before);
    HKEY child{};
    // One call creates both New and Deeper, relative to the handle.
    EXPECT_EQ(registry.RegCreateKeyA(key, "New\\Deeper", &child), ERROR_SUCCESS);
    EXPECT_NE(fileText().find("[Software\\\\WineFmtTest\\\\New\\\\Deeper] "), std::string::npos);
    EXPECT_EQ(registry.RegCreateKeyA(HKEY_LOCAL_MACHINE, "\\Lead", &child), ERROR_BAD_PATHNAME);
    EXPECT_EQ(registry.RegCreateKeyA(HKEY_LOCAL_MACHINE, std::string(257, 'k').c_str(), &child),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(registry.RegCreateKeyA(HKEY_LOCAL_MACHINE, "A", nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(registry.RegCreateKeyA(HKEY{0x999}, "A", &child), ERROR_INVALID_HANDLE);
    // Rights belong to the handle: one opened with KEY_READ is refused each kind of change, though
    // the same key can be changed through a handle with full access.
    HKEY readOnly = open(kSub, KEY_READ);
    EXPECT_EQ(registry.RegCreateKeyA(readOnly, "Sub", &child), ERROR_ACCESS_DENIED);
    EXPECT_EQ(setString(readOnly, "v", "x"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(registry.RegDeleteValueA(readOnly, "sz"), ERROR_ACCESS_DENIED);
    for (HKEY k : {key, readOnly})
        EXPECT_EQ(registry.RegCloseKey(k), ERROR_SUCCESS);
}

// The limit is 512 names below HKEY_LOCAL_MACHINE, counted from there and not from the handle in
// use.
TEST_F(RegistryCallsTest, KeysNestDeeperThanWindowsAllowsNever) {
    // The depth counts names, and "Deep" is the first, so nested(3) gives "Deep\d\d".
    const auto nested = [](std::size_t depth) {
        std::string path = "Deep";
        for (std::size_t i = 1; i < depth; ++i)
            path += "\\d";
        return path;
    };
    const std::string before = fileText();
    HKEY key{};
    EXPECT_EQ(registry.RegCreateKeyA(HKEY_LOCAL_MACHINE, nested(513).c_str(), &key),
              ERROR_INVALID_PARAMETER);
    // A refused create must not leave the upper part of the path behind.
    EXPECT_EQ(fileText(), before);
    ASSERT_EQ(registry.RegCreateKeyA(HKEY_LOCAL_MACHINE, nested(512).c_str(), &key), ERROR_SUCCESS);
    HKEY child{};
    // The handle is at level 512, so one more name would be level 513. The empty name below adds
    // no level and opens the key itself.
    EXPECT_EQ(registry.RegCreateKeyA(key, "One more", &child), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(registry.RegCreateKeyA(key, "", &child), ERROR_SUCCESS);
    EXPECT_EQ(setString(key, "v", "deepest"), ERROR_SUCCESS);

    // A second registry has to parse the file, which shows that the deepest key allowed can also
    // be loaded again.
    WineRegistry reread(prefix.prefix(), noServers());
    HKEY again{};
    ASSERT_EQ(reread.RegOpenKeyExA(HKEY_LOCAL_MACHINE, nested(512).c_str(), 0, KEY_READ, &again),
              ERROR_SUCCESS);
    // The value was stored without a zero; the zeroed buffer makes sure the comparison finds an
    // end.
    char buffer[16] = {};
    DWORD size = sizeof buffer;
    EXPECT_EQ(reread.RegQueryValueExA(again, "v", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer),
                                      &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(buffer, "deepest");
    for (HKEY k : {key, child})
        EXPECT_EQ(registry.RegCloseKey(k), ERROR_SUCCESS);
}

TEST_F(RegistryCallsTest, DeleteAndCloseStatusCodes) {
    HKEY key = open("Software\\WineFmtTest");
    // The order of the rows matters: Sub[1] is refused while it has a sub-key, and can be deleted
    // once Empty is gone. Deleting Empty a second time finds nothing.
    const struct {
        const char* subKey;
        LONG status;
    } deletes[] = {
        {"Sub[1]", ERROR_ACCESS_DENIED},  // has a sub-key
        {"Missing", ERROR_FILE_NOT_FOUND}, {nullptr, ERROR_INVALID_PARAMETER},
        {"SUB[1]\\empty", ERROR_SUCCESS},  {"Sub[1]\\Empty", ERROR_FILE_NOT_FOUND},
        {"Sub[1]", ERROR_SUCCESS},
    };
    for (const auto& d : deletes)
        EXPECT_EQ(registry.RegDeleteKeyA(key, d.subKey), d.status)
            << (d.subKey ? d.subKey : "(null)");
    EXPECT_EQ(fileText().find("Sub\\[1\\]"), std::string::npos);
    // An empty name means the handle's own key, and the root cannot be deleted.
    EXPECT_EQ(registry.RegDeleteKeyA(HKEY_LOCAL_MACHINE, ""), ERROR_ACCESS_DENIED);

    HKEY chm = open("Software\\Classes\\.chm");
    EXPECT_EQ(registry.RegDeleteValueA(chm, "content TYPE"), ERROR_SUCCESS);
    EXPECT_EQ(registry.RegDeleteValueA(chm, "Content Type"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(registry.RegDeleteValueA(chm, nullptr), ERROR_SUCCESS);  // the default value
    EXPECT_EQ(registry.RegDeleteKeyA(chm, ""), ERROR_SUCCESS);         // the key itself
    // A handle whose key is gone.
    EXPECT_EQ(registry.RegQueryValueExA(chm, "x", nullptr, nullptr, nullptr, nullptr),
              ERROR_KEY_DELETED);
    // The handle itself is still known, so the status is ERROR_KEY_DELETED and not
    // ERROR_INVALID_HANDLE.
    EXPECT_EQ(setString(chm, "x", "y"), ERROR_KEY_DELETED);

    // A handle to a deleted key still has to be closed, once; the second close finds it unknown.
    EXPECT_EQ(registry.RegCloseKey(chm), ERROR_SUCCESS);
    EXPECT_EQ(registry.RegCloseKey(chm), ERROR_INVALID_HANDLE);
    EXPECT_EQ(registry.RegCloseKey(HKEY{0}), ERROR_INVALID_HANDLE);
    EXPECT_EQ(registry.RegCloseKey(HKEY{0x4444}), ERROR_INVALID_HANDLE);
    // Closing a predefined key succeeds and has no effect, as the open of Software\Classes below
    // shows.
    EXPECT_EQ(registry.RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
    EXPECT_EQ(registry.RegCloseKey(key), ERROR_SUCCESS);
    // Deleting .chm must leave its parent in place.
    HKEY classes{};
    EXPECT_EQ(
        registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Classes", 0, KEY_READ, &classes),
        ERROR_SUCCESS);
    EXPECT_EQ(registry.RegCloseKey(classes), ERROR_SUCCESS);
}

TEST_F(RegistryCallsTest, AMissingFileReadsEmptyAndTheFirstChangeCreatesIt) {
    // Removed before the first call, so the registry starts without a file.
    std::filesystem::remove(systemReg());
    HKEY key{};
    EXPECT_EQ(registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software", 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(
        registry.RegQueryValueExA(HKEY_LOCAL_MACHINE, "v", nullptr, nullptr, nullptr, nullptr),
        ERROR_FILE_NOT_FOUND);
    // Failed lookups alone must not create the file.
    EXPECT_FALSE(std::filesystem::exists(systemReg()));
    ASSERT_EQ(registry.RegCreateKeyA(HKEY_LOCAL_MACHINE,
                                     "Software\\Tarnwick Software\\Vellorin\\Restore", &key),
              ERROR_SUCCESS);
    const std::string text = fileText();
    EXPECT_TRUE(
        text.starts_with("WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n"
                         "#arch=win64\n\n[Software\\\\Tarnwick Software\\\\Vellorin\\\\Restore] "))
        << text;
    // Five lines of header, blank ones included, leave two for the new key, so its parents get no
    // sections of their own.
    EXPECT_EQ(testing::splitLines(text).size(), 7u);
    EXPECT_EQ(registry.RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegistryCallsTest, AFileThatIsNotARegistryReadsEmptyAndIsNeverWritten) {
    // The explicit length of 10 is needed because the last text begins with a zero byte.
    for (const std::string& foreign : {std::string("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software]\n"),
                                       std::string(), std::string("\x00\xff\x01garbage", 10)}) {
        writeSystemReg(foreign);
        HKEY key{};
        EXPECT_EQ(registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software", 0, KEY_READ, &key),
                  ERROR_FILE_NOT_FOUND);
        // Creating and setting are refused with ERROR_BADDB, which keeps the foreign text from
        // being overwritten. The delete finds no value in the empty tree and so has nothing to
        // write.
        EXPECT_EQ(registry.RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software", &key), ERROR_BADDB);
        EXPECT_EQ(setString(HKEY_LOCAL_MACHINE, "v", "x"), ERROR_BADDB);
        EXPECT_EQ(registry.RegDeleteValueA(HKEY_LOCAL_MACHINE, "v"), ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(fileText(), foreign);
    }
}

// ---- Unicode text through the "W" calls, and the prefix's ANSI code page
// -------------------------

TEST_F(RegistryCallsTest, UnicodeCallsKeepEveryCharacterWhateverTheCodePage) {
    const std::string folder = "d:\\\u041d\u043e\u0432\u0430\u044f\\Vellorin";
    // The flag adds the terminating zero: 17 characters and the zero make 36 bytes of UTF-16.
    const std::string data = toUtf16Bytes(folder, true);
    HKEY key{};
    ASSERT_EQ(registry.RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\Tarnwick\\W", &key), 0);
    ASSERT_EQ(
        registry.RegSetValueExW(key, u"Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(data.data()),
                                static_cast<DWORD>(data.size())),
        ERROR_SUCCESS);
    // Wine's own form in the file: the UTF-16 units as \x escapes.
    EXPECT_NE(fileText().find("\"Path\"=\"d:\\\\\\x41d\\x43e\\x432\\x430\\x44f\\\\Vellorin\""),
              std::string::npos);

    // Read back whole by another registry on the same file, size first.
    WineRegistry reader(prefix.prefix(), noServers());
    HKEY again{};
    ASSERT_EQ(
        reader.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Tarnwick\\W", 0, KEY_READ, &again), 0);
    DWORD size = 0;
    // The lookup ignores the case of the name in the W calls too.
    ASSERT_EQ(reader.RegQueryValueExW(again, u"PATH", nullptr, nullptr, nullptr, &size), 0);
    EXPECT_EQ(size, data.size());
    std::string buffer(size, '\0');
    DWORD type = 0;
    ASSERT_EQ(reader.RegQueryValueExW(again, u"Path", nullptr, &type,
                                      reinterpret_cast<BYTE*>(buffer.data()), &size),
              0);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(fromUtf16Bytes(buffer), folder);
    // Four bytes are too few, so the call fails and replaces the number with the full size.
    DWORD small = 4;
    EXPECT_EQ(reader.RegQueryValueExW(again, u"Path", nullptr, nullptr,
                                      reinterpret_cast<BYTE*>(buffer.data()), &small),
              ERROR_MORE_DATA);
    EXPECT_EQ(small, data.size());

    // The "A" call gives what Windows-1252 can hold of it, and a Cyrillic code page all of it.
    EXPECT_EQ(queryString(open("Software\\Tarnwick\\W"), "Path"),
              std::string("d:\\?????\\Vellorin\0", 18));
    ASSERT_TRUE(setAnsiCodePage(1251));
    // The same stored value is converted anew for this call, so the new code page takes effect
    // without reopening the registry. Each of the five Cyrillic letters becomes one byte.
    EXPECT_EQ(queryString(open("Software\\Tarnwick\\W"), "Path"),
              std::string("d:\\\xcd\xee\xe2\xe0\xff\\Vellorin\0", 18));
    // Put back by hand, because this fixture does not restore it and other tests expect
    // Windows-1252.
    setAnsiCodePage(kWindows1252);
    reader.RegCloseKey(again);
    registry.RegCloseKey(key);
}

TEST_F(RegistryCallsTest, TheAnsiCodePageIsTheOneThePrefixNames) {
    EXPECT_EQ(registryAnsiCodePage(registry), kWindows1252);  // no such value: Windows-1252
    HKEY key{};
    ASSERT_EQ(registry.RegCreateKeyA(HKEY_LOCAL_MACHINE,
                                     "System\\CurrentControlSet\\Control\\Nls\\Codepage", &key),
              0);
    // Pages that cannot be used, 65001 and 99999, text that is not wholly a number, such as "12x",
    // and an empty string fall back to 1252.
    const struct {
        const char* acp;
        int codePage;
    } cases[] = {{"1251", 1251},  {"1250", 1250},  {"932", 932},  {"1252", 1252},
                 {"65001", 1252}, {"99999", 1252}, {"12x", 1252}, {"", 1252}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.acp);
        // Adding the zero to the string makes it part of the stored data; a zero inside a plain
        // literal would be lost in the conversion to std::string.
        ASSERT_EQ(setString(key, "ACP", std::string(c.acp) + '\0'), 0);
        EXPECT_EQ(registryAnsiCodePage(registry), c.codePage);
    }
    ASSERT_EQ(setString(key, "ACP", std::string("1251") + '\0'), 0);
    // Besides returning the page, this call puts it in force, as the next check shows.
    EXPECT_EQ(useRegistryAnsiCodePage(registry), 1251);
    EXPECT_EQ(ansiCodePage(), 1251);
    setAnsiCodePage(kWindows1252);
    registry.RegCloseKey(key);
}

// The file read ahead on a thread of its own while calls come from another: each call sees the
// file whole, and a change made after the read-ahead began is not lost.
TEST_F(RegistryCallsTest, ReadingAheadOnAnotherThreadServesTheCallsThatComeMeanwhile) {
    // Repeated because the two threads may meet at a different point in each round.
    for (int round = 0; round < 20; ++round) {
        WineRegistry fresh{prefix.prefix(), noServers()};
        // The calls below do not wait for this thread, so either side may reach the file first,
        // and both orders must give the same result.
        std::thread reader([&] { fresh.preload(); });
        HKEY key{};
        ASSERT_EQ(fresh.RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\ReadAhead", &key),
                  ERROR_SUCCESS);
        // The file is kept between rounds, so the round number tells a value just written from one
        // left by the round before.
        const std::string text = "round " + std::to_string(round);
        ASSERT_EQ(fresh.RegSetValueExA(key, "Path", 0, REG_SZ,
                                       reinterpret_cast<const BYTE*>(text.c_str()),
                                       static_cast<DWORD>(text.size() + 1)),
                  ERROR_SUCCESS);
        fresh.RegCloseKey(key);
        reader.join();
        HKEY icq{};
        // A key from the sample file must still be there, so neither the read-ahead nor the change
        // has displaced the rest.
        ASSERT_EQ(fresh.RegOpenKeyExA(HKEY_LOCAL_MACHINE, kIcq, 0, KEY_READ, &icq), ERROR_SUCCESS);
        fresh.RegCloseKey(icq);
        // A new registry reads from disk, which shows that the change reached the file and not
        // just the memory of the first.
        WineRegistry later{prefix.prefix(), noServers()};
        HKEY again{};
        ASSERT_EQ(
            later.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\ReadAhead", 0, KEY_READ, &again),
            ERROR_SUCCESS);
        char buffer[64] = {};
        DWORD size = sizeof buffer;
        ASSERT_EQ(later.RegQueryValueExA(again, "Path", nullptr, nullptr,
                                         reinterpret_cast<BYTE*>(buffer), &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(std::string(buffer), text);
        later.RegCloseKey(again);
    }
}

}  // namespace
}  // namespace vellorin::platform
