/*
 * Pins down the text rules for Windows paths: what counts as a drive root, how a name is appended,
 * which characters a name may not hold, and how a path is normalised or refused with error 52.
 * Joining depends on the same letter sets as root detection. The tests work on strings and set up
 * no drive or file.
 */
#include "platform/windows_path.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime_error.h"

namespace vellorin::platform {
namespace {

TEST(RootTest, EveryLetterInBothCasesAgainstBothSets) {
    for (char upper = 'A'; upper <= 'Z'; ++upper) {
        // The arithmetic is done in int, 'C' giving 'c'; the cast keeps both list elements char,
        // which the loop needs to deduce the list's type.
        for (char letter : {upper, static_cast<char>(upper - 'A' + 'a')}) {
            const std::string root{letter, ':', '\\'};
            EXPECT_EQ(isDriveRoot(root, kLettersCtoN), upper >= 'C' && upper <= 'N') << root;
            EXPECT_EQ(isDriveRoot(root, kLettersAtoN), upper <= 'N') << root;
        }
    }
}

// A set can narrow the range but not widen it past N.
TEST(RootTest, LettersAfterNAreNeverRootsEvenInAWiderSet) {
    EXPECT_TRUE(isDriveRoot("N:\\", DriveLetters{'A', 'Z'}));
    EXPECT_FALSE(isDriveRoot("O:\\", DriveLetters{'A', 'Z'}));
    EXPECT_FALSE(isDriveRoot("z:\\", DriveLetters{'A', 'Z'}));
}

TEST(RootTest, OnlyTheExactThreeCharacterFormCounts) {
    for (const char* path : {"c:", "C:", "c:/", "c:\\\\", " c:\\", "c:\\ ", "c:\\x", "", "\\",
                             "cc:\\", "c;\\", "1:\\"})
        EXPECT_FALSE(isDriveRoot(path, kLettersAtoN)) << '"' << path << '"';
}

// A path that is not a root of the set gets a separator even if it already ends in one: "a:\"
// keeps a single backslash with kLettersAtoN but gets a second with kLettersCtoN.
TEST(JoinRule, AppendsDirectlyOnlyAfterARootOfTheSet) {
    struct Case {
        const char* path;
        const char* name;
        DriveLetters letters;
        const char* joined;
    };
    const Case cases[] = {
        {"c:\\", "Icq.exe", kLettersCtoN, "c:\\Icq.exe"},
        {"C:\\", "Icq.exe", kLettersCtoN, "C:\\Icq.exe"},
        {"C:\\Program Files\\Icq", "Icq.exe", kLettersCtoN, "C:\\Program Files\\Icq\\Icq.exe"},
        {"a:\\", "Vellorin", kLettersAtoN, "a:\\Vellorin"},
        {"a:\\", "Icq.exe", kLettersCtoN, "a:\\\\Icq.exe"},
        {"B:\\", "Icq.exe", kLettersCtoN, "B:\\\\Icq.exe"},
        {"n:\\", "Vellorin", kLettersAtoN, "n:\\Vellorin"},
        {"O:\\", "Vellorin", kLettersAtoN, "O:\\\\Vellorin"},
        {"z:\\", "Vellorin.txt", kLettersCtoN, "z:\\\\Vellorin.txt"},
        {"c:", "x", kLettersCtoN, "c:\\x"},
        {"", "x", kLettersCtoN, "\\x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joinPath(c.path, c.name, c.letters), c.joined) << c.path << " + " << c.name;
}

// The accepted spellings are uneven: "a:" and "A:\" match, while "A:" and "a:\" do not.
TEST(FloppyTest, ComparesTheDriveTextExactly) {
    for (const char* text : {"a:", "A:\\", "b:", "B:\\"})
        EXPECT_TRUE(isFloppyDriveText(text));
    for (const char* text : {"A:", "a:\\", "B:", "b:\\", "a: [DISK]", "c:", "a", ""})
        EXPECT_FALSE(isFloppyDriveText(text)) << text;
}

TEST(ForbiddenNameCharacters, ControlCodesAndTheReservedPunctuation) {
    for (const char* bad : {"a<b", "a>b", "a:b", "a\"b", "a|b", "a?b", "a*b", "tab\there", "\x1f"})
        EXPECT_TRUE(hasForbiddenNameCharacter(bad)) << bad;
    // Bytes from 0x80 up must pass. They are negative where char is signed, so a plain comparison
    // with 0x20 would take the two bytes of the accented letter for control codes.
    for (const char* good : {"Program Files", "a.b-c_d (1)", "[x]{y}", "caf\xc3\xa9", "+;,=!"})
        EXPECT_FALSE(hasForbiddenNameCharacter(good)) << good;
}

// A ".." removes the part before it and stops at the root: "d:\a\..\..\b" drops a, ignores the
// second "..", and ends as "d:\b". A path without a drive is put on C:, and "..." is an ordinary
// name.
TEST(Normalisation, SeparatorsDotsAndTheDrive) {
    struct Case {
        const char* input;
        const char* normal;
    };
    const Case cases[] = {
        {"c:\\", "c:\\"},
        {"C:", "C:\\"},
        {"c:\\Program Files\\Icq", "c:\\Program Files\\Icq"},
        {"c:\\Program Files\\Icq\\", "c:\\Program Files\\Icq"},
        {"O:\\\\Vellorin", "O:\\Vellorin"},
        {"c:/Program Files//Icq/", "c:\\Program Files\\Icq"},
        {"c:\\a\\.\\b\\..\\c", "c:\\a\\c"},
        {"c:\\..", "c:\\"},
        {"c:\\..\\..\\Windows", "c:\\Windows"},
        {"d:\\a\\..\\..\\b", "d:\\b"},
        {"c:Icq", "c:\\Icq"},
        {"\\Windows", "C:\\Windows"},
        {"Windows\\System", "C:\\Windows\\System"},
        {"", "C:\\"},
        {"\\\\server\\share", "C:\\server\\share"},
        {"c:\\MiXeD\\CaSe", "c:\\MiXeD\\CaSe"},
        {"c:\\...\\x", "c:\\...\\x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(normalizeWindowsPath(c.input), c.normal) << c.input;
}

TEST(Normalisation, BadNamesAndDrivePartsAreError52) {
    for (const char* bad : {"c:\\a*b", "c:\\a?", "c:\\x\\y:z", "1:\\x", "cc:\\x", "c:\\a|b",
                            "c:\\\"q\"", "c:\\new\nline", "::"}) {
        try {
            normalizeWindowsPath(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::kBadFileName) << bad;
        }
    }
}

}  // namespace
}  // namespace vellorin::platform
