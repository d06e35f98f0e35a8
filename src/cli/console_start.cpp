#include "cli/console_start.h"

#include <QCoreApplication>
#include <filesystem>
#include <iostream>

#include "cli/exit_status.h"
#include "cli/program_translations.h"

namespace vellorin::cli {

namespace {

bool isPrefix(const std::filesystem::path& folder) {
    std::error_code ignored;
    return std::filesystem::is_directory(folder / "dosdevices", ignored);
}

}  // namespace

ConsoleStart startOnConsole(int argc, char** argv, const OperationCommand& runOperation) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vellorin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELLORIN_VERSION));
    installProgramTranslations(application);

    const ParsedCommandLine parsed = parseCommandLine(QCoreApplication::arguments());
    if (!parsed.commandLine) {
        std::cerr << "vellorin: " << parsed.error.toStdString() << '\n'
                  << usageText().toStdString() << std::flush;
        return {kWrongUsage, {}};
    }
    const CommandLine& line = *parsed.commandLine;
    if (line.prefix && !isPrefix(*line.prefix)) {
        std::cerr << "vellorin: "
                  << QCoreApplication::translate(
                         "CommandLine",
                         "The Wine prefix \"%1\" given with --prefix does not exist or has no "
                         "drives (no dosdevices folder).")
                         .arg(QString::fromStdString(*line.prefix))
                         .toStdString()
                  << '\n'
                  << usageText().toStdString() << std::flush;
        return {kWrongUsage, {}};
    }
    switch (line.command) {
        case Command::Help:
            std::cout << helpText().toStdString() << std::flush;
            return {kCompleted, line};
        case Command::Version:
            std::cout << versionText().toStdString() << std::flush;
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
