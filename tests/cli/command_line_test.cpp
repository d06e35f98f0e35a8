// Reading the command line: the selection that --items and --release give, the prefix made
// absolute, and which command each set of words asks for.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vellorin::cli {
namespace {

// Puts the program name first, as in a real argument list, and parses the rest. A parse error is
// recorded as a test failure with its text, and value_or() then gives a default command line, so
// the caller can go on without reading an empty optional.
CommandLine parsed(QStringList arguments) {
    arguments.prepend(QStringLiteral("vellorin"));
    const ParsedCommandLine result = parseCommandLine(arguments);
    EXPECT_TRUE(result.commandLine.has_value()) << result.error.toStdString();
    return result.commandLine.value_or(CommandLine{});
}

// The rows show that item names and releases ignore case, that empty parts between commas are
// skipped, and that a repeated --items adds to the earlier one: UINs and then contacts selects
// both.
TEST(parseCommandLine, ItemsAndReleaseBecomeTheSelection) {
    const struct {
        QStringList arguments;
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
        SCOPED_TRACE(test.arguments.join(QLatin1Char(' ')).toStdString());
        QStringList arguments{"backup", "--to", "D:\\"};
        const CommandLine line = parsed(arguments + test.arguments);
        EXPECT_EQ(line.command, Command::Backup);
        EXPECT_EQ(line.selection.contactLists, test.contactLists);
        EXPECT_EQ(line.selection.bookmarks, test.bookmarks);
        EXPECT_EQ(line.selection.uins, test.uins);
        EXPECT_EQ(line.selection.release, test.release);
    }
}

// Windows folders come back unchanged, while the prefix is normalised: /p/./q/ loses its dot part
// and keeps its last slash.
TEST(parseCommandLine, FoldersAndAnswersAreKeptAsGiven) {
    const CommandLine restore = parsed({"restore", "--from", "D:\\Backups\\Vellorin", "--icq",
                                        "C:\\Program Files\\ICQ", "--yes", "--prefix", "/p/./q/"});
    EXPECT_EQ(restore.command, Command::Restore);
    EXPECT_EQ(restore.folder, "D:\\Backups\\Vellorin");
    EXPECT_EQ(restore.icqFolder, "C:\\Program Files\\ICQ");
    EXPECT_TRUE(restore.yes);
    EXPECT_EQ(restore.prefix, "/p/q/");

    const CommandLine backup = parsed({"backup", "--to=d:\\"});
    EXPECT_EQ(backup.folder, "d:\\");
    EXPECT_FALSE(backup.icqFolder.has_value());
    EXPECT_FALSE(backup.yes);
    EXPECT_FALSE(backup.prefix.has_value());
}

TEST(parseCommandLine, RelativePrefixIsTakenFromTheWorkingFolder) {
    // Without a command word the result is Command::Window.
    const CommandLine line = parsed({"--prefix", "wine-prefix"});
    EXPECT_EQ(line.command, Command::Window);
    EXPECT_EQ(line.prefix, (std::filesystem::current_path() / "wine-prefix").string());
}

// The last case gives --version first and still expects Help, so the order of the words does not
// decide.
TEST(parseCommandLine, HelpAndVersionWinOverTheRest) {
    EXPECT_EQ(parsed({"backup", "--help"}).command, Command::Help);
    EXPECT_EQ(parsed({"restore", "--version"}).command, Command::Version);
    EXPECT_EQ(parsed({"--version", "--help"}).command, Command::Help);
}

}  // namespace
}  // namespace vellorin::cli
