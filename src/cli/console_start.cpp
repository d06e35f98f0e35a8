#include "cli/console_start.h"

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/console_translations.h"
#include "cli/exit_status.h"
#include "platform/translation.h"

namespace vellorin::cli {

namespace {

bool isPrefix(const std::filesystem::path& folder) {
    // The overload with an error code makes an unreadable path count as no prefix instead of
    // throwing.
    std::error_code ignored;
    return std::filesystem::is_directory(folder / "dosdevices", ignored);
}

}  // namespace

ConsoleStart startOnConsole(int argc, char** argv, const OperationCommand& runOperation) {
    // The C library follows the user's locale where the command line shows it, as it always
    // did: the progress line's decimal point is the language's ("1,5 MiB" in German), and the
    // system's own words for an error are in the language and its characters. The other parts
    // of the locale change nothing the command line says, and reading them took half of the
    // 0.15 ms the whole locale takes.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_NUMERIC, "");
    std::setlocale(LC_MESSAGES, "");
    installConsoleTranslations();

    const ParsedCommandLine parsed =
        parseCommandLine(std::vector<std::string>(argv, argv + std::max(argc, 0)));
    if (!parsed.commandLine) {
        std::cerr << "vellorin: " << parsed.error << '\n' << usageText() << std::flush;
        return {kWrongUsage, {}};
    }
    const CommandLine& line = *parsed.commandLine;
    if (line.prefix && !isPrefix(*line.prefix)) {
        std::cerr << "vellorin: "
                  << platform::withArguments(
                         platform::translate(
                             "CommandLine",
                             "The Wine prefix \"%1\" given with --prefix does not exist or has no "
                             "drives (no dosdevices folder)."),
                         {*line.prefix})
                  << '\n'
                  << usageText() << std::flush;
        return {kWrongUsage, {}};
    }
    switch (line.command) {
        case Command::Help:
            std::cout << helpText() << std::flush;
            return {kCompleted, line};
        case Command::Version:
            std::cout << versionText() << std::flush;
            return {kCompleted, line};
        case Command::Backup:
        case Command::Restore:
        case Command::Verify:
        case Command::List:
            return {runOperation(line), line};
        case Command::Window:
            break;
    }
    return {std::nullopt, line};
}

}  // namespace vellorin::cli
