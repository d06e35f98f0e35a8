#include "cli/console_operation.h"

#include <QCoreApplication>
#include <optional>
#include <string>
#include <utility>

#include "cli/command_host.h"
#include "cli/exit_status.h"
#include "cli/progress_line.h"
#include "cli/terminal_dialogs.h"
#include "engine/file_names.h"
#include "engine/icq_folder_location.h"
#include "engine/operations.h"
#include "engine/queued_interface_thread.h"
#include "platform/runtime_error.h"

namespace vellorin::cli {

namespace {

Confirmation confirmationFor(const CommandLine& line, const Terminal& terminal) {
    if (line.yes)
        return Confirmation::Given;
    return terminal.inIsTerminal ? Confirmation::AskOnTerminal : Confirmation::Refused;
}

// A folder given on the command line as a Windows path: a Linux path (one that starts with "/")
// is named by the prefix's drive whose folder holds it, and both forms are told on standard
// error. Nothing, after one line there, when no drive holds it.
std::optional<std::string> windowsFormOf(const platform::FileSystem& files, const std::string& path,
                                         std::ostream& err) {
    if (!path.starts_with('/'))
        return path;
    const std::optional<std::string> windows = files.windowsPathOf(path);
    if (!windows) {
        err << "vellorin: " << path << ": "
            << QCoreApplication::translate("ConsoleOperation",
                                           "no drive of the Wine prefix leads to this folder.")
                   .toStdString()
            << std::endl;
        return std::nullopt;
    }
    err << "vellorin: "
        << QCoreApplication::translate("ConsoleOperation", "%1 is %2 on the Wine prefix's drives.")
               .arg(QString::fromStdString(path), QString::fromStdString(*windows))
               .toStdString()
        << std::endl;
    return windows;
}

// The folder list's form of a folder given on the command line, as a Windows or a Linux path;
// nothing, after one line on standard error, when the window could not show it (not there,
// drive not ready, bad name).
std::optional<std::string> givenFolder(const platform::FileSystem& files, const std::string& given,
                                       std::ostream& err) {
    const std::optional<std::string> path = windowsFormOf(files, given, err);
    if (!path)
        return std::nullopt;
    try {
        return files.existingFolder(*path);
    } catch (const platform::RuntimeError& error) {
        err << "vellorin: " << *path << ": " << error.description() << std::endl;
        return std::nullopt;
    }
}

// The ICQ folder as the window finds it when it opens, its boxes printed; "c:\" where the
// window's ICQ side stands when no registered folder is there.
std::string registeredIcqFolder(platform::Platform& platform, UserDialogs& dialogs) {
    const IcqFolderLocation location = locateIcqFolder(platform.registry, platform.files);
    for (const MessageBox& box : location.boxes)
        dialogs.showMessage(box);
    return location.found == IcqFolderFound::Folder ? location.folder : kDriveC;
}

}  // namespace

int runOperation(const CommandLine& line, platform::Platform& platform, Terminal terminal,
                 const std::atomic<bool>& stop) {
    ProgressLine progress(terminal.err, terminal.errIsTerminal);
    TerminalDialogs dialogs(terminal.err, terminal.in, confirmationFor(line, terminal), progress);

    const std::optional<std::string> backupFolder =
        givenFolder(platform.files, line.folder.value_or(std::string()), terminal.err);
    if (!backupFolder)
        return kRefused;
    std::optional<std::string> icqFolder;
    if (line.icqFolder)
        icqFolder = givenFolder(platform.files, *line.icqFolder, terminal.err);
    else
        icqFolder = registeredIcqFolder(platform, dialogs);
    if (!icqFolder)
        return kRefused;

    CommandHost host(*icqFolder, *backupFolder, line.selection, progress, stop);
    const Operations* running = nullptr;
    QueuedInterfaceThread mainThread([&] {
        if (running != nullptr)
            progress.setProgress(running->progress().snapshot());
    });
    Operations operations(platform, dialogs, host, mainThread);
    running = &operations;
    const OperationResult result = operations.actionClicked(
        line.command == Command::Restore ? OperationKind::Restore : OperationKind::Backup);
    progress.clear();
    if (result.outcome == OperationOutcome::Abandoned)
        terminal.err << "vellorin: "
                     << QCoreApplication::translate(
                            "ConsoleOperation",
                            "Interrupted: the operation stopped between two files, and every "
                            "file it copied is whole.")
                            .toStdString()
                     << std::endl;
    return exitStatusFor(result.outcome);
}

}  // namespace vellorin::cli
