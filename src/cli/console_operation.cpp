/*
 * Turns a parsed command line into one run and its exit status. List and verify go straight to
 * their own commands; a backup or restore finds its two folders, settles a restore left
 * unfinished, makes a dated folder when --keep asks for one, and hands the copy to the engine. The
 * engine's result and the stop signal, read again after the copy, then decide which lines are
 * printed, what becomes of the dated folder and which status is returned. A dry run has to leave
 * before the first of these steps that writes.
 */
#include "cli/console_operation.h"

#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include "cli/box_line.h"
#include "cli/command_host.h"
#include "cli/dry_run_command.h"
#include "cli/exit_status.h"
#include "cli/given_folder.h"
#include "cli/progress_line.h"
#include "cli/set_list_command.h"
#include "cli/terminal_dialogs.h"
#include "cli/verify_command.h"
#include "engine/file_names.h"
#include "engine/generation_names.h"
#include "engine/generation_pruning.h"
#include "engine/icq_folder_location.h"
#include "engine/operations.h"
#include "engine/pending_restore.h"
#include "engine/queued_interface_thread.h"
#include "platform/runtime_error.h"
#include "platform/translation.h"

namespace vellorin::cli {

namespace {

// The answers --yes and --accept-incomplete give in advance. A question may be put to the user
// just when standard input is a terminal, so a run from a script does not wait for a reply.
GivenAnswers answersFor(const CommandLine& line, const Terminal& terminal) {
    return {.confirmation = line.yes,
            .incompleteSet = line.acceptIncomplete,
            .mayAsk = terminal.inIsTerminal};
}

void sayLine(std::ostream& err, const std::string& text) {
    err << "vellorin: " << text << std::endl;
}

// The ICQ folder as the window finds it when it opens, its boxes printed; "c:\" where the
// window's ICQ side stands when no registered folder is there.
std::string registeredIcqFolder(platform::Platform& platform, UserDialogs& dialogs) {
    const IcqFolderLocation location = locateIcqFolder(platform.registry, platform.files);
    for (const MessageBox& box : location.boxes)
        dialogs.showMessage(box);
    return location.found == IcqFolderFound::Folder ? location.folder : kDriveC;
}

// localtime_r fills the caller's own struct, so a time conversion on another thread cannot change
// the result.
std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// The folder of this run's generation in `folder`; nothing, after one line, when it cannot be
// made.
std::optional<std::string> newGeneration(platform::FileSystem& files, const std::string& folder,
                                         std::ostream& err) {
    try {
        return createGenerationFolder(files, folder, localNow());
    } catch (const platform::RuntimeError& error) {
        err << "vellorin: " << escapedForLine(folder) << ": " << error.description() << std::endl;
        return std::nullopt;
    }
}

// After a complete backup into a generation: the sets beyond the newest `keep` go, each named.
void keepNewest(platform::FileSystem& files, const std::string& folder, int keep,
                const std::string& generation, std::ostream& err) {
    // A set that cannot be removed is reported and nothing more: the backup itself succeeded, so
    // its exit status stays as it was.
    const Pruning pruning = pruneGenerations(files, folder, keep, generation);
    for (const std::string& removed : pruning.removed)
        sayLine(err,
                platform::withArguments(
                    platform::translate("ConsoleOperation", "Removed the older back up set in %1."),
                    {escapedForLine(removed)}));
    for (const PruningFailure& failure : pruning.failed)
        sayLine(err, platform::withArguments(
                         platform::translate("ConsoleOperation",
                                             "Could not remove the older back up set in %1: "
                                             "%2"),
                         {escapedForLine(failure.holder), failure.description}));
}

// A stop that came after the last copy: the flush was waited for, and the closing box tells.
int flushWaitedFor(const OperationResult& result, std::ostream& err) {
    // The status is the operation's own, not 128 + the signal, because by this point the copying
    // had run to its end.
    sayLine(err, platform::translate(
                     "ConsoleOperation",
                     "Interrupted while the copies were being written to the disk: that was "
                     "waited for, and the message above says what the back up or restore holds."));
    return exitStatusFor(result.outcome);
}

// What a stop by `signal` did to the operation, said in one line; the exit status. `begun` is
// whether the operation had begun its work.
int interruptedStatus(const OperationResult& result, bool begun, int signal, std::ostream& err) {
    // An abandoned operation that had begun may have left whole files behind, so it must not reach
    // the closing line, which says nothing was done. One that had not begun, or was refused, does
    // reach it. Both ways return the signal's status, for example 130 for SIGINT (128 + 2).
    switch (result.outcome) {
        case OperationOutcome::Abandoned:
            if (!begun)
                break;
            sayLine(err, platform::translate(
                             "ConsoleOperation",
                             "Interrupted: the operation stopped between two files, and every "
                             "file it copied is whole."));
            return exitStatusForSignal(signal);
        case OperationOutcome::Refused:
            break;
        case OperationOutcome::Completed:
        case OperationOutcome::Incomplete:
            return flushWaitedFor(result, err);
    }
    sayLine(err, platform::translate("ConsoleOperation", "Interrupted: nothing was done."));
    return exitStatusForSignal(signal);
}

// The backup or the restore of `line` with its folders found.
int copyWithEngine(const CommandLine& line, platform::Platform& platform, Terminal terminal,
                   const std::atomic<int>& stopSignal) {
    // One progress line is shared by both dialog objects and the host below, so it is declared
    // before them and outlives them.
    ProgressLine progress(terminal.err, terminal.errIsTerminal);
    TerminalDialogs dialogs(terminal.err, terminal.in, answersFor(line, terminal), progress);

    // A command line without a folder is passed on as an empty path, and no result from
    // givenFolder ends the run as refused.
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
    // Leaves before the pending restore is resolved and before a dated folder is made, since both
    // change the disk and a dry run promises to write nothing.
    if (line.dryRun)
        return dryRun(line, platform, dialogs, *icqFolder, *backupFolder, terminal);
    // A restore cut short between two renames is finished or undone before anything else; no
    // option answers that, so without a terminal its default (the earlier files back) holds.
    TerminalDialogs startDialogs(terminal.err, terminal.in,
                                 {.mayAsk = terminal.inIsTerminal, .takeDefault = true}, progress);
    resolvePendingRestore(platform.files, startDialogs, *icqFolder);
    std::optional<std::string> generation;
    // Made after the folders are known and before the host, which needs its final target when it
    // is constructed. From here on, each way out has to consider the new folder.
    if (line.keep) {
        generation = newGeneration(platform.files, *backupFolder, terminal.err);
        if (!generation)
            return kRefused;
    }

    CommandHost host(*icqFolder, generation.value_or(*backupFolder), line.selection, progress,
                     stopSignal);
    // The host was given the dated folder as its target, so it is told separately of the folder
    // the user named, the one that holds the dated sets.
    if (generation)
        host.rememberSaveFolder(*backupFolder);
    // Operations needs the interface thread in its constructor, while that thread's callback needs
    // Operations for its progress. The pointer breaks the circle: it stays null until Operations
    // exists, and a callback before then draws nothing.
    const Operations* running = nullptr;
    QueuedInterfaceThread mainThread([&] {
        if (running != nullptr)
            progress.setProgress(running->progress().snapshot());
    });
    Operations operations(platform, dialogs, host, mainThread);
    running = &operations;
    host.watchProgress(&operations.progress());
    const OperationResult result = operations.actionClicked(
        line.command == Command::Restore ? OperationKind::Restore : OperationKind::Backup);
    // Clears the progress line first, so that the messages below do not run into it.
    progress.clear();
    // Said just for a restore that ran to its end; after a refusal or a stop, the sentence about
    // restored files would mislead.
    if (result.setNotVerified && (result.outcome == OperationOutcome::Completed ||
                                  result.outcome == OperationOutcome::Incomplete))
        sayLine(terminal.err,
                platform::withArguments(
                    platform::translate("ConsoleOperation",
                                        "%1 could not be verified: it has no current checksum "
                                        "file, so the restored files were not checked "
                                        "against one."),
                    {escapedForLine(*backupFolder)}));
    // A refused run would otherwise leave an empty dated folder that looks like a set. Failing to
    // remove it is ignored, as the refusal is what the status must tell. An abandoned run keeps
    // its folder, which may hold copied files.
    if (generation && result.outcome == OperationOutcome::Refused) {
        try {
            platform.files.removeFolder(*generation);  // nothing went into it
        } catch (const platform::RuntimeError&) {
        }
    }
    // Older sets go just after a complete, uninterrupted backup, so a partial set never pushes out
    // a whole one. With --keep 3 and four sets including the new one, the oldest is removed.
    if (generation && result.outcome == OperationOutcome::Completed && stopSignal.load() == 0)
        keepNewest(platform.files, *backupFolder, *line.keep, *generation, terminal.err);
    // The signal is read once into a local, so the test and the status use the same value. This
    // comes after the clean-up above, which a stop must not skip.
    if (const int signal = stopSignal.load(); signal != 0)
        return interruptedStatus(result, host.begun(), signal, terminal.err);
    return exitStatusFor(result.outcome);
}

}  // namespace

int runOperation(const CommandLine& line, platform::Platform& platform, Terminal terminal,
                 const std::atomic<int>& stopSignal) {
    switch (line.command) {
        case Command::List:
            return listSets(line, platform.files, terminal);
        case Command::Verify:
            return verifySetCommand(line, platform, terminal);
        case Command::Backup:
        case Command::Restore:
            return copyWithEngine(line, platform, terminal, stopSignal);
        // Window, Help and Version are not operations; startOnConsole deals with them before it
        // would call here.
        default:
            break;
    }
    return kWrongUsage;
}

}  // namespace vellorin::cli
