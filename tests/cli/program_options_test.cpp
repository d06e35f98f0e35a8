// The real program's command line as a script meets it: each option and each mistake, with what
// it prints where and the exit status, all without a display.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "program_run.h"
#include "temp_prefix.h"

namespace vellorin::testing {
namespace {

struct OptionCase {
    QStringList arguments;
    int exitCode;
    const char* out;  // a part of standard output; "" means it stays empty
    const char* err;  // a part of standard error; "" means it stays empty
};

void expectPart(const std::string& stream, const char* part, const char* name) {
    if (*part == '\0')
        EXPECT_EQ(stream, "") << name;
    else
        EXPECT_NE(stream.find(part), std::string::npos) << name << ": " << stream;
}

TEST(ProgramOptions, AnswerWithoutAWindowAndEndWithTheirStatus) {
    const char* usage =
        "Usage: vellorin [--prefix DIR] [backup|restore|verify|list] [options]\n"
        "Try 'vellorin --help' for more.\n";
    const OptionCase cases[] = {
        {{"--help"}, 0, "Usage: vellorin [options] [backup|restore|verify|list]\n", ""},
        {{"-h"}, 0, "--prefix <dir>", ""},
        {{"backup", "--help"}, 0, "Exit status:", ""},
        {{"--version"}, 0, "Vellorin 3.5.0\n", ""},
        {{"-v"}, 0, "Vellorin 3.5.0\n", ""},
        {{"--frobnicate"}, 2, "", "vellorin: Unknown option 'frobnicate'.\n"},
        {{"-x"}, 2, "", "vellorin: Unknown option 'x'.\n"},
        {{"--prefix"}, 2, "", "vellorin: Missing value after '--prefix'.\n"},
        {{"--prefix", "/nonexistent/prefix"}, 2, "", "given with --prefix does not exist"},
        {{"frobnicate"}, 2, "", "vellorin: Unknown command 'frobnicate'.\n"},
        {{"backup", "restore"}, 2, "", "vellorin: Unexpected argument 'restore'.\n"},
        {{"--to", "D:\\"}, 2, "", "vellorin: The option --to belongs to the backup command.\n"},
        {{"backup", "--from", "D:\\"},
         2,
         "",
         "The option --from belongs to the commands restore, verify."},
        {{"backup", "--yes", "--to", "D:\\"}, 2, "", "--yes belongs to the restore command."},
        {{"--items", "all"}, 2, "", "--items belongs to the commands backup, restore, verify."},
        {{"backup", "--to", "D:\\", "--accept-incomplete"},
         2,
         "",
         "--accept-incomplete belongs to the restore command."},
        {{"verify", "--from", "D:\\", "--dry-run"},
         2,
         "",
         "--dry-run belongs to the commands backup, restore."},
        {{"restore", "--from", "D:\\", "--against-icq"},
         2,
         "",
         "--against-icq belongs to the verify command."},
        {{"list", "--in", "D:\\", "--keep", "3"}, 2, "", "--keep belongs to the backup command."},
        {{"verify"}, 2, "", "vellorin: The verify command needs --from FOLDER.\n"},
        {{"list"}, 2, "", "vellorin: The list command needs --in FOLDER.\n"},
        {{"backup", "--to", "D:\\", "--keep", "0"},
         2,
         "",
         "The option --keep needs a number of sets, 1 or more ('0' is none)."},
        {{"backup", "--to", "D:\\", "--keep", "seven"}, 2, "", "('seven' is none)"},
        {{"backup"}, 2, "", "vellorin: The backup command needs --to FOLDER.\n"},
        {{"restore", "--items", "all"}, 2, "", "The restore command needs --from FOLDER."},
        {{"backup", "--to", "D:\\", "--items", "contacts,mail"},
         2,
         "",
         "Unknown item 'mail' in --items (contacts, bookmarks, uins, all)."},
        {{"backup", "--to", "D:\\", "--release", "2000b"},
         2,
         "",
         "Unknown release '2000b' in --release (98a, 99a, 99b)."},
    };
    for (const OptionCase& test : cases) {
        SCOPED_TRACE(test.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = runProgram(test.arguments);
        ASSERT_TRUE(run.exitedNormally);
        EXPECT_EQ(run.exitCode, test.exitCode);
        expectPart(run.out, test.out, "stdout");
        expectPart(run.err, test.err, "stderr");
        if (test.exitCode == 2) {  // one line of error, then the usage
            EXPECT_EQ(run.err.substr(run.err.find('\n') + 1), usage);
        }
    }
}

std::string expectedText(const std::string& name) {
    std::ifstream file(std::string(VELLORIN_EXPECTED_TEXTS) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The help as it always read, in each language (a language without a catalogue reads English),
// and the reader's errors in the words of the program's and Qt's catalogues.
TEST(ProgramOptions, TheTextsReadAsTheyAlwaysDidInEachLanguage) {
    for (const char* language : {"en_US", "de_DE", "ru_RU", "fr_FR"}) {
        SCOPED_TRACE(language);
        const std::string file =
            std::string("help.") + (std::string(language) == "fr_FR" ? "en_US" : language) + ".txt";
        const ProgramRun run =
            runProgram({"--help"}, {QStringLiteral("LC_ALL=%1.UTF-8").arg(language)});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, expectedText(file));
    }
    const struct {
        const char* language;
        QStringList arguments;
        const char* err;
    } errors[] = {
        {"de_DE", {"--frobnicate"}, "vellorin: Unbekannte Option 'frobnicate'.\n"},
        {"de_DE", {"--prefix"}, "vellorin: Nach '--prefix' fehlt der Wert.\n"},
        {"de_DE", {"-y=3"}, "vellorin: Wert unerwartet nach '-y'.\n"},
        {"ru_RU", {"-help"}, "vellorin: Неизвестные параметры: e, l, p.\n"},
        {"ru_RU", {"--help=1"}, "vellorin: Неожиданное значение после «--help».\n"},
        {"ru_RU", {"backup"}, "vellorin: Команде backup нужен параметр --to FOLDER.\n"},
    };
    for (const auto& test : errors) {
        SCOPED_TRACE(test.arguments.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run =
            runProgram(test.arguments, {QStringLiteral("LC_ALL=%1.UTF-8").arg(test.language)});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), test.err);
    }
    const ProgramRun version = runProgram({"--version"}, {QStringLiteral("LC_ALL=ru_RU.UTF-8")});
    EXPECT_EQ(version.out, "Vellorin 3.5.0\nTarnwick Software\n");
}

// Without a display and without a command, the window is what is asked for: the program says
// that it needs a desktop, as it always did.
TEST(ProgramOptions, WithoutACommandTheWindowNeedsADisplay) {
    TempPrefix prefix;
    const ProgramRun run = runProgram({"--prefix", QString::fromStdString(prefix.root())});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "Vellorin needs a graphical desktop: no display was found (DISPLAY is not set).\n");
}

// Qt's options reach Qt: a platform chosen with -platform is the one Qt tries to load, even
// without a display in the environment, and an option Qt knows is no unknown option.
TEST(ProgramOptions, QtOptionsArePassedToQt) {
    TempPrefix prefix;
    const QString folder = QString::fromStdString(prefix.root());
    const ProgramRun missingPlugin =
        runProgram({"-platform", "no-such-platform", "--prefix", folder});
    EXPECT_EQ(missingPlugin.exitCode, 1);
    EXPECT_EQ(missingPlugin.err,
              "Vellorin needs a graphical desktop: the display it was given cannot be reached.\n");
    const ProgramRun styled = runProgram({"-style", "fusion", "-reverse", "--prefix", folder});
    EXPECT_EQ(styled.exitCode, 1);
    EXPECT_EQ(styled.err,
              "Vellorin needs a graphical desktop: no display was found (DISPLAY is not set).\n");
}

}  // namespace
}  // namespace vellorin::testing
