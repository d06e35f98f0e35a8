/*
 * Checks the text form of registry entries against literal expectations: escaped strings, whole
 * value entries and the folding of key and value names. Small helpers build UTF-16 text and raw
 * data bytes, and most tests walk a table of cases through one function of the reader or writer.
 * Escapes and long hex data are also sent through both directions, so writer and reader must stay
 * in step. The cases share no state, and the expected texts fix the exact bytes, line feeds
 * included.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/wine/registry/registry_escape.h"
#include "platform/wine/registry/registry_unicode.h"
#include "platform/wine/registry/registry_value_text.h"

namespace vellorin::platform {
namespace {

// `quoted` holds the pair of delimiters that get a backslash: two double quotes by default for
// strings, "[]" for key paths.
std::string escaped(std::u16string_view text, std::string_view quoted = "\"\"") {
    std::string out;
    appendEscaped(text, quoted, out);
    return out;
}

// The text must include its closing delimiter, since parsing fails without one. A failed parse is
// recorded but does not stop the test, and what was read so far is returned.
std::u16string unescaped(std::string_view text, char delimiter = '"') {
    std::u16string out;
    EXPECT_TRUE(parseEscaped(text, delimiter, out).has_value()) << text;
    return out;
}

// Takes ints so that a case can list bytes above 0x7f, such as 0xff, without a narrowing error in
// the braces.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

// String data with its terminator counted in: u"x" becomes four bytes, two for the letter and two
// for the zero.
std::string utf16z(std::u16string_view text) {
    return utf16ToBytes(std::u16string(text) + u'\0');
}

struct EscapeCase {
    std::u16string text;
    std::string written;
};

TEST(RegistryEscapeTest, WritesAndReadsWineEscapes) {
    // The literals are split because a C++ hex escape takes as many hex digits as follow: "\x01"
    // and "7" written together would be the single character 0x17.
    const EscapeCase cases[] = {
        {u"plain", "plain"},
        {u"back\\slash", "back\\\\slash"},
        {u"quote\"", "quote\\\""},
        {u"\a\b\t\n\v\f\r\x1b", "\\a\\b\\t\\n\\v\\f\\r\\e"},
        {u"\x01", "\\1"},
        {u"\x01"
         u"7",
         "\\0017"},  // three octal digits when an octal digit follows
        {u"\x01"
         u"8",
         "\\18"},
        {u"\xe9", "\\xe9"},
        {u"\xe9"
         u"F",
         "\\x00e9F"},  // four hex digits when a hex digit follows
        {u"\xe9"
         u"g",
         "\\xe9g"},
        {u"\x4e2d", "\\x4e2d"},
        {u"\xd83d\xde00"
         u"7",
         "\\xd83d\\xde007"},
        {u"\x7f", "\x7f"},
    };
    for (const EscapeCase& c : cases) {
        EXPECT_EQ(escaped(c.text), c.written);
        // `written` has no closing quote, so one is added here for the reader to stop at.
        EXPECT_EQ(unescaped(c.written + "\""), c.text) << c.written;
    }
}

TEST(RegistryEscapeTest, KeyPathsEscapeBracketsNotQuotes) {
    EXPECT_EQ(escaped(u"Sub[1]\"", "[]"), "Sub\\[1\\]\"");
    // The escaped bracket is part of the name; the first bare one ends it, so " 17" stays out of
    // the result.
    EXPECT_EQ(unescaped("Sub\\[1\\]\"] 17", ']'), u"Sub[1]\"");
}

TEST(RegistryEscapeTest, ReadsWhatWineReads) {
    EXPECT_EQ(unescaped("\\x\""), u"x");      // \x without a digit
    EXPECT_EQ(unescaped("\\q\\[\""), u"q[");  // any other escaped character is itself
    EXPECT_EQ(unescaped("\\x12345\""),
              u"\x1234"
              u"5");  // at most four hex digits
    // Octal 123 is 64 + 16 + 3 = 83, which is 0x53; the 4 is then an ordinary character.
    EXPECT_EQ(unescaped("\\1234\""),
              u"\x53"
              u"4");                                    // at most three octal digits
    EXPECT_EQ(unescaped("caf\xc3\xa9\""), u"caf\xe9");  // raw UTF-8
    EXPECT_EQ(unescaped("\xff\""), u"\xfffd");          // invalid UTF-8
    // The explicit length keeps the zero character, which a plain literal would lose.
    EXPECT_EQ(escaped(std::u16string(u"end\0", 4)), "end\\0");
    std::u16string out;
    EXPECT_FALSE(parseEscaped("no end", '"', out));
    EXPECT_FALSE(parseEscaped("ends in backslash\\", '"', out));
}

// With `definesValue` false the other fields are placeholders that the test does not compare.
struct ValueCase {
    std::string text;
    bool definesValue;
    std::u16string name;
    DWORD type;
    std::string data;
};

TEST(RegistryValueTextTest, ReadsValueEntries) {
    // A dword is stored low byte first, so 0000002a gives 2a 00 00 00. In the str(7) case the four
    // characters already end in a zero and the reader adds one more, which makes ten bytes.
    const ValueCase cases[] = {
        {"\"sz\"=\"text\"", true, u"sz", REG_SZ, utf16z(u"text")},
        {"@=\"default\"", true, u"", REG_SZ, utf16z(u"default")},
        {"\"\"=\"also default\"", true, u"", REG_SZ, utf16z(u"also default")},
        {"\"s\"=str:\"x\"", true, u"s", REG_SZ, utf16z(u"x")},
        {"\"e\"=str(2):\"%x%\"", true, u"e", REG_EXPAND_SZ, utf16z(u"%x%")},
        {"\"m\"=str(7):\"a\\0b\\0\"", true, u"m", REG_MULTI_SZ,
         utf16z(std::u16string(u"a\0b\0", 4))},
        {"\"d\"=dword:0000002a", true, u"d", REG_DWORD, bytes({0x2a, 0, 0, 0})},
        {"\"d\"=dword:ffffffff", true, u"d", REG_DWORD, bytes({0xff, 0xff, 0xff, 0xff})},
        {"\"b\"=hex:00,ff", true, u"b", REG_BINARY, bytes({0, 0xff})},
        {"\"b\"=hex:", true, u"b", REG_BINARY, ""},
        {"\"q\"=hex(b):01,02,03,04,05,06,07,08", true, u"q", 11, bytes({1, 2, 3, 4, 5, 6, 7, 8})},
        {"\"v\"=hex(ffff0012):de,ad", true, u"v", 0xffff0012, bytes({0xde, 0xad})},
        {"  \"w\" = dword:1", true, u"w", REG_DWORD, bytes({1, 0, 0, 0})},
        {"\"c\"=hex:01,\\\n  02,\\\r\n  03\n\"next\"=dword:1", true, u"c", REG_BINARY,
         bytes({1, 2, 3})},
        {"\"crlf\"=\"x\"\r\n", true, u"crlf", REG_SZ, utf16z(u"x")},
        // Data Wine cannot read define an empty REG_NONE.
        {"\"bad\"=nonsense", true, u"bad", REG_NONE, ""},
        {"\"bad\"=hex:100", true, u"bad", REG_NONE, ""},
        {"\"bad\"=hex:01,zz", true, u"bad", REG_NONE, ""},
        {"\"bad\"=\"unterminated", true, u"bad", REG_NONE, ""},
        {"\"bad\"=str(3):\"x\"", true, u"bad", REG_NONE, ""},
        {"\"open\"=hex:01,\\", true, u"open", REG_NONE, ""},
        // Without a readable name and `=` the line means nothing.
        {"\"noequals\" dword:1", false, u"", REG_NONE, ""},
        {"\"unterminated=dword:1", false, u"", REG_NONE, ""},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedValueEntry entry = parseValueEntry(c.text);
        EXPECT_EQ(entry.definesValue, c.definesValue);
        if (!c.definesValue)
            continue;
        EXPECT_EQ(entry.name, c.name);
        EXPECT_EQ(entry.type, c.type);
        EXPECT_EQ(entry.data, c.data);
    }
}

TEST(RegistryValueTextTest, EntryLengthCoversContinuationLines) {
    const std::string text = "\"c\"=hex:01,\\\n  02\n\"next\"=dword:1\n";
    EXPECT_EQ(parseValueEntry(text).length, text.find("\"next\""));
    // Seven characters of entry plus the carriage return and line feed make 9; "rest" belongs to
    // the next line.
    EXPECT_EQ(parseValueEntry("\"s\"=\"x\"\r\nrest").length, 9u);
    // The text stops right after a continued line, so more data could still follow; the flag tells
    // the caller so.
    EXPECT_TRUE(parseValueEntry("\"open\"=hex:01,\\\n").endsInOpenContinuation);
    // A continuation line is taken whatever it holds, as Wine takes it.
    EXPECT_EQ(parseValueEntry("\"c\"=hex:01,\\\n[Key]\n").length, 19u);
}

TEST(RegistryValueTextTest, QuickEntryLengthIsTheLengthTheReaderFinds) {
    // The expected length comes from parseValueEntry, not from a number, so these cases prove that
    // the two functions agree. A changed continuation rule has to reach both. Most cases turn on
    // whether a backslash near the line's end continues the entry.
    const std::string cases[] = {
        "\"s\"=\"C:\\\\windows\\\\system32\"\n[Key]\n",
        "\"c\"=hex:01,\\\n  02\n\"next\"=dword:1\n",
        "@=hex(7):41,00,\\\n  00,00\n[Key]\n",
        "\"a\\\"b\"=hex:01,\\\n  02\n",   // an escaped quote in the name
        "\"a\\\\\"=hex:01,\\\n  02\n",    // a name ending in an escaped backslash
        "\"c\" = hex:01 \\ x\n  02\n",    // what follows the backslash does not count
        "\"c\"=hex:zz,\\\n  02\n",        // malformed data: no continuation
        "\"c\"=\"hex:01,\\\\\"\n  02\n",  // a string that reads like hex data
        "\"open\\\n\"=hex:01\n",          // a name the line ends in
        "\"c\"=hex:01,\\\r\n  02\r\nnext\r\n",
        "\"\xc3\xa9\\\"\"=hex:01,\\\n  02\n",
        "\"c\"=hex:01,\\",
        "\"x\"=dword:1\\\n  02\n",
        "@ \\=hex:01,\\\n  02\n",
    };
    for (const std::string& text : cases)
        EXPECT_EQ(valueEntryLength(text), parseValueEntry(text).length) << text;
}

struct FormatCase {
    std::u16string name;
    DWORD type;
    std::string data;
    std::string written;
};

TEST(RegistryValueTextTest, WritesWhatWineWrites) {
    // The string form needs an even number of bytes ending in a zero character, and dword needs
    // exactly four bytes; other data falls back to hex with the type in brackets, so nothing is
    // lost. Binary data has no type number. A value really named "@" is quoted to keep it apart
    // from the default value.
    const FormatCase cases[] = {
        {u"sz", REG_SZ, utf16z(u"a\"b"), "\"sz\"=\"a\\\"b\"\n"},
        {u"", REG_SZ, utf16z(u"x"), "@=\"x\"\n"},
        {u"@", REG_SZ, utf16z(u"x"), "\"@\"=\"x\"\n"},
        {u"e", REG_EXPAND_SZ, utf16z(u"%x%"), "\"e\"=str(2):\"%x%\"\n"},
        {u"m", REG_MULTI_SZ, utf16z(std::u16string(u"a\0b\0", 4)), "\"m\"=str(7):\"a\\0b\\0\"\n"},
        {u"empty", REG_SZ, "", "\"empty\"=hex(1):\n"},
        {u"odd", REG_SZ, bytes({0x41}), "\"odd\"=hex(1):41\n"},
        {u"noz", REG_SZ, bytes({0x41, 0}), "\"noz\"=hex(1):41,00\n"},
        {u"d", REG_DWORD, bytes({0x2a, 0, 0, 0}), "\"d\"=dword:0000002a\n"},
        {u"d3", REG_DWORD, bytes({1, 2, 3}), "\"d3\"=hex(4):01,02,03\n"},
        {u"b", REG_BINARY, "", "\"b\"=hex:\n"},
        {u"n", REG_NONE, "", "\"n\"=hex(0):\n"},
        {u"v", 0xffff0012, bytes({0xde, 0xad}), "\"v\"=hex(ffff0012):de,ad\n"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatValueEntry(c.name, c.type, c.data), c.written);
}

TEST(RegistryValueTextTest, LongHexDataContinuesWhereWineBreaksIt) {
    std::string data;
    for (int i = 0; i < 0x28; ++i)
        data += static_cast<char>(i);
    // The first line takes 23 bytes: 10 characters of name and prefix plus 23 times 3 make 79
    // before the backslash. The other 17 follow after two spaces.
    EXPECT_EQ(
        formatValueEntry(u"bin", REG_BINARY, data),
        "\"bin\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,\\\n"
        "  17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27\n");
    // Reading the text back proves that the break neither drops nor repeats a byte.
    const ParsedValueEntry back = parseValueEntry(formatValueEntry(u"bin", REG_BINARY, data));
    EXPECT_EQ(back.data, data);
}

TEST(RegistryUnicodeTest, FoldsNamesWithoutRegardToCase) {
    EXPECT_EQ(foldName(u"SOFTWARE\\Caf\xc9"), u"software\\caf\xe9");
    // The distance between cases varies: U+0160 and U+0141 move up by one, while U+0178 drops to
    // U+00FF.
    EXPECT_EQ(foldName(u"\x160\x178\x141"), u"\x161\xff\x142");
    EXPECT_EQ(foldName(u"\x416\x3a3"), u"\x436\x3c3");
    // The multiplication sign U+00D7 sits among the Latin-1 capitals but has no lower case; adding
    // 0x20 as for its neighbours would turn it into the division sign.
    EXPECT_EQ(foldName(u"\xd7_[]"), u"\xd7_[]");
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16("a\xc3\xa9\xf0\x9f\x98\x80")), "a\xc3\xa9\xf0\x9f\x98\x80");
    // Half a surrogate pair has no UTF-8 form and becomes U+FFFD.
    EXPECT_EQ(utf16ToUtf8(u"\xd800"), "\xef\xbf\xbd");
}

}  // namespace
}  // namespace vellorin::platform
