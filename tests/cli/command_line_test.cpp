// Reading the command line: the selection that --items and --release give, the prefix made
// absolute, and which command each set of words asks for.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vellorin::cli {
namespace {

using Words = std::vector<std::string>;

// The parser reads a whole argv, so the program's name has to stand before the words under test:
// {"--help"} goes in as {"vellorin", "--help"}. The words come in by value, so the insertion
// leaves the caller's list as it was.
Words withName(Words arguments) {
    arguments.insert(arguments.begin(), "vellorin");
    return arguments;
}

// Names a case in the trace of a failure. A space goes in once the text has something in it, so an
// empty list gives an empty trace, and an empty last word shows as a trailing space: {"--to", ""}
// reads "--to ".
std::string joined(const Words& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// For command lines that must be accepted. A refusal is reported here with the parser's own error,
// and a default CommandLine then takes the place of the missing one, so the caller's checks go on
// instead of reading an empty optional. ASSERT_TRUE cannot be used, since it needs a function that
// returns nothing.
CommandLine parsed(const Words& arguments) {
    const ParsedCommandLine result = parseCommandLine(withName(arguments));
    EXPECT_TRUE(result.commandLine.has_value()) << result.error;
    return result.commandLine.value_or(CommandLine{});
}

// Repeated --items add up and their case is ignored: "UINs" and then "contacts" select both. Empty
// names between commas are passed over, so ",contacts,,"  is contacts alone. A release may be
// written with or without "ICQ" before it. Without one the parser still accepts a backup; it is
// the operation that refuses it.
TEST(parseCommandLine, ItemsAndReleaseBecomeTheSelection) {
    const struct {
        Words arguments;
        bool contactLists, bookmarks, uins;
        std::optional<IcqRelease> release;
    } cases[] = {
        {{}, false, false, false, std::nullopt},
        {{"--items", "contacts"}, true, false, false, std::nullopt},
        {{"--items", "bookmarks,uins", "--release", "98a"}, false, true, true, IcqRelease::Icq98a},
        {{"--items", "UINs", "--items", "contacts", "--release", "ICQ99a"},
         true,
         false,
         true,
         IcqRelease::Icq99a},
        {{"--items", "all", "--release", "99B"}, true, true, true, IcqRelease::Icq99b},
        {{"--items", ",contacts,,"}, true, false, false, std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(joined(test.arguments));
        // A backup without --to is refused, so a valid one stands first and the case's words
        // follow. The case without words then shows the defaults.
        Words arguments{"backup", "--to", "D:\\"};
        arguments.insert(arguments.end(), test.arguments.begin(), test.arguments.end());
        const CommandLine line = parsed(arguments);
        EXPECT_EQ(line.command, Command::Backup);
        EXPECT_EQ(line.selection.contactLists, test.contactLists);
        EXPECT_EQ(line.selection.bookmarks, test.bookmarks);
        EXPECT_EQ(line.selection.uins, test.uins);
        EXPECT_EQ(line.selection.release, test.release);
    }
}

TEST(parseCommandLine, FoldersAndAnswersAreKeptAsGiven) {
    const CommandLine restore = parsed({"restore", "--from", "D:\\Backups\\Vellorin", "--icq",
                                        "C:\\Program Files\\ICQ", "--yes", "--prefix", "/p/./q/"});
    EXPECT_EQ(restore.command, Command::Restore);
    EXPECT_EQ(restore.folder, "D:\\Backups\\Vellorin");
    EXPECT_EQ(restore.icqFolder, "C:\\Program Files\\ICQ");
    EXPECT_TRUE(restore.yes);
    // Unlike the folders above, the prefix is normalised: "/p/./q/" loses its "." step and keeps
    // its closing slash.
    EXPECT_EQ(restore.prefix, "/p/q/");

    const CommandLine backup = parsed({"backup", "--to=d:\\"});
    EXPECT_EQ(backup.folder, "d:\\");
    // Options left out stay empty optionals, so a reader of the command line can tell "not given"
    // from a given text.
    EXPECT_FALSE(backup.icqFolder.has_value());
    EXPECT_FALSE(backup.yes);
    EXPECT_FALSE(backup.prefix.has_value());
}

TEST(parseCommandLine, RelativePrefixIsTakenFromTheWorkingFolder) {
    const CommandLine line = parsed({"--prefix", "wine-prefix"});
    EXPECT_EQ(line.command, Command::Window);
    EXPECT_EQ(line.prefix, (std::filesystem::current_path() / "wine-prefix").string());
}

TEST(parseCommandLine, HelpAndVersionWinOverTheRest) {
    // Neither of the first two lines names a folder, yet both are accepted: the missing --to and
    // --from do not count once help or version is asked for. Help wins over version even when it
    // comes second.
    EXPECT_EQ(parsed({"backup", "--help"}).command, Command::Help);
    EXPECT_EQ(parsed({"restore", "--version"}).command, Command::Version);
    EXPECT_EQ(parsed({"--version", "--help"}).command, Command::Help);
}

// Qt's options are set aside for the window wherever they stand, with their values; the
// program's own words are read as if they were not there.
TEST(parseCommandLine, QtOptionsAreSetAsideForTheWindow) {
    // `toolkit` holds the options with their values: the word after "-platform", or the part after
    // "=" in the same word. "-x-" is the value of "-qwindowtitle" although it starts with a dash.
    // "--prefix p" in the second case is the program's own and must not turn up in the list.
    const struct {
        Words arguments;
        Command command;
        Words toolkit;
    } cases[] = {
        {{"-platform", "offscreen"}, Command::Window, {"-platform", "offscreen"}},
        {{"--style", "fusion", "-reverse", "--prefix", "p"},
         Command::Window,
         {"--style", "fusion", "-reverse"}},
        {{"-style=windows", "-qwindowtitle", "-x-", "-stylesheet=a.qss"},
         Command::Window,
         {"-style=windows", "-qwindowtitle", "-x-", "-stylesheet=a.qss"}},
        {{"backup", "--to", "D:\\", "-display", ":1"}, Command::Backup, {"-display", ":1"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(joined(test.arguments));
        const ParsedCommandLine result = parseCommandLine(withName(test.arguments));
        ASSERT_TRUE(result.commandLine) << result.error;
        EXPECT_EQ(result.commandLine->command, test.command);
        EXPECT_EQ(result.commandLine->toolkitOptions, test.toolkit);
    }
}

// After "--" every word is the program's own, and a word that only looks like Qt's is no option.
TEST(parseCommandLine, QtOptionWithoutItsValueAndLookalikesStayWrong) {
    // Each case misses a Qt option in its own way: "-platform" has no value after it, "-platforms"
    // and "-p" are a longer and a shorter word, "-reverse" takes no value, and "--" has already
    // ended the options. The refusal is checked, not its text.
    for (const Words& arguments :
         {Words{"-platform"}, Words{"-platforms", "x"}, Words{"-reverse=1"}, Words{"-p", "x"},
          Words{"--", "-reverse"}}) {
        SCOPED_TRACE(joined(arguments));
        EXPECT_FALSE(parseCommandLine(withName(arguments)).commandLine);
    }
}

// An empty folder names no folder: without this, "--to ''" would back up into drive C's root.
TEST(parseCommandLine, AnEmptyFolderIsAUsageError) {
    // The third case has a good --to, so its refusal can come from --icq alone.
    for (const Words& arguments : {Words{"backup", "--to", ""}, Words{"restore", "--from", ""},
                                   Words{"backup", "--to", "D:\\", "--icq", ""}}) {
        SCOPED_TRACE(joined(arguments));
        const ParsedCommandLine result = parseCommandLine(withName(arguments));
        EXPECT_FALSE(result.commandLine);
        EXPECT_NE(result.error.find("needs a folder, not an empty text"), std::string::npos)
            << result.error;
    }
}

// The forms of the words the program has always read: one dash groups letters, "=" or the next
// word gives a value (even one that starts with a dash), "--" ends the options, and each wrong
// form has its own line.
TEST(parseCommandLine, ReadsEveryFormOfTheWords) {
    // In "-hv" both letters count, and help wins over version. "--to" takes "--yes" as its folder,
    // so `yes` stays false. "--to=D:\=x" is cut at its first "=", which leaves "D:\=x", and the
    // command may follow its options.
    const struct {
        Words arguments;
        Command command;
        std::optional<std::string> folder;
        bool yes;
    } accepted[] = {
        {{"-hv"}, Command::Help, std::nullopt, false},
        {{"--h"}, Command::Help, std::nullopt, false},
        {{"backup", "--to", "--yes"}, Command::Backup, "--yes", false},
        {{"--to=D:\\=x", "backup"}, Command::Backup, "D:\\=x", false},
        {{"restore", "--from", "D:\\", "-y"}, Command::Restore, "D:\\", true},
    };
    for (const auto& test : accepted) {
        SCOPED_TRACE(joined(test.arguments));
        const ParsedCommandLine result = parseCommandLine(withName(test.arguments));
        ASSERT_TRUE(result.commandLine) << result.error;
        EXPECT_EQ(result.commandLine->command, test.command);
        EXPECT_EQ(result.commandLine->folder, test.folder);
        EXPECT_EQ(result.commandLine->yes, test.yes);
    }
    // "-help" is read as the letters h, e, l and p; h is known, so the other three are listed.
    // After "--" the word "backup" is still the command, and the complaint is about its folder.
    // "--prefix=" has an empty value and does not take "x", which is then read as the command and
    // reported before the empty prefix.
    const struct {
        Words arguments;
        const char* error;
    } refused[] = {
        {{"-help"}, "Unknown options: e, l, p."},
        {{"--frob", "--bar"}, "Unknown options: frob, bar."},
        {{"-x"}, "Unknown option 'x'."},
        {{"--help=1"}, "Unexpected value after '--help'."},
        {{"-y=3"}, "Unexpected value after '-y'."},
        {{"--to"}, "Missing value after '--to'."},
        // A missing value is said before the unknown options.
        {{"--frob", "--prefix"}, "Missing value after '--prefix'."},
        {{"-"}, "Unknown command '-'."},
        {{"--", "backup"}, "The backup command needs --to FOLDER."},
        {{"restore", "--from", "D:\\", "--", "-y"}, "Unexpected argument '-y'."},
        {{"--prefix=", "x"}, "Unknown command 'x'."},
        {{"--prefix="}, "The option --prefix needs a folder."},
        {{"backup", "--to=x", "--dry-run", "--keep", "2"},
         "The options --keep and --dry-run do not go together."},
        {{"list", "--in", "x", "--yes"}, "The option --yes belongs to the restore command."},
    };
    for (const auto& test : refused) {
        SCOPED_TRACE(joined(test.arguments));
        const ParsedCommandLine result = parseCommandLine(withName(test.arguments));
        EXPECT_FALSE(result.commandLine);
        EXPECT_EQ(result.error, test.error);
    }
}

// --keep takes a whole number as it is written by hand: signs and spaces around it.
TEST(parseCommandLine, KeepTakesAWholeNumber) {
    // An empty `keep` marks a text that is refused. 0 and -1 are below the least value, 1; "3x"
    // and "1 2" have something left after the number; 99999999999 does not fit a 32-bit int and
    // must be refused, not wrapped or cut down.
    const struct {
        const char* given;
        std::optional<int> keep;
    } cases[] = {{"7", 7},
                 {" 4 ", 4},
                 {"+2", 2},
                 {"007", 7},
                 {"0", std::nullopt},
                 {"-1", std::nullopt},
                 {"3x", std::nullopt},
                 {"1 2", std::nullopt},
                 {"", std::nullopt},
                 {"99999999999", std::nullopt}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.given);
        const ParsedCommandLine result =
            parseCommandLine(withName({"backup", "--to", "D:\\", "--keep", test.given}));
        if (test.keep) {
            ASSERT_TRUE(result.commandLine) << result.error;
            EXPECT_EQ(result.commandLine->keep, test.keep);
        } else {
            // The error quotes the text as it was given, so an empty value shows as ('' is none).
            EXPECT_EQ(result.error, "The option --keep needs a number of sets, 1 or more ('" +
                                        std::string(test.given) + "' is none).");
        }
    }
}

}  // namespace
}  // namespace vellorin::cli
