#include "cli/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "cli/toolkit_options.h"

namespace vellorin::cli {

namespace {

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("CommandLine", "Show this help and exit.")};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Show the program's version and exit.")};
    QCommandLineOption prefix{
        QStringLiteral("prefix"),
        QCoreApplication::translate("CommandLine",
                                    "Work on the Wine prefix in <dir> (instead of $WINEPREFIX)."),
        QStringLiteral("dir")};
    QCommandLineOption to{
        QStringLiteral("to"),
        QCoreApplication::translate("CommandLine",
                                    "backup: the folder that receives the backup set \"Vellorin\", "
                                    "as a Windows path (D:\\Backups) or a Linux path "
                                    "(/media/me/STICK)."),
        QStringLiteral("folder")};
    QCommandLineOption from{QStringLiteral("from"),
                            QCoreApplication::translate(
                                "CommandLine",
                                "restore, verify: the backup set folder itself, as a Windows path "
                                "(D:\\Backups\\Vellorin) or a Linux path."),
                            QStringLiteral("folder")};
    QCommandLineOption icq{
        QStringLiteral("icq"),
        QCoreApplication::translate("CommandLine",
                                    "The ICQ folder, as a Windows path (C:\\Program Files\\ICQ) or "
                                    "a Linux path; without it, the folder ICQ registered."),
        QStringLiteral("folder")};
    QCommandLineOption items{
        QStringLiteral("items"),
        QCoreApplication::translate("CommandLine",
                                    "What to copy, separated by commas: contacts, bookmarks, uins, "
                                    "or all."),
        QStringLiteral("list")};
    QCommandLineOption release{
        QStringLiteral("release"),
        QCoreApplication::translate("CommandLine", "The ICQ release: 98a, 99a or 99b."),
        QStringLiteral("release")};
    QCommandLineOption yes{
        {QStringLiteral("y"), QStringLiteral("yes")},
        QCoreApplication::translate("CommandLine",
                                    "restore: answer OK to the confirmation instead of asking.")};
    QCommandLineOption acceptIncomplete{
        QStringLiteral("accept-incomplete"),
        QCoreApplication::translate("CommandLine",
                                    "restore: restore also from a set whose last back up did not "
                                    "finish or left files out (--yes does not answer that).")};
    QCommandLineOption dryRun{
        QStringLiteral("dry-run"),
        QCoreApplication::translate("CommandLine",
                                    "backup, restore: say what would be made, replaced and left, "
                                    "and write nothing, not even the registry.")};
    QCommandLineOption keep{
        QStringLiteral("keep"),
        QCoreApplication::translate(
            "CommandLine",
            "backup: make each back up a new set in a folder of its own below --to, named by the "
            "local date and time (\"2027-01-02 023000\", then \"2027-01-02 023000-2\" within "
            "the same second), and keep the <n> newest whole sets."),
        QStringLiteral("n")};
    QCommandLineOption in{
        QStringLiteral("in"),
        QCoreApplication::translate("CommandLine",
                                    "list: the folder whose backup sets are listed, newest first."),
        QStringLiteral("folder")};
    QCommandLineOption againstIcq{
        QStringLiteral("against-icq"),
        QCoreApplication::translate("CommandLine",
                                    "verify: also say which files differ from the ICQ folder's and "
                                    "which are newer there.")};

    QList<QCommandLineOption> all() const {
        return {help,    version, prefix,           to,     from, icq, items,
                release, yes,     acceptIncomplete, dryRun, keep, in,  againstIcq};
    }
};

void describe(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Backs up and restores the contact lists, bookmarks and UIN folders of ICQ in its\n"
        "Wine prefix. Without a command it opens its window."));
    parser.addOptions(options.all());
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QCoreApplication::translate(
            "CommandLine",
            "backup or restore: the same backup or restore as the window's, without a window; "
            "verify: a set read back against its checksums; list: the sets below a folder."),
        QStringLiteral("[backup|restore|verify|list]"));
}

// Sets the item named `word`; false for a word that names none.
bool selectItem(const QString& word, Selection& selection) {
    const QString item = word.trimmed().toLower();
    if (item == QLatin1String("contacts"))
        selection.contactLists = true;
    else if (item == QLatin1String("bookmarks"))
        selection.bookmarks = true;
    else if (item == QLatin1String("uins"))
        selection.uins = true;
    else if (item == QLatin1String("all"))
        selection.contactLists = selection.bookmarks = selection.uins = true;
    else
        return false;
    return true;
}

std::optional<IcqRelease> releaseNamed(const QString& word) {
    QString release = word.trimmed().toLower();
    if (release.startsWith(QLatin1String("icq")))
        release.remove(0, 3);
    if (release == QLatin1String("98a"))
        return IcqRelease::Icq98a;
    if (release == QLatin1String("99a"))
        return IcqRelease::Icq99a;
    if (release == QLatin1String("99b"))
        return IcqRelease::Icq99b;
    return std::nullopt;
}

std::optional<Command> commandNamed(const QString& word) {
    if (word == QLatin1String("backup"))
        return Command::Backup;
    if (word == QLatin1String("restore"))
        return Command::Restore;
    if (word == QLatin1String("verify"))
        return Command::Verify;
    if (word == QLatin1String("list"))
        return Command::List;
    return std::nullopt;
}

ParsedCommandLine failure(const QString& error) {
    return {std::nullopt, error};
}

QString commandName(Command command) {
    switch (command) {
        case Command::Backup:
            return QStringLiteral("backup");
        case Command::Restore:
            return QStringLiteral("restore");
        case Command::Verify:
            return QStringLiteral("verify");
        case Command::List:
            return QStringLiteral("list");
        case Command::Window:
        case Command::Help:
        case Command::Version:
            break;
    }
    return {};
}

QString optionName(const QCommandLineOption& option) {
    return QStringLiteral("--") + option.names().constLast();
}

// An option that only some commands take, with those commands.
struct CommandOption {
    const QCommandLineOption* option;
    std::vector<Command> commands;
};

// Why `option` is out of place: it belongs to `commands` only.
QString belongsOnlyTo(const QCommandLineOption& option, const std::vector<Command>& commands) {
    if (commands.size() == 1)
        return QCoreApplication::translate("CommandLine",
                                           "The option %1 belongs to the %2 command.")
            .arg(optionName(option), commandName(commands.front()));
    QStringList names;
    for (const Command command : commands)
        names << commandName(command);
    return QCoreApplication::translate("CommandLine", "The option %1 belongs to the commands %2.")
        .arg(optionName(option), names.join(QStringLiteral(", ")));
}

// Checks that every option given belongs to `command`; the reason when one does not.
QString misplacedOption(const QCommandLineParser& parser, const Options& options, Command command) {
    using enum Command;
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
        if (!parser.isSet(*entry.option) || std::find(entry.commands.begin(), entry.commands.end(),
                                                      command) != entry.commands.end())
            continue;
        return belongsOnlyTo(*entry.option, entry.commands);
    }
    return {};
}

const QCommandLineOption& folderOption(const Options& options, Command command) {
    switch (command) {
        case Command::Backup:
            return options.to;
        case Command::List:
            return options.in;
        default:
            return options.from;
    }
}

// Reads --items and --release into `selection`; the reason when a word names nothing.
QString readSelection(const QCommandLineParser& parser, const Options& options,
                      Selection& selection) {
    for (const QString& list : parser.values(options.items))
        for (const QString& word : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!selectItem(word, selection))
                return QCoreApplication::translate(
                           "CommandLine",
                           "Unknown item '%1' in --items (contacts, bookmarks, uins, all).")
                    .arg(word.trimmed());
    if (parser.isSet(options.release)) {
        selection.release = releaseNamed(parser.value(options.release));
        if (!selection.release)
            return QCoreApplication::translate("CommandLine",
                                               "Unknown release '%1' in --release (98a, 99a, 99b).")
                .arg(parser.value(options.release));
    }
    return {};
}

// --keep's number of sets, at least one; the reason when it is not one.
QString readKeep(const QCommandLineParser& parser, const Options& options, CommandLine& line) {
    if (!parser.isSet(options.keep))
        return {};
    bool number = false;
    const int keep = parser.value(options.keep).toInt(&number);
    if (!number || keep < 1)
        return QCoreApplication::translate("CommandLine",
                                           "The option --keep needs a number of sets, 1 or more "
                                           "('%1' is none).")
            .arg(parser.value(options.keep));
    line.keep = keep;
    return {};
}

// Reads the folder, the selection and the answers of a command that works on folders.
QString readOperationOptions(const QCommandLineParser& parser, const Options& options,
                             CommandLine& line) {
    const QCommandLineOption& folder = folderOption(options, line.command);
    if (!parser.isSet(folder))
        return QCoreApplication::translate("CommandLine", "The %1 command needs %2 FOLDER.")
            .arg(commandName(line.command), optionName(folder));
    for (const QCommandLineOption* given : {&folder, &options.icq})
        if (parser.isSet(*given) && parser.value(*given).isEmpty())
            return QCoreApplication::translate("CommandLine",
                                               "The option %1 needs a folder, not an empty text.")
                .arg(optionName(*given));
    line.folder = parser.value(folder).toStdString();
    if (parser.isSet(options.icq))
        line.icqFolder = parser.value(options.icq).toStdString();
    if (QString wrong = readSelection(parser, options, line.selection); !wrong.isEmpty())
        return wrong;
    if (QString wrong = readKeep(parser, options, line); !wrong.isEmpty())
        return wrong;
    if (line.keep && parser.isSet(options.dryRun))
        return QCoreApplication::translate("CommandLine",
                                           "The options --keep and --dry-run do not go together.");
    line.yes = parser.isSet(options.yes);
    line.acceptIncomplete = parser.isSet(options.acceptIncomplete);
    line.dryRun = parser.isSet(options.dryRun);
    line.againstIcq = parser.isSet(options.againstIcq);
    return {};
}

}  // namespace

ParsedCommandLine parseCommandLine(const QStringList& arguments) {
    Options options;
    QCommandLineParser parser;
    describe(parser, options);
    SplitArguments split = splitToolkitOptions(arguments);
    if (!parser.parse(split.program))
        return failure(parser.errorText());

    CommandLine line;
    line.toolkitOptions = std::move(split.toolkit);
    if (parser.isSet(options.help))
        line.command = Command::Help;
    else if (parser.isSet(options.version))
        line.command = Command::Version;
    if (line.command != Command::Window)
        return {line, {}};

    const QStringList words = parser.positionalArguments();
    if (!words.isEmpty()) {
        const std::optional<Command> command = commandNamed(words.first());
        if (!command)
            return failure(QCoreApplication::translate("CommandLine", "Unknown command '%1'.")
                               .arg(words.first()));
        line.command = *command;
    }
    if (words.size() > 1)
        return failure(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                           .arg(words.at(1)));
    if (const QString misplaced = misplacedOption(parser, options, line.command);
        !misplaced.isEmpty())
        return failure(misplaced);
    if (parser.isSet(options.prefix)) {
        const QString prefix = parser.value(options.prefix);
        if (prefix.isEmpty())
            return failure(
                QCoreApplication::translate("CommandLine", "The option --prefix needs a folder."));
        line.prefix = std::filesystem::absolute(prefix.toStdString()).lexically_normal().string();
    }
    if (line.command != Command::Window)
        if (const QString wrong = readOperationOptions(parser, options, line); !wrong.isEmpty())
            return failure(wrong);
    return {line, {}};
}

QString helpText() {
    Options options;
    QCommandLineParser parser;
    describe(parser, options);
    // The usage line names the program as the user calls it, not the path it was started by, in
    // whatever words Qt's catalogue for the language gives that line.
    QString text = parser.helpText();
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    const qsizetype afterName = text.left(lineEnd).indexOf(QLatin1String(" ["));
    const qsizetype name = text.left(afterName).indexOf(QLatin1String(": ")) + 2;
    if (afterName > 0 && name > 1)
        text.replace(name, afterName - name, QStringLiteral("vellorin"));
    return text +
           QCoreApplication::translate(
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

QString usageText() {
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: vellorin [--prefix DIR] [backup|restore|verify|list] [options]\n"
        "Try 'vellorin --help' for more.\n");
}

QString versionText() {
    return QStringLiteral("Vellorin %1\n").arg(QCoreApplication::applicationVersion()) +
           QCoreApplication::translate("CommandLine", "Tarnwick Software\n");
}

}  // namespace vellorin::cli
