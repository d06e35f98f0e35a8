/*
 * Turns the program's arguments into a CommandLine or an error text, and writes the help, usage
 * and version texts. One set of options feeds both the reader and the help, so the two agree on
 * names. Parsing goes through fixed stages: toolkit options are split off, help and version end it
 * early, then come the command word, options that do not fit the command, the prefix, and last the
 * folder, items, release and number of sets. The checking helpers return an empty string for
 * success and a translated reason otherwise, and the first reason ends the parse.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "cli/console_translations.h"
#include "cli/help_layout.h"
#include "cli/option_reader.h"
#include "cli/toolkit_options.h"
#include "platform/translation.h"

namespace vellorin::cli {

namespace {

using platform::translate;
using platform::withArguments;

// One option: its names, its value's name, and its description in the help (translated only
// when the help is shown: reading the command line asks for no text).
struct Option {
    // The long name comes last: shownName and the lookups made through an Option use names.back(),
    // so {"y", "yes"} is looked up as "yes".
    std::vector<std::string> names;
    // Empty for an option that takes no value; helpNames then leaves out the "<...>" part.
    std::string valueName;
    const char* description;

    // The name it is written with in the texts: "--to".
    std::string shownName() const { return "--" + names.back(); }
};

// A new option must also go into all(), from which the reader and the help take theirs, and into
// misplacedOption's table if only some commands take it.
struct Options {
    Option help{
        {"h", "help"}, {}, VELLORIN_TRANSLATE_NOOP("CommandLine", "Show this help and exit.")};
    Option version{{"v", "version"},
                   {},
                   VELLORIN_TRANSLATE_NOOP("CommandLine", "Show the program's version and exit.")};
    Option prefix{{"prefix"},
                  "dir",
                  VELLORIN_TRANSLATE_NOOP(
                      "CommandLine", "Work on the Wine prefix in <dir> (instead of $WINEPREFIX).")};
    Option to{
        {"to"},
        "folder",
        VELLORIN_TRANSLATE_NOOP("CommandLine",
                                "backup: the folder that receives the backup set \"Vellorin\", "
                                "as a Windows path (D:\\Backups) or a Linux path "
                                "(/media/me/STICK).")};
    Option from{
        {"from"},
        "folder",
        VELLORIN_TRANSLATE_NOOP("CommandLine",
                                "restore, verify: the backup set folder itself, as a Windows path "
                                "(D:\\Backups\\Vellorin) or a Linux path.")};
    Option icq{
        {"icq"},
        "folder",
        VELLORIN_TRANSLATE_NOOP("CommandLine",
                                "The ICQ folder, as a Windows path (C:\\Program Files\\ICQ) or "
                                "a Linux path; without it, the folder ICQ registered.")};
    Option items{
        {"items"},
        "list",
        VELLORIN_TRANSLATE_NOOP("CommandLine",
                                "What to copy, separated by commas: contacts, bookmarks, uins, "
                                "or all.")};
    Option release{{"release"},
                   "release",
                   VELLORIN_TRANSLATE_NOOP("CommandLine", "The ICQ release: 98a, 99a or 99b.")};
    Option yes{{"y", "yes"},
               {},
               VELLORIN_TRANSLATE_NOOP(
                   "CommandLine", "restore: answer OK to the confirmation instead of asking.")};
    Option acceptIncomplete{
        {"accept-incomplete"},
        {},
        VELLORIN_TRANSLATE_NOOP("CommandLine",
                                "restore: restore also from a set whose last back up did "
                                "not finish or left files out (--yes does not answer "
                                "that).")};
    Option dryRun{
        {"dry-run"},
        {},
        VELLORIN_TRANSLATE_NOOP("CommandLine",
                                "backup, restore: say what would be made, replaced and left, "
                                "and write nothing, not even the registry.")};
    Option keep{{"keep"},
                "n",
                VELLORIN_TRANSLATE_NOOP(
                    "CommandLine",
                    "backup: make each back up a new set in a folder of its own below "
                    "--to, named by the local date and time (\"2027-01-02 023000\", then "
                    "\"2027-01-02 023000-2\" within the same second), and keep the <n> "
                    "newest whole sets.")};
    Option in{{"in"},
              "folder",
              VELLORIN_TRANSLATE_NOOP(
                  "CommandLine", "list: the folder whose backup sets are listed, newest first.")};
    Option againstIcq{
        {"against-icq"},
        {},
        VELLORIN_TRANSLATE_NOOP("CommandLine",
                                "verify: also say which files differ from the ICQ folder's and "
                                "which are newer there.")};

    // In the order the help prints them. The pointers lead into this object, so they hold only
    // while it lives.
    std::vector<const Option*> all() const {
        return {&help,    &version, &prefix,           &to,     &from, &icq, &items,
                &release, &yes,     &acceptIncomplete, &dryRun, &keep, &in,  &againstIcq};
    }

    // Built from all(), so an option missing there is not known to the reader either.
    OptionReader reader() const {
        std::vector<OptionForm> forms;
        for (const Option* option : all())
            forms.push_back({option->names, option->valueName});
        return OptionReader(std::move(forms));
    }
};

// The word that names the command, with its syntax in the usage line.
constexpr const char* kCommandWord = "command";
// Written out by hand, so it must be kept in step with the words commandNamed accepts.
constexpr const char* kCommandSyntax = "[backup|restore|verify|list]";

// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF, and a signed char is negative for the bytes of UTF-8 letters beyond ASCII.
std::string lowerCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trimmed(const std::string& text) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), space);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), space).base();
    // For a text of white space only, first is the end and last the beginning, so the test fails
    // and the result is empty instead of a reversed range.
    return first < last ? std::string(first, last) : std::string();
}

// Sets the item named `word`; false for a word that names none.
bool selectItem(const std::string& word, Selection& selection) {
    // Case and outer spaces do not matter: " Bookmarks" names bookmarks. The flags are only ever
    // set here, so a repeated word does no harm and a later word adds to the earlier ones.
    const std::string item = lowerCase(trimmed(word));
    if (item == "contacts")
        selection.contactLists = true;
    else if (item == "bookmarks")
        selection.bookmarks = true;
    else if (item == "uins")
        selection.uins = true;
    else if (item == "all")
        selection.contactLists = selection.bookmarks = selection.uins = true;
    else
        return false;
    return true;
}

// Takes the release with or without a leading "icq", in either case: "ICQ99b" becomes "icq99b",
// then "99b". Nothing when no known release is left.
std::optional<IcqRelease> releaseNamed(const std::string& word) {
    std::string release = lowerCase(trimmed(word));
    if (release.starts_with("icq"))
        release.erase(0, 3);
    if (release == "98a")
        return IcqRelease::Icq98a;
    if (release == "99a")
        return IcqRelease::Icq99a;
    if (release == "99b")
        return IcqRelease::Icq99b;
    return std::nullopt;
}

// Compared as written, unlike items and releases: "Backup" names no command.
std::optional<Command> commandNamed(const std::string& word) {
    if (word == "backup")
        return Command::Backup;
    if (word == "restore")
        return Command::Restore;
    if (word == "verify")
        return Command::Verify;
    if (word == "list")
        return Command::List;
    return std::nullopt;
}

// The empty first member marks the failure; a successful parse carries the line and an empty text
// instead.
ParsedCommandLine failure(std::string error) {
    return {std::nullopt, std::move(error)};
}

// The reverse of commandNamed, for the error texts.
std::string commandName(Command command) {
    switch (command) {
        case Command::Backup:
            return "backup";
        case Command::Restore:
            return "restore";
        case Command::Verify:
            return "verify";
        case Command::List:
            return "list";
        // These have no command word, so the result is empty.
        case Command::Window:
        case Command::Help:
        case Command::Version:
            break;
    }
    return {};
}

// A whole number in decimal, with an optional sign and white space around it; nothing when
// the text is none or does not fit an int.
std::optional<int> wholeNumber(const std::string& text) {
    const std::string number = trimmed(text);
    if (number.empty() || number.find_first_of(" \t\n\v\f\r") != std::string::npos)
        return std::nullopt;
    // Steps over one sign, so "+7" and "-3" go on, while a lone "-" is refused below for having no
    // digits.
    const std::size_t digits = number[0] == '+' || number[0] == '-' ? 1 : 0;
    if (digits == number.size() ||
        !std::all_of(number.begin() + std::ptrdiff_t(digits), number.end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // strtol sets errno on overflow but does not clear it on success, so an older ERANGE would
    // spoil a good number.
    errno = 0;
    // The digits are checked before this call because strtol stops at the first other character
    // and would read "7x" as 7.
    const long value = std::strtol(number.c_str(), nullptr, 10);
    // Where long is wider than int, 3000000000 raises no ERANGE, so the int limits are tested as
    // well.
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

// An option that only some commands take, with those commands.
struct CommandOption {
    // Points into the Options that misplacedOption was given, so an entry must not outlive it.
    const Option* option;
    std::vector<Command> commands;
};

// Why `option` is out of place: it belongs to `commands` only.
std::string belongsOnlyTo(const Option& option, const std::vector<Command>& commands) {
    if (commands.size() == 1)
        return withArguments(translate("CommandLine", "The option %1 belongs to the %2 command."),
                             {option.shownName(), commandName(commands.front())});
    // For --dry-run this builds "backup, restore".
    std::string names;
    for (const Command command : commands)
        names += (names.empty() ? "" : ", ") + commandName(command);
    return withArguments(translate("CommandLine", "The option %1 belongs to the commands %2."),
                         {option.shownName(), names});
}

// Checks that every option given belongs to `command`; the reason when one does not.
std::string misplacedOption(const OptionReader& reader, const Options& options, Command command) {
    using enum Command;
    // Options without a row (help, version and prefix) go with any command. Window stands in no
    // row, so each option listed here is refused when no command word is given. With several
    // misplaced options, the first in this order is the one reported.
    const CommandOption table[] = {
        {&options.to, {Backup}},
        {&options.from, {Restore, Verify}},
        {&options.in, {List}},
        {&options.yes, {Restore}},
        {&options.acceptIncomplete, {Restore}},
        {&options.dryRun, {Backup, Restore}},
        {&options.keep, {Backup}},
        {&options.againstIcq, {Verify}},
        {&options.icq, {Backup, Restore, Verify}},
        {&options.items, {Backup, Restore, Verify}},
        {&options.release, {Backup, Restore, Verify}},
    };
    for (const CommandOption& entry : table) {
        // An entry passes when its option was not given or when the command is among its commands.
        if (!reader.isSet(entry.option->names.back()) ||
            std::find(entry.commands.begin(), entry.commands.end(), command) !=
                entry.commands.end())
            continue;
        return belongsOnlyTo(*entry.option, entry.commands);
    }
    return {};
}

// The option that names the folder a command works on, and that the command cannot do without.
const Option& folderOption(const Options& options, Command command) {
    switch (command) {
        case Command::Backup:
            return options.to;
        case Command::List:
            return options.in;
        // Restore and verify, which both read an existing set; parseCommandLine does not let
        // Window, Help or Version get this far.
        default:
            return options.from;
    }
}

// The pieces of `list` between its commas, empty ones left out.
std::vector<std::string> commaSeparated(const std::string& list) {
    std::vector<std::string> words;
    for (std::size_t start = 0; start <= list.size();) {
        // With no further comma find returns npos, which min turns into the size; start then moves
        // past the size and the loop ends.
        const std::size_t end = std::min(list.find(',', start), list.size());
        // Two commas in a row, or one at either end, give end == start and add nothing:
        // "contacts,,uins" yields two words.
        if (end > start)
            words.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Reads --items and --release into `selection`; the reason when a word names nothing.
std::string readSelection(const OptionReader& reader, const Options& options,
                          Selection& selection) {
    // Each --items given is read, and their words add up. An unknown word stops the reading with
    // the earlier items already set, which does not matter because parseCommandLine then returns
    // no line at all.
    for (const std::string& list : reader.values(options.items.names.back()))
        for (const std::string& word : commaSeparated(list))
            if (!selectItem(word, selection))
                return withArguments(
                    translate("CommandLine",
                              "Unknown item '%1' in --items (contacts, bookmarks, uins, all)."),
                    {trimmed(word)});
    if (reader.isSet(options.release.names.back())) {
        const std::string release = reader.value(options.release.names.back());
        selection.release = releaseNamed(release);
        if (!selection.release)
            return withArguments(
                translate("CommandLine", "Unknown release '%1' in --release (98a, 99a, 99b)."),
                {release});
    }
    // Neither option is required here: without them the selection stays as it came in, and no
    // reason is returned.
    return {};
}

// --keep's number of sets, at least one; the reason when it is not one.
std::string readKeep(const OptionReader& reader, const Options& options, CommandLine& line) {
    if (!reader.isSet(options.keep.names.back()))
        return {};
    const std::string given = reader.value(options.keep.names.back());
    const std::optional<int> keep = wholeNumber(given);
    // wholeNumber accepts zero and negative numbers, so "0" and "-3" are refused here. The message
    // quotes the value as typed.
    if (!keep || *keep < 1)
        return withArguments(translate("CommandLine",
                                       "The option --keep needs a number of sets, 1 or more "
                                       "('%1' is none)."),
                             {given});
    line.keep = keep;
    return {};
}

// Reads the folder, the selection and the answers of a command that works on folders.
std::string readOperationOptions(const OptionReader& reader, const Options& options,
                                 CommandLine& line) {
    // line.command must be set before this call, since it decides which folder option is required.
    const Option& folder = folderOption(options, line.command);
    const auto isSet = [&reader](const Option& option) {
        return reader.isSet(option.names.back());
    };
    if (!isSet(folder))
        return withArguments(translate("CommandLine", "The %1 command needs %2 FOLDER."),
                             {commandName(line.command), folder.shownName()});
    // An option given with an empty value still counts as set, so the check above does not catch
    // it. The same holds for --icq, which may be left out but not given empty.
    for (const Option* given : {&folder, &options.icq})
        if (isSet(*given) && reader.value(given->names.back()).empty())
            return withArguments(
                translate("CommandLine", "The option %1 needs a folder, not an empty text."),
                {given->shownName()});
    line.folder = reader.value(folder.names.back());
    if (isSet(options.icq))
        line.icqFolder = reader.value(options.icq.names.back());
    if (std::string wrong = readSelection(reader, options, line.selection); !wrong.empty())
        return wrong;
    // For restore, verify and list this changes nothing, because misplacedOption has already
    // refused --keep there.
    if (std::string wrong = readKeep(reader, options, line); !wrong.empty())
        return wrong;
    // line.keep holds a value only after a valid --keep, so a bad number is reported before this
    // conflict.
    if (line.keep && isSet(options.dryRun))
        return translate("CommandLine", "The options --keep and --dry-run do not go together.");
    // These flags need no check against the command: one that belongs to another command has
    // already ended the parse, so it can only be false here.
    line.yes = isSet(options.yes);
    line.acceptIncomplete = isSet(options.acceptIncomplete);
    line.dryRun = isSet(options.dryRun);
    line.againstIcq = isSet(options.againstIcq);
    return {};
}

// The option's names as the help shows them: "-h, --help", "--prefix <dir>".
std::string helpNames(const Option& option) {
    // The length of a name decides its dashes: "y" becomes -y and "yes" becomes --yes.
    std::string names;
    for (const std::string& name : option.names)
        names += (names.empty() ? "" : ", ") + std::string(name.size() == 1 ? "-" : "--") + name;
    if (!option.valueName.empty())
        names += " <" + option.valueName + ">";
    return names;
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    const Options options;
    OptionReader reader = options.reader();
    // Split first, so that the reader is handed only the program's own arguments.
    SplitArguments split = splitToolkitOptions(arguments);
    if (!reader.read(split.program))
        return failure(reader.errorText());

    CommandLine line;
    // Stored before the early return, so the line for help or version carries the toolkit options
    // too.
    line.toolkitOptions = std::move(split.toolkit);
    // Help wins when both are given.
    if (reader.isSet("help"))
        line.command = Command::Help;
    else if (reader.isSet("version"))
        line.command = Command::Version;
    // Returning here skips the checks below, so --help still answers beside an unknown command
    // word or a misplaced option. Arguments that the reader itself refuses have failed before this
    // point.
    if (line.command != Command::Window)
        return {line, {}};

    // Without any word the command stays Window, and the options that belong to commands are then
    // refused as misplaced.
    const std::vector<std::string>& words = reader.positional();
    if (!words.empty()) {
        const std::optional<Command> command = commandNamed(words.front());
        if (!command)
            return failure(
                withArguments(translate("CommandLine", "Unknown command '%1'."), {words.front()}));
        line.command = *command;
    }
    // Only the command word is positional; in "backup photos old" the word reported is "photos".
    if (words.size() > 1)
        return failure(
            withArguments(translate("CommandLine", "Unexpected argument '%1'."), {words.at(1)}));
    // Comes before the folder check, so that "restore --to X" is told that --to belongs to backup,
    // not that --from is missing.
    if (const std::string misplaced = misplacedOption(reader, options, line.command);
        !misplaced.empty())
        return failure(misplaced);
    if (reader.isSet("prefix")) {
        const std::string prefix = reader.value("prefix");
        if (prefix.empty())
            return failure(translate("CommandLine", "The option --prefix needs a folder."));
        // A relative folder is completed from the current directory, and "." and ".." are resolved
        // as text: in /home/me, "a/../wine" becomes /home/me/wine. Symbolic links are not followed
        // by the normalising.
        line.prefix = std::filesystem::absolute(prefix).lexically_normal().string();
    }
    // The window has no required folder, so a line without a command is complete at this point.
    if (line.command != Command::Window)
        if (const std::string wrong = readOperationOptions(reader, options, line); !wrong.empty())
            return failure(wrong);
    return {line, {}};
}

std::string helpText() {
    const Options options;
    std::vector<HelpEntry> entries;
    for (const Option* option : options.all())
        entries.push_back({helpNames(*option), translate("CommandLine", option->description)});
    const HelpEntry command{
        kCommandWord,
        translate("CommandLine",
                  "backup or restore: the same backup or restore as the window's, without a "
                  "window; verify: a set read back against its checksums; list: the sets below "
                  "a folder.")};
    // Added only while the width is measured, then taken out again: the command word shares one
    // column width with the options but is printed under its own heading.
    entries.push_back(command);
    const std::size_t width = namesWidth(entries);
    entries.pop_back();

    // The frame's words are those of Qt's catalogue for the language.
    std::string text =
        withArguments(qtText("Usage: %1"),
                      {"vellorin " + qtText("[options]") + " " + kCommandSyntax}) +
        "\n" +
        translate("CommandLine",
                  "Backs up and restores the contact lists, bookmarks and UIN folders of ICQ "
                  "in its\nWine prefix. Without a command it opens its window.") +
        "\n\n" + qtText("Options:") + "\n";
    for (const HelpEntry& entry : entries)
        text += helpLines(entry, width);
    text += '\n';
    text += qtText("Arguments:");
    text += '\n';
    text += helpLines(command, width);
    // The commands, values and exit codes in this text are plain words that nothing ties to the
    // code, so a change to any of them has to be repeated here by hand.
    return text +
           translate(
               "CommandLine",
               "\nExamples:\n"
               "  vellorin backup --to 'D:\\Backups' --items contacts,bookmarks,uins --release "
               "99b\n"
               "  vellorin restore --from 'D:\\Backups\\Vellorin' --items all --release 99b --yes\n"
               "  vellorin backup --to 'D:\\Nightly' --items all --release 99b --keep 7\n"
               "  vellorin list --in 'D:\\Nightly'\n"
               "  vellorin verify --from 'D:\\Nightly\\2027-01-02 023000\\Vellorin'\n"
               "\nEvery message box of the operation is printed as one line on standard error;\n"
               "a control character in a name is printed escaped (\\n).\n"
               "\nExit status:\n"
               "  0  everything was copied and is on the disk (the window: it closed normally);\n"
               "     verify: the set is whole\n"
               "  1  the operation ran, but something was not copied; verify: the set is\n"
               "     damaged, incomplete or could not be verified\n"
               "     (the window: no display, or no usable Wine prefix)\n"
               "  2  the command line is wrong\n"
               "  3  the operation was refused: no usable prefix, a folder that is not there,\n"
               "     nothing selected, no release, no ICQ, no backup set, Wine running in the\n"
               "     prefix, the confirmation not given, a set that may be incomplete\n"
               "     without --accept-incomplete\n"
               "  130, 143  interrupted by Ctrl+C (SIGINT) or SIGTERM\n");
}

// The command words stand here a second time beside kCommandSyntax, so a new command has to be
// added to both.
std::string usageText() {
    return translate("CommandLine",
                     "Usage: vellorin [--prefix DIR] [backup|restore|verify|list] [options]\n"
                     "Try 'vellorin --help' for more.\n");
}

// The line with the version is not translated; only the line after it goes through translate.
std::string versionText() {
    return withArguments("Vellorin %1\n", {VELLORIN_VERSION}) +
           translate("CommandLine", "Tarnwick Software\n");
}

}  // namespace vellorin::cli
