/*
 * Checks that registry text can be read into a key tree, changed and written back with nothing
 * altered but the lines a change concerns. The tests build a RegistryFile from a string, reach
 * keys and values through the two lookup helpers, change them with a fixed time, then compare
 * text() or parse it again in a second RegistryFile. Keys are looked up in varying orders because
 * the outcome must not depend on which one is reached first. RegistryKey pointers belong to the
 * file they came from, so the file has to outlive them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/wine/registry/registry_file.h"
#include "platform/wine/registry/registry_key_path.h"
#include "platform/wine/registry/registry_unicode.h"
#include "platform/wine/registry/registry_value_text.h"
#include "registry_test_fixture.h"

namespace vellorin::platform {
namespace {

using testing::differingLines;
using testing::lineIndexOf;
using testing::splitLines;
using testing::wineSystemReg;

// A FILETIME of 2027-01-15 08:00:00 UTC: 1800000000 seconds since 1970.
constexpr std::uint64_t kNow = 1800000000ull * 10'000'000ull + 116'444'736'000'000'000ull;

// Starts the walk at the root and accepts its key only when as many names were matched as the path
// holds; a walk that stops at an existing parent gives null, not that parent. An empty path gives
// the root. The split result is dereferenced unchecked, so the path must be one that splitKeyPath
// accepts.
RegistryKey* findKey(RegistryFile& file, std::u16string_view path) {
    // With these arguments a path that ends at a link gives the link key itself, which the isLink
    // check on the Wow6432Node path depends on.
    const KeyWalk walk = walkKeyPath(file.root(), file.root(), *splitKeyPath(path), false);
    return walk.key != nullptr && walk.found == splitKeyPath(path)->size() ? walk.key : nullptr;
}

// A missing key and a missing value both come back as nullopt. A test that must tell them apart
// calls findKey first.
std::optional<RegistryValue> findValue(RegistryFile& file, std::u16string_view key,
                                       std::u16string_view name) {
    RegistryKey* k = findKey(file, key);
    return k == nullptr ? std::nullopt : findValue(*k, name);
}

// Builds the stored form of a string value: two bytes for each UTF-16 unit and one terminating
// NUL, so "a" becomes 4 bytes. A multi-string needs the NUL of its last string in the text
// already; the one added here then ends the list.
std::string utf16z(std::u16string_view text) {
    return utf16ToBytes(std::u16string(text) + u'\0');
}

// The exact bytes must survive even where the text is damaged, foreign or empty, because a rewrite
// would otherwise alter lines nobody asked to change.
TEST(RegistryFileTest, TextReadAndWrittenBackUnchangedIsTheSameBytes) {
    const std::string fixture = wineSystemReg();
    std::string crlf;
    // Turns each LF into CR LF, so the same content is also tried with the other line ending.
    for (char c : fixture)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string texts[] = {
        fixture,
        crlf,
        fixture.substr(0, fixture.size() - 1),       // no final line feed
        fixture.substr(0, fixture.find("  17,18")),  // cut inside a continuation
        fixture + "[Software\\\\Classes\\\\.chm]\n\"dup\"=\"x\"\ngarbage line\n  \t\n",
        "WINE REGISTRY Version 2\n[\\\\leading] 1\n\"v\"=\"x\"\n[unterminated\n",
        "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software]\n\"a\"=\"b\"\n",
        "",
        "\xef\xbb\xbfWINE REGISTRY Version 2\n",
    };
    for (const std::string& text : texts)
        EXPECT_EQ(RegistryFile(text).text(), text);
}

// Expects data as raw bytes, so length and terminator count as well as content.
TEST(RegistryFileTest, ReadsEveryValueTypeOfTheFixture) {
    RegistryFile file(wineSystemReg());
    ASSERT_TRUE(file.isRegistry());
    const std::u16string key = u"Software\\WineFmtTest\\Sub[1]";
    struct Expected {
        std::u16string name;
        DWORD type;
        std::string data;
    };
    // The 40 bytes 0x00 to 0x27 in ascending order, so a lost or swapped byte shows up.
    std::string bin;
    for (int i = 0; i < 0x28; ++i)
        bin += static_cast<char>(i);
    // Data keeps the length the file gives it: "dwbad" stays at two bytes though its type is
    // REG_DWORD, and "empty" has no bytes at all, not even a terminator. Literals with embedded
    // NULs pass a length, since the string would otherwise end at the first one. The "sz" literal
    // is split because a hex escape takes in every hex digit that follows: "\xe9" directly before
    // "F" would be read as one larger number.
    const Expected expected[] = {
        {u"", REG_SZ, utf16z(u"default")},
        {u"BIN", REG_BINARY, bin},
        {u"dwbad", REG_DWORD, "\x01\x02"},
        {u"dword", REG_DWORD, std::string("\x2a\0\0\0", 4)},
        {u"empty", REG_SZ, ""},
        {u"emptybin", REG_BINARY, ""},
        {u"exp", REG_EXPAND_SZ, utf16z(u"%SystemRoot%\\x")},
        {u"multi", REG_MULTI_SZ, utf16z(std::u16string(u"one\0two\0", 8))},
        {u"na\"me[]", REG_SZ, utf16z(u"plain")},
        {u"none", REG_NONE, ""},
        {u"qw", REG_QWORD, "\x01\x02\x03\x04\x05\x06\x07\x08"},
        {u"sz", REG_SZ,
         utf16z(u"A\t\n\r\"\\\x01\a\x1b\xe9\x4e2d\xd83d\xde00"
                u"7\xe9"
                u"F")},
        {u"vendor", 0xffff0012, "\xde\xad"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(utf16ToUtf8(e.name));
        const std::optional<RegistryValue> value = findValue(file, key, e.name);
        ASSERT_TRUE(value);
        EXPECT_EQ(value->type, e.type);
        EXPECT_EQ(value->data, e.data);
    }
    // The loop only proves that the expected values exist; equal counts prove that the key holds
    // no others.
    EXPECT_EQ(valuesOf(*findKey(file, key)).size(), std::size(expected));
    // Names match without regard to case, in each part of the path.
    EXPECT_NE(findKey(file, u"software\\winefmttest\\SUB[1]\\empty"), nullptr);
    EXPECT_TRUE(
        findKey(file, u"Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths")
            ->isLink);
    // A key can be in the tree without a section of its own.
    EXPECT_EQ(
        findKey(file, u"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths")->sections.size(),
        0u);
}

// Walks the raw text instead of the key tree, so each entry is formatted from its parsed parts and
// compared with the very bytes it came from.
TEST(RegistryFileTest, EveryValueOfTheFixtureIsWrittenAsWineWroteIt) {
    const std::string fixture = wineSystemReg();
    int values = 0;
    for (std::size_t pos = 0; pos < fixture.size();) {
        const std::string_view rest = std::string_view(fixture).substr(pos);
        if (rest.front() == '"' || rest.front() == '@') {
            const ParsedValueEntry entry = parseValueEntry(rest);
            EXPECT_EQ(formatValueEntry(entry.name, entry.type, entry.data),
                      rest.substr(0, entry.length));
            // The parsed length takes in continuation lines and the line end, so the position
            // lands on the start of the next line.
            pos += entry.length;
            ++values;
        } else {
            // Needs the text to end in a line feed: without one, find gives npos, adding 1 wraps
            // to 0, and the scan would start over for ever.
            pos = fixture.find('\n', pos) + 1;
        }
    }
    // Guards against a pass with nothing compared, as when no line was recognised as a value.
    EXPECT_EQ(values, 19);
}

// A changed value touches three places: the section header with its time in seconds, the #time
// line and the value's own line.
TEST(RegistryFileTest, SetValueChangesOnlyItsLineAndTheKeysTimeLines) {
    const std::string before = wineSystemReg();
    // "DWORD" and "bin" are in another case than the fixture's names, so the existing value must
    // be found and replaced, not added a second time.
    for (const std::u16string name : {u"DWORD", u"bin", u"sz"}) {
        RegistryFile file(before);
        RegistryKey* key = findKey(file, u"Software\\WineFmtTest\\Sub[1]");
        file.setValue(*key, name, REG_DWORD, std::string("\x07\0\0\0", 4), kNow);
        const std::string after = file.text();

        std::vector<std::size_t> expected = {
            lineIndexOf(before, "[Software\\\\WineFmtTest\\\\Sub\\[1\\]]"),
            lineIndexOf(before, "#time=1dd91af8f909b06"),
            lineIndexOf(before, "\"" + utf16ToUtf8(foldName(name)) + "\"="),
        };
        // With one line fewer, all later lines move up, and a comparison by line number would
        // report them as different. Only the line count is checked here.
        if (name == u"bin") {
            // The two lines of the binary value become one.
            EXPECT_EQ(splitLines(after).size() + 1, splitLines(before).size());
            continue;
        }
        EXPECT_EQ(differingLines(before, after), expected);
        const std::vector<std::string> lines = splitLines(after);
        // Both times come from kNow. It is 134444736000000000, which is 1dda4c66b338000 in hex for
        // #time; less the 1970 offset and divided by 10,000,000 it is 1800000000 for the header.
        EXPECT_EQ(lines[expected[0]], "[Software\\\\WineFmtTest\\\\Sub\\[1\\]] 1800000000\n");
        EXPECT_EQ(lines[expected[1]], "#time=1dda4c66b338000\n");
        // The value line keeps the spelling it had in the file, even when it was set as "DWORD".
        EXPECT_EQ(lines[expected[2]], "\"" + utf16ToUtf8(foldName(name)) + "\"=dword:00000007\n");
        EXPECT_EQ(RegistryFile(after).text(), after);
    }
}

// The default value "@" comes first and the others follow by name: "Alpha" goes between "@" and
// "Content Type", "Zulu" after the last value. Both stay above the blank line that ends the
// section, or they would look detached from it.
TEST(RegistryFileTest, NewValuesGoInNameOrder) {
    RegistryFile file(wineSystemReg());
    RegistryKey* key = findKey(file, u"Software\\Classes\\.chm");
    file.setValue(*key, u"Alpha", REG_SZ, utf16z(u"a"), kNow);
    file.setValue(*key, u"Zulu", REG_SZ, utf16z(u"z"), kNow);
    const std::string text = file.text();
    EXPECT_NE(text.find("@=\"chm.file\"\n\"Alpha\"=\"a\"\n\"Content Type\"=\"application/x-chm\"\n"
                        "\"Zulu\"=\"z\"\n\n[Software\\\\Microsoft"),
              std::string::npos)
        << text;
}

TEST(RegistryFileTest, NewKeysGoWhereWineWouldWriteThem) {
    RegistryFile file(wineSystemReg());
    // The names form a chain, each one the parent of the next, not a list of siblings.
    const auto create = [&](std::u16string_view parent, std::vector<std::u16string> names) {
        return &file.createSubkeys(*findKey(file, parent), names, kNow);
    };
    create(u"Software", {u"Tarnwick Software", u"Vellorin", u"Back up"});
    create(u"Software\\WineFmtTest\\Sub[1]", {u"Alpha"});
    create(u"", {u"Zeta"});
    const std::string text = file.text();
    const std::string section = "] 1800000000\n#time=1dda4c66b338000\n";
    EXPECT_NE(text.find("\"Path\"=\"C:\\\\Program Files\\\\ICQ\"\n\n"
                        "[Software\\\\Tarnwick Software\\\\Vellorin\\\\Back up" +
                        section + "\n[Software\\\\WineFmtTest\\\\Sub\\[1\\]]"),
              std::string::npos)
        << text;
    // The comment line belongs to the section above it, so the new section goes below the comment
    // and ahead of "Empty", the next key by name.
    EXPECT_NE(text.find(";; a comment kept where it stands\n\n"
                        "[Software\\\\WineFmtTest\\\\Sub\\[1\\]\\\\Alpha" +
                        section + "\n[Software\\\\WineFmtTest\\\\Sub\\[1\\]\\\\Empty]"),
              std::string::npos)
        << text;
    // "Zeta" sorts after everything present, so it lands at the end of the text with one blank
    // line before it.
    EXPECT_TRUE(text.ends_with("\"Class\"=\"Display\"\n\n[Zeta" + section)) << text;

    // Only the new key of a new chain gets a section; the chain reads back whole.
    RegistryFile back(text);
    EXPECT_NE(findKey(back, u"Software\\Tarnwick Software\\Vellorin\\Back up"), nullptr);
    EXPECT_EQ(text.find("[Software\\\\Tarnwick Software]"), std::string::npos);
}

TEST(RegistryFileTest, DeletingRemovesEveryLineThatDefinedIt) {
    // Adds a second section for the same key and a second definition of the same value, both in
    // other case.
    const std::string duplicated =
        wineSystemReg() + "\n[Software\\\\Classes\\\\.CHM] 1\n\"content type\"=\"second\"\n";
    RegistryFile file(duplicated);
    // The later definition wins. The length 7 is the six letters and the terminating NUL.
    ASSERT_EQ(utf16ToUtf8(
                  bytesToUtf16(findValue(file, u"Software\\Classes\\.chm", u"Content Type")->data)),
              std::string("second\0", 7));
    RegistryKey* key = findKey(file, u"Software\\Classes\\.chm");
    // Both definitions must go. If only the winning one were removed, the earlier one would come
    // back at the next read. The second call returns false because nothing is left to delete.
    EXPECT_TRUE(file.deleteValue(*key, u"CONTENT TYPE", kNow));
    EXPECT_FALSE(file.deleteValue(*key, u"CONTENT TYPE", kNow));
    // Leaves out the first letter so that "Content" and "content" are both caught.
    EXPECT_EQ(file.text().find("ontent"), std::string::npos);

    file.deleteKey(*key, kNow);
    const std::string text = file.text();
    EXPECT_EQ(text.find("chm"), std::string::npos);
    // Classes lost its only sub-key and is written as a key of its own, so it stays.
    EXPECT_NE(text.find("\n\n[Software\\\\Classes] 1800000000\n#time=1dda4c66b338000\n\n"),
              std::string::npos)
        << text;
    RegistryFile back(text);
    EXPECT_NE(findKey(back, u"Software\\Classes"), nullptr);
    EXPECT_EQ(findKey(back, u"Software\\Classes\\.chm"), nullptr);
    // The search for "chm" is case-sensitive and does not see the added ".CHM" header. That the
    // text ends with the fixture's last value again shows that this section went too.
    EXPECT_TRUE(text.ends_with("\"Class\"=\"Display\"\n"));
}

// The new data has to go into the last definition, since a change to the first would be overridden
// by the one after it. Both sections get the new time, as they are one key.
TEST(RegistryFileTest, SettingADuplicatedValueRewritesTheDefinitionThatWon) {
    RegistryFile file(
        "WINE REGISTRY Version 2\n\n[K] 1\n\"v\"=\"first\"\n\n[k] 1\n\"V\"=\"last\"\n");
    file.setValue(*findKey(file, u"K"), u"v", REG_SZ, utf16z(u"new"), kNow);
    EXPECT_EQ(
        file.text(),
        "WINE REGISTRY Version 2\n\n[K] 1800000000\n#time=1dda4c66b338000\n\"v\"=\"first\"\n\n"
        "[k] 1800000000\n#time=1dda4c66b338000\n\"v\"=\"new\"\n");
    EXPECT_EQ(findValue(file, u"k", u"V")->name, u"v");  // first case kept
}

TEST(RegistryFileTest, LinesWineCannotReadAreIgnoredButKept) {
    const std::string text =
        "WINE REGISTRY Version 2\n\"orphan\"=\"x\"\n[\\\\Bad] 1\n\"lost\"=\"x\"\n[Good]\n"
        "\"broken\"=hex:zz\nnonsense\n\"noequals\"\n";
    RegistryFile file(text);
    // Only "Good" becomes a key. A header that begins with a separator makes none, and the values
    // below it, like those before the first header, belong to no key.
    EXPECT_EQ(file.root().subkeyCount(), 1u);
    RegistryKey* good = findKey(file, u"Good");
    ASSERT_NE(good, nullptr);
    // A name with unreadable data still counts as a value, of type REG_NONE, while a quoted name
    // without an equals sign does not.
    EXPECT_EQ(valuesOf(*good).size(), 1u);
    EXPECT_EQ(findValue(file, u"Good", u"broken")->type, REG_NONE);
    file.setValue(*good, u"added", REG_DWORD, std::string("\1\0\0\0", 4), kNow);
    EXPECT_NE(file.text().find("nonsense\n\"noequals\"\n"), std::string::npos);
}

TEST(RegistryFileTest, HeadersFindTheirKeysHoweverTheirNamesAreWritten) {
    // Plain headers, headers in other case, and headers that only the escape reader reads
    // (runs of separators, a separator at the end, an escaped backslash, non-ASCII names), one
    // after another as keys that share their parents.
    const std::string text =
        "WINE REGISTRY Version 2\n\n"
        "[Software\\\\Classes\\\\A] 1\n\"v\"=\"a\"\n"
        "[software\\\\CLASSES\\\\a\\\\Sub] 1\n\"v\"=\"sub\"\n"
        "[Software\\\\\\\\Classes\\\\B] 1\n\"v\"=\"b\"\n"
        "[Software\\\\Classes\\x5cG\\\\] 1\n\"v\"=\"g\"\n"
        "[Software\\\\Classes\\\\A\\\\Sub] 1\n\"w\"=\"again\"\n"
        "[Software\\\\Classes\\\\\xc3\xa9] 1\n\"v\"=\"e\"\n"
        "[Software\\\\Classes\\\\\\xe9\\\\Sub] 1\n\"v\"=\"e sub\"\n";
    RegistryFile file(text);
    EXPECT_EQ(file.root().subkeyCount(), 1u);
    EXPECT_EQ(findKey(file, u"Software")->subkeyCount(), 1u);
    // The keys are A, B, G and é. In the file "\x5c" is an escaped backslash and therefore
    // separates "Classes" from "G"; the raw UTF-8 bytes and "\xe9" name the same é.
    EXPECT_EQ(findKey(file, u"Software\\Classes")->subkeyCount(), 4u);
    const std::pair<std::u16string_view, std::u16string_view> values[] = {
        {u"Software\\Classes\\A", u"a"},      {u"Software\\Classes\\A\\Sub", u"sub"},
        {u"Software\\Classes\\B", u"b"},      {u"Software\\Classes\\G", u"g"},
        {u"Software\\Classes\\\u00e9", u"e"}, {u"Software\\Classes\\\u00c9\\Sub", u"e sub"}};
    for (const auto& [key, data] : values) {
        ASSERT_TRUE(findValue(file, key, u"v")) << utf16ToUtf8(key);
        EXPECT_EQ(findValue(file, key, u"v")->data, utf16z(data));
    }
    // Two headers that differ only in case share one key, which has "v" from the first section and
    // "w" from the second.
    EXPECT_EQ(findKey(file, u"Software\\Classes\\A\\Sub")->sections.size(), 2u);
    EXPECT_EQ(findValue(file, u"Software\\Classes\\A\\Sub", u"w")->data, utf16z(u"again"));
    EXPECT_EQ(file.text(), text);
}

TEST(RegistryFileTest, AHeaderWrittenLikeTheOneBeforeItFindsItsOwnKey) {
    // Each header shares the start of its text with the one before: a whole name or more, a
    // name's first letters only (Bc after B, Ab after A), or a name in another case; the key
    // itself after its child, or beside its parent; one that only the escape reader reads between
    // plain ones.
    const std::string text =
        "WINE REGISTRY Version 2\n\n"
        "[A] 1\n\"v\"=\"a\"\n"
        "[A\\\\B] 1\n\"v\"=\"ab\"\n"
        "[A\\\\B\\\\C] 1\n\"v\"=\"abc\"\n"
        "[A\\\\B] 1\n\"w\"=\"ab again\"\n"
        "[A\\\\Bc] 1\n\"v\"=\"abc2\"\n"
        "[A\\\\Bc\\\\D] 1\n\"v\"=\"abcd\"\n"
        "[A\\\\B\\\\C\\\\D] 1\n\"v\"=\"abcd2\"\n"
        "[A\\\\B\\\\E] 1\n\"v\"=\"abe\"\n"
        "[A\\\\Bz\\\\Q] 1\n\"v\"=\"abzq\"\n"
        "[A\\\\Bz\\\\Q\\\\R] 1\n\"v\"=\"abzqr\"\n"
        "[A\\\\B\\\\\\xe9] 1\n\"v\"=\"e\"\n"
        "[A\\\\B\\\\\\xe9\\\\F] 1\n\"v\"=\"ef\"\n"
        "[A\\\\b\\\\c] 1\n\"w\"=\"abc again\"\n"
        "[Ab] 1\n\"v\"=\"ab2\"\n"
        "[Ab\\\\B] 1\n\"v\"=\"ab2b\"\n";
    const std::pair<std::u16string_view, std::u16string_view> values[] = {
        {u"A", u"a"},
        {u"A\\B", u"ab"},
        {u"A\\B\\C", u"abc"},
        {u"A\\Bc", u"abc2"},
        {u"A\\Bc\\D", u"abcd"},
        {u"A\\B\\C\\D", u"abcd2"},
        {u"A\\B\\\u00e9", u"e"},
        {u"A\\B\\\u00e9\\F", u"ef"},
        {u"Ab", u"ab2"},
        {u"Ab\\B", u"ab2b"},
        {u"A\\B\\E", u"abe"},
        {u"A\\Bz\\Q", u"abzq"},
        {u"A\\Bz\\Q\\R", u"abzqr"}};
    // Asked for in file order, and from the deepest first.
    for (const bool deepestFirst : {false, true}) {
        SCOPED_TRACE(deepestFirst ? "deepest first" : "in file order");
        RegistryFile file(text);
        // Reaching a deep key first makes its parents known before they are asked for themselves;
        // the results below must be the same either way.
        if (deepestFirst) {
            ASSERT_NE(findKey(file, u"A\\B\\\u00e9\\F"), nullptr);
        }
        for (const auto& [key, data] : values) {
            ASSERT_TRUE(findValue(file, key, u"v")) << utf16ToUtf8(key);
            EXPECT_EQ(findValue(file, key, u"v")->data, utf16z(data)) << utf16ToUtf8(key);
        }
        EXPECT_EQ(file.root().subkeyCount(), 2u);
        // Under A these are B, Bc and Bz, although Bz appears only as part of longer headers.
        // Under A\B they are C, E and é. A name that merely starts like another must not be merged
        // with it.
        EXPECT_EQ(findKey(file, u"A")->subkeyCount(), 3u);
        EXPECT_EQ(findKey(file, u"A\\B")->subkeyCount(), 3u);
        EXPECT_EQ(findKey(file, u"A\\B")->sections.size(), 2u);
        EXPECT_EQ(findValue(file, u"A\\B", u"w")->data, utf16z(u"ab again"));
        EXPECT_EQ(findKey(file, u"A\\B\\C")->sections.size(), 2u);
        EXPECT_EQ(findKey(file, u"A\\B\\C")->subkeyCount(), 1u);
        EXPECT_EQ(findKey(file, u"A\\Bc\\D")->subkeyCount(), 0u);
        EXPECT_EQ(file.text(), text);
    }
}

// A file of megabytes, its keys listed as Wine lists them: a key's sections in a row, the
// keys below one key together; each has a hex value that goes on over a line starting with `[`.
std::string largeRegistryText(std::size_t keys) {
    // Builds two sections for each of the given number of components and one last section at the
    // end, which can be found only by getting past all the others.
    std::string text =
        "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n"
        "#arch=win64\n";
    for (std::size_t i = 0; i < keys; ++i) {
        const std::string n = std::to_string(i);
        const std::string key = "Software\\\\Classes\\\\CLSID\\\\{" + n + "}";
        text += "\n[" + key + "] 1\n#time=1\n@=\"Component " + n + "\"\n";
        text += "\n[" + key + "\\\\InprocServer32] 1\n#time=1\n@=\"C:\\\\c" + n +
                ".dll\"\n\"ThreadingModel\"=\"Both\"\n\"Blob\"=hex:" + std::string(60, '0') +
                ",\\\n  [0\n";
    }
    text += "\n[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\Codepage] 1\n\"ACP\"=\"1252\"\n";
    return text;
}

TEST(RegistryFileTest, AFileOfMegabytesReadsAndChangesAsASmallOneDoes) {
    const std::string text = largeRegistryText(6000);
    // Keeps the test meaningful: should the generated text shrink, it would no longer exercise a
    // large file.
    ASSERT_GT(text.size(), 1'000'000u);
    RegistryFile file(text);
    // Two sections for each of 6000 components, plus two, make 12002. Taking the "[0" continuation
    // lines for headers would add 6000 more.
    EXPECT_EQ(file.sections().size(), 1 + 2 * 6000 + 1);
    EXPECT_EQ(findValue(file, u"System\\CurrentControlSet\\Control\\Nls\\Codepage", u"ACP")->data,
              utf16z(u"1252"));
    EXPECT_EQ(findKey(file, u"Software\\Classes\\CLSID")->subkeyCount(), 6000u);
    RegistryKey* server = findKey(file, u"Software\\Classes\\CLSID\\{4321}\\InprocServer32");
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(findValue(*server, u"")->data, utf16z(u"C:\\c4321.dll"));
    EXPECT_TRUE(findValue(*server, u"blob"));  // the `[0` line goes with it, not a header
    EXPECT_EQ(file.text(), text);

    file.setValue(*server, u"ThreadingModel", REG_SZ, utf16z(u"Apartment"), kNow);
    const std::string changed = file.text();
    EXPECT_EQ(differingLines(text, changed).size(), 3u);  // header, #time and the value
    RegistryFile back(changed);
    EXPECT_EQ(
        findValue(back, u"Software\\Classes\\CLSID\\{4321}\\InprocServer32", u"threadingmodel")
            ->data,
        utf16z(u"Apartment"));
}

// Headers written in every way a reader may meet them, the keys spread over the file and some
// written twice, so that which key is asked for first decides what is made when.
const std::string kScatteredKeys =
    "WINE REGISTRY Version 2\r\n;; All keys relative to REGISTRY\\\\Machine\r\n"
    "[Software\\\\Vendor\\\\Tool] 1\r\n\"v\"=\"tool\"\r\n"
    "  [Software\\\\Sub\\[1\\]\\\\Child] 1\r\n\"v\"=\"child of bracketed\"\r\n"
    "[System\\\\Nls\\\\Codepage] 1\r\n\"ACP\"=\"1252\"\r\n"
    "\"bin\"=hex:01,02,\\\r\n  03\r\n"
    "[SOFTWARE\\\\vendor] 1\r\n\"v\"=\"vendor\"\r\n"
    "\"cut\"=hex:04,\\\r\n[Software\\\\Hidden] 1\r\n"
    "[Software\\\\Sub\\[1\\]] 1\r\n\"v\"=\"bracketed\"\r\n"
    "[Software\\\\Caf\\xe9] 1\r\n\"v\"=\"escaped\"\r\n"
    "[Software\\\\\\\\Doubled\\\\] 1\r\n\"v\"=\"doubled\"\r\n"
    "[software\\\\VENDOR\\\\tool] 1\r\n\"w\"=\"tool again\"\r\n"
    "[Software\\\\Last] 1\r\n\"v\"=\"last\"\r\n\"p\"=str(2):\"C:\\\\dir\"\r\n"
    "[Software\\\\Empty] 1";

struct Lookup {
    std::u16string_view path;
    const char16_t* value;  // of "v"; null: no such key; empty: a key without "v"
};

// Beside the real keys stand near misses: the beginning of a name ("Softwar", "Vend"), a path that
// goes on below a key without sub-keys, and a path with nothing in common.
const Lookup kScatteredLookups[] = {
    {u"Software\\Vendor\\Tool", u"tool"},
    {u"software\\vendor", u"vendor"},
    {u"Software\\Sub[1]", u"bracketed"},
    {u"Software\\Sub[1]\\Child", u"child of bracketed"},
    {u"Software\\Caf\u00c9", u"escaped"},
    {u"Software\\Doubled", u"doubled"},
    {u"Software\\Last", u"last"},
    {u"Software\\Empty", u""},       // the file's last line, without a line end
    {u"Software\\Hidden", nullptr},  // a line of the hex value before it, not a header
    {u"Software\\Vend", nullptr},
    {u"Software\\Vendor\\Tool\\Deeper", nullptr},
    {u"Softwar", nullptr},
    {u"Absent\\Key", nullptr},
};

// Each entry gets a turn as the first lookup on a fresh file, and the rest follow in rotation:
// starting at index 2, the order is 2 to the end, then 0 and 1. This catches a key whose result
// depends on what was read before it.
TEST(RegistryFileTest, KeysAreTheSameWhicheverIsAskedForFirst) {
    for (std::size_t first = 0; first < std::size(kScatteredLookups); ++first) {
        RegistryFile file(kScatteredKeys);
        for (std::size_t i = 0; i < std::size(kScatteredLookups); ++i) {
            const Lookup& lookup = kScatteredLookups[(first + i) % std::size(kScatteredLookups)];
            SCOPED_TRACE(utf16ToUtf8(lookup.path) +
                         ", asked first: " + utf16ToUtf8(kScatteredLookups[first].path));
            RegistryKey* key = findKey(file, lookup.path);
            if (lookup.value == nullptr) {
                EXPECT_EQ(key, nullptr);
                continue;
            }
            ASSERT_NE(key, nullptr);
            if (*lookup.value == u'\0') {
                EXPECT_EQ(findValue(*key, u"v"), std::nullopt);
                continue;
            }
            ASSERT_TRUE(findValue(*key, u"v"));
            EXPECT_EQ(findValue(*key, u"v")->data, utf16z(lookup.value));
        }
        RegistryKey* tool = findKey(file, u"software\\vendor\\tool");
        EXPECT_EQ(tool->name, u"Tool");  // as first written in the file
        EXPECT_EQ(tool->parent->name, u"Vendor");
        EXPECT_EQ(tool->sections.size(), 2u);  // both sections, in file order
        EXPECT_EQ(findValue(*tool, u"W")->data, utf16z(u"tool again"));
        // The value goes on over a CR LF line break, and the bytes of both lines are joined.
        EXPECT_EQ(findValue(file, u"System\\Nls\\Codepage", u"bin")->data, "\x01\x02\x03");
        // Vendor, Sub[1], Café, Doubled, Last and Empty. "Hidden" would be a seventh if its line
        // were taken for a header.
        EXPECT_EQ(findKey(file, u"Software")->subkeyCount(), 6u);
        EXPECT_EQ(file.text(), kScatteredKeys);
    }
}

// Mixes a new sub-key, a changed value and a new top-level key in one file, where each change must
// find its place among sections that no lookup has touched.
TEST(RegistryFileTest, ChangesAmongKeysNotYetReadWriteWhatWineWouldWrite) {
    RegistryFile file(kScatteredKeys);
    RegistryKey& created = file.createSubkeys(*findKey(file, u"Software\\Sub[1]"), {u"A]b"}, kNow);
    file.setValue(created, u"v", REG_SZ, utf16z(u"new"), kNow);
    file.setValue(*findKey(file, u"System\\Nls\\Codepage"), u"ACP", REG_SZ, utf16z(u"1251"), kNow);
    file.createSubkeys(file.root(), {u"Zeta"}, kNow);
    const std::string text = file.text();

    // The file is not in Wine's order: the new sub-key goes before the first section that Wine
    // orders after it, its name escaped. The changed value and the key's new time line keep the
    // file's CR LF; the last section gets its line end before the new key after it.
    EXPECT_TRUE(
        text.starts_with("WINE REGISTRY Version 2\r\n"
                         ";; All keys relative to REGISTRY\\\\Machine\r\n"
                         "[Software\\\\Sub\\[1\\]\\\\A\\]b] 1800000000\n"
                         "#time=1dda4c66b338000\n\"v\"=\"new\"\n\n"
                         "[Software\\\\Vendor\\\\Tool] 1\r\n"))
        << text;
    EXPECT_NE(text.find("[System\\\\Nls\\\\Codepage] 1800000000\r\n#time=1dda4c66b338000\r\n"
                        "\"ACP\"=\"1251\"\r\n\"bin\""),
              std::string::npos)
        << text;
    EXPECT_TRUE(
        text.ends_with("[Software\\\\Empty] 1\n\n[Zeta] 1800000000\n#time=1dda4c66b338000\n"))
        << text;

    RegistryFile back(text);
    ASSERT_TRUE(findValue(back, u"Software\\Sub[1]\\a]B", u"v"));
    EXPECT_EQ(findValue(back, u"Software\\Sub[1]\\a]B", u"v")->data, utf16z(u"new"));
    EXPECT_EQ(findValue(back, u"System\\Nls\\Codepage", u"acp")->data, utf16z(u"1251"));
    // "Child" was not touched, so its data must survive the insertion of a sibling beside it.
    EXPECT_EQ(findValue(back, u"Software\\Sub[1]\\Child", u"v")->data,
              utf16z(u"child of bracketed"));
    EXPECT_NE(findKey(back, u"Zeta"), nullptr);
    EXPECT_NE(findKey(back, u"Software\\Empty"), nullptr);
}

TEST(RegistryFileTest, AKeyWithSubkeysNotYetReadIsNotALeaf) {
    RegistryFile file(kScatteredKeys);
    RegistryKey* vendor = findKey(file, u"Software\\Vendor");
    ASSERT_NE(vendor, nullptr);
    // The count must already include "Tool" before anything has asked for that key; a count of
    // what was reached so far would make "Vendor" look empty.
    EXPECT_EQ(vendor->subkeyCount(), 1u);
    RegistryKey* tool = vendor->findSubkey(u"tool");
    EXPECT_EQ(tool->subkeyCount(), 0u);
    // "Tool" has two sections in different places and cases. If one were left behind, the key
    // would be back when the text is read again.
    file.deleteKey(*tool, kNow);
    EXPECT_EQ(vendor->subkeyCount(), 0u);
    RegistryFile back(file.text());
    EXPECT_EQ(findKey(back, u"Software\\Vendor\\Tool"), nullptr);
    EXPECT_EQ(findValue(back, u"Software\\Vendor", u"v")->data, utf16z(u"vendor"));
}

// The text ends inside a hex value whose last character is the continuation mark. A line added
// straight after it would be read as more hex digits, and the new value would be lost.
TEST(RegistryFileTest, AppendingAfterATruncatedHexValueKeepsBothValues) {
    RegistryFile file("WINE REGISTRY Version 2\n\n[K] 1\n\"a\"=hex:01,\\");
    file.setValue(*findKey(file, u"K"), u"b", REG_SZ, utf16z(u"x"), kNow);
    RegistryFile back(file.text());
    // The unfinished value stays in the file as an unreadable one, with type REG_NONE, instead of
    // turning into valid data.
    EXPECT_EQ(findValue(back, u"K", u"a")->type, REG_NONE);
    ASSERT_TRUE(findValue(back, u"K", u"b"));
    EXPECT_EQ(findValue(back, u"K", u"b")->data, utf16z(u"x"));

    // The same when the truncated section's key was never reached: a new key after it.
    RegistryFile unread("WINE REGISTRY Version 2\n\n[K\\\\L] 1\n\"a\"=hex:01,\\");
    unread.createSubkeys(unread.root(), {u"M"}, kNow);
    RegistryFile unreadBack(unread.text());
    EXPECT_EQ(findValue(unreadBack, u"K\\L", u"a")->type, REG_NONE);
    EXPECT_NE(findKey(unreadBack, u"M"), nullptr);
}

// Windows nests keys at most this deep.
constexpr std::size_t kWindowsMaxDepth = 512;

// A header naming `depth` levels of `name`.
std::string nestedHeader(std::string_view name, std::size_t depth) {
    // For "a" and 3 this gives "[a\\a\\a] 1797900842"; the separator stands between levels only.
    // Each further level of a one-letter name adds three bytes.
    std::string header = "[";
    for (std::size_t i = 0; i < depth; ++i) {
        if (i > 0)
            header += "\\\\";
        header += name;
    }
    return header + "] 1797900842\n";
}

TEST(RegistryFileTest, KeysDeeperThanWindowsAllowsAreKeptAsLines) {
    // 300,000 levels (a 900 KB file) once crashed the program when the tree was freed.
    const std::string text = std::string("WINE REGISTRY Version 2\n\n") +
                             nestedHeader("a", 300'000) + "\"v\"=\"too deep\"\n\n" +
                             nestedHeader("k", kWindowsMaxDepth) + "\"v\"=\"deepest\"\n\n" +
                             nestedHeader("m", kWindowsMaxDepth + 1) + "\"v\"=\"one too deep\"\n";
    RegistryFile file(text);
    EXPECT_EQ(file.text(), text);
    // A header that is too deep creates no key at all, not even its first level, so "a" and "m"
    // are both absent. The limit itself is allowed: 512 levels make a key, 513 do not.
    EXPECT_EQ(file.root().findSubkey(u"a"), nullptr);
    EXPECT_EQ(file.root().findSubkey(u"m"), nullptr);
    const std::vector<std::u16string> deepest(kWindowsMaxDepth, u"k");
    // Takes names that are already folded; "k" is its own folded form.
    RegistryKey* key = findKeyByFoldedPath(file.root(), deepest);
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(findValue(*key, u"v"));
    EXPECT_EQ(findValue(*key, u"v")->data, utf16z(u"deepest"));

    file.setValue(*key, u"w", REG_SZ, utf16z(u"set"), kNow);
    const std::string changed = file.text();
    // A change elsewhere must leave the ignored section's lines in the text, complete with the
    // value below them.
    EXPECT_NE(changed.find(nestedHeader("a", 300'000) + "\"v\"=\"too deep\"\n"), std::string::npos);
    RegistryFile back(changed);
    EXPECT_EQ(back.text(), changed);
    ASSERT_NE(findKeyByFoldedPath(back.root(), deepest), nullptr);
    EXPECT_TRUE(findValue(*findKeyByFoldedPath(back.root(), deepest), u"w"));
}

// Compares the whole text, which fixes the blank line between the header and the first section,
// and shows that "Software" gets no section of its own.
TEST(RegistryFileTest, ANewFileStartsWithWinesHeader) {
    RegistryFile file(RegistryFile::emptyFileText());
    RegistryKey& key = file.createSubkeys(file.root(), {u"Software", u"Tarnwick Software"}, kNow);
    file.setValue(key, u"Path", REG_SZ, utf16z(u"C:\\Backup"), kNow);
    EXPECT_EQ(
        file.text(),
        "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n\n"
        "[Software\\\\Tarnwick Software] 1800000000\n#time=1dda4c66b338000\n"
        "\"Path\"=\"C:\\\\Backup\"\n");
}

TEST(RegistryFileTest, AFileThatIsNotARegistryReadsAsEmpty) {
    // The first line must match exactly from the first character: another format, an empty text,
    // another version number and a leading space are each refused, and the "[A]" below them makes
    // no key.
    for (const std::string text :
         {"REGEDIT4\n[A]\n\"v\"=\"x\"\n", "", "WINE REGISTRY Version 1\n[A]\n",
          " WINE REGISTRY Version 2\n[A]\n"}) {
        RegistryFile file(text);
        EXPECT_FALSE(file.isRegistry()) << text;
        EXPECT_EQ(file.root().subkeyCount(), 0u);
    }
    // A CR before the line feed does not count against the first line.
    EXPECT_TRUE(RegistryFile("WINE REGISTRY Version 2\r\n[A]\r\n").isRegistry());
}

}  // namespace
}  // namespace vellorin::platform
