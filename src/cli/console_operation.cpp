#include "cli/console_operation.h"

#include <QCoreApplication>
#include <optional>
#include <string>
#include <utility>

#include "cli/command_host.h"
#include "cli/counting_file_system.h"
#include "cli/exit_status.h"
#include "cli/icq_folder_discovery.h"
#include "cli/progress_line.h"
#include "cli/terminal_dialogs.h"
#include "engine/captions.h"
#include "engine/operations.h"
#include "platform/runtime_error.h"

namespace vellorin::cli {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("vellorin::cli::ConsoleOperation", text);
}

Confirmation confirmationFor(const CommandLine& line, const Terminal& terminal) {
    if (line.yes)
        return Confirmation::Given;
    return terminal.inIsTerminal ? Confirmation::AskOnTerminal : Confirmation::Refused;
}

// The folder list's form of a folder given on the command line; nothing, after one line on
// standard error, when the window could not show it (not there, drive not ready, bad name).
std::optional<std::string> givenFolder(const platform::FileSystem& files, const std::string& path,
                                       std::ostream& err) {
    try {
        return files.existingFolder(path);
    } catch (const platform::RuntimeError& error) {
        err << "vellorin: " << path << ": " << error.description() << std::endl;
        return std::nullopt;
    }
}

}  // namespace

int runOperation(const CommandLine& line, platform::Platform& platform,
                 std::function<std::uint64_t(std::string_view)> fileSize, Terminal terminal,
                 const std::atomic<bool>& stop) {
    const bool restore = line.command == Command::Restore;
    ProgressLine progress(terminal.err, terminal.errIsTerminal);
    TerminalDialogs dialogs(terminal.err, terminal.in, confirmationFor(line, terminal), progress);
    CountingFileSystem counting(platform.files, std::move(fileSize));
    platform::Platform counted{counting, platform.registry, platform.user, platform.shell,
                               platform.programs};

    const std::optional<std::string> backupFolder =
        givenFolder(platform.files, line.folder.value_or(std::string()), terminal.err);
    if (!backupFolder)
        return kRefused;
    std::optional<std::string> icqFolder;
    if (line.icqFolder)
        icqFolder = givenFolder(platform.files, *line.icqFolder, terminal.err);
    else
        icqFolder = locateIcqFolder(platform.registry, platform.files, dialogs);
    if (!icqFolder)
        return kRefused;

    CommandHost host(*icqFolder, *backupFolder, line.selection, progress, stop);
    Operations operations(counted, dialogs, host);
    dialogs.setPendingEventsHandler(
        [&] { progress.setCounts(counting.filesCopied(), counting.bytesCopied()); });
    const OperationResult result =
        operations.actionClicked(restore ? kRestoreNowCaption : kBackUpNowCaption);
    progress.clear();
    if (result.outcome == OperationOutcome::Abandoned)
        terminal.err << "vellorin: "
                     << tr("Interrupted between two files: %1 copied.")
                            .arg(QString::fromStdString(ProgressLine::countsText(
                                counting.filesCopied(), counting.bytesCopied())))
                            .toStdString()
                     << std::endl;
    return exitStatusFor(result.outcome);
}

}  // namespace vellorin::cli
