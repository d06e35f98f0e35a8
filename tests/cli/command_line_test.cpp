// Reading the command line: the selection that --items and --release give, the prefix made
// absolute, and which command each set of words asks for.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vellorin::cli {
namespace {

CommandLine parsed(QStringList arguments) {
    arguments.prepend(QStringLiteral("vellorin"));
    const ParsedCommandLine result = parseCommandLine(arguments);
    EXPECT_TRUE(result.commandLine.has_value()) << result.error.toStdString();
    return result.commandLine.value_or(CommandLine{});
}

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
    const CommandLine line = parsed({"--prefix", "wine-prefix"});
    EXPECT_EQ(line.command, Command::Window);
    EXPECT_EQ(line.prefix, (std::filesystem::current_path() / "wine-prefix").string());
}

TEST(parseCommandLine, HelpAndVersionWinOverTheRest) {
    EXPECT_EQ(parsed({"backup", "--help"}).command, Command::Help);
    EXPECT_EQ(parsed({"restore", "--version"}).command, Command::Version);
    EXPECT_EQ(parsed({"--version", "--help"}).command, Command::Help);
}

// Qt's options are set aside for the window wherever they stand, with their values; the
// program's own words are read as if they were not there.
TEST(parseCommandLine, QtOptionsAreSetAsideForTheWindow) {
    const struct {
        QStringList arguments;
        Command command;
        QStringList toolkit;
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
        SCOPED_TRACE(test.arguments.join(QLatin1Char(' ')).toStdString());
        QStringList arguments = test.arguments;
        arguments.prepend(QStringLiteral("vellorin"));
        const ParsedCommandLine result = parseCommandLine(arguments);
        ASSERT_TRUE(result.commandLine) << result.error.toStdString();
        EXPECT_EQ(result.commandLine->command, test.command);
        EXPECT_EQ(result.commandLine->toolkitOptions, test.toolkit);
    }
}

// After "--" every word is the program's own, and a word that only looks like Qt's is no option.
TEST(parseCommandLine, QtOptionWithoutItsValueAndLookalikesStayWrong) {
    for (const QStringList& arguments :
         {QStringList{"-platform"}, QStringList{"-platforms", "x"}, QStringList{"-reverse=1"},
          QStringList{"-p", "x"}, QStringList{"--", "-reverse"}}) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_FALSE(parseCommandLine(QStringList{"vellorin"} + arguments).commandLine);
    }
}

// An empty folder names no folder: without this, "--to ''" would back up into drive C's root.
TEST(parseCommandLine, AnEmptyFolderIsAUsageError) {
    for (const QStringList& arguments :
         {QStringList{"backup", "--to", ""}, QStringList{"restore", "--from", ""},
          QStringList{"backup", "--to", "D:\\", "--icq", ""}}) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const ParsedCommandLine result = parseCommandLine(QStringList{"vellorin"} + arguments);
        EXPECT_FALSE(result.commandLine);
        EXPECT_TRUE(result.error.contains(QStringLiteral("needs a folder, not an empty text")))
            << result.error.toStdString();
    }
}

}  // namespace
}  // namespace vellorin::cli
