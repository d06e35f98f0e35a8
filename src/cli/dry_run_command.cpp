/*
 * Shows what a backup or restore would do without copying anything. It first repeats the
 * operation's checks, then pairs the files of each selected item in the ICQ folder and the set,
 * derives an action from which side holds the file, and prints one line per pair while counting.
 * The list goes to standard output and the totals to standard error, so the list can be redirected
 * by itself.
 */
#include "cli/dry_run_command.h"

#include <string>
#include <vector>

#include "cli/box_line.h"
#include "cli/exit_status.h"
#include "engine/backup_set.h"
#include "engine/file_names.h"
#include "engine/folder_pairing.h"
#include "engine/icq_release.h"
#include "engine/operation_messages.h"
#include "platform/translation.h"
#include "platform/windows_path.h"

namespace vellorin::cli {

namespace {

enum class Action { Make, Replace, Leave };

// Each pair adds one to exactly one of made, replaced and left, so these three sum to the number
// of lines printed. newerInIcq overlaps them and must not be added to that sum.
struct Tally {
    int made = 0;
    int replaced = 0;
    int left = 0;
    int newerInIcq = 0;
};

// The action on one pair: the copy goes from the ICQ folder to the set (a backup) or back.
Action actionFor(const FilePair& pair, bool restore) {
    // Source and target swap with the direction, so one rule serves both. A file found just in the
    // ICQ folder is made by a backup but left by a restore, because the set has nothing to copy
    // over it.
    const bool inSource = restore ? pair.inSet : pair.inIcq;
    const bool inTarget = restore ? pair.inIcq : pair.inSet;
    if (inSource)
        return inTarget ? Action::Replace : Action::Make;
    return Action::Leave;
}

std::string actionWord(Action action) {
    switch (action) {
        case Action::Make:
            return platform::translate("DryRun", "make");
        case Action::Replace:
            return platform::translate("DryRun", "replace");
        case Action::Leave:
            break;
    }
    // Leave shares this return with the end of the function, so a value is returned on every path.
    return platform::translate("DryRun", "leave");
}

// The operation's checks, in its order; false after the box of the first that fails.
bool checksPass(const CommandLine& line, const platform::FileSystem& files, UserDialogs& dialogs,
                const std::string& icqFolder, const std::string& backupFolder, std::ostream& err) {
    const bool restore = line.command == Command::Restore;
    if (!files.fileExists(platform::joinPath(icqFolder, kIcqProgramName, platform::kLettersCtoN))) {
        dialogs.showMessage(icqNotFoundBox());
        return false;
    }
    // Prints the reason and returns false, so a failed check can report and leave in one
    // statement.
    const auto refuse = [&err](const std::string& why) {
        err << "vellorin: " << why << std::endl;
        return false;
    };
    if (restore && !files.fileExists(platform::joinPath(backupFolder, kInformationFileName,
                                                        platform::kLettersCtoN)))
        return refuse(platform::withArguments(
            platform::translate(
                "DryRun", "Would not restore: %1 is no back up set (it holds no Vellorin.txt)."),
            {escapedForLine(backupFolder)}));
    if (!anyItemSelected(line.selection))
        return refuse(
            platform::translate("DryRun", "Would not start: nothing is selected (--items)."));
    // dryRun dereferences the release without testing it again, so this check has to stay ahead of
    // that loop.
    if (!line.selection.release) {
        dialogs.showMessage(releaseMissingBox());
        return false;
    }
    return true;
}

void tell(std::ostream& out, const ItemFolders& item, const FilePair& pair, Action action,
          bool restore, Tally& tally) {
    // The path is shown as it lies below the ICQ folder in both directions, so a backup's list and
    // a restore's can be compared line by line.
    std::string line =
        actionWord(action) + "  " + escapedForLine(std::string(item.icqFolder) + "\\" + pair.path);
    // A file missing from the set has nothing to be newer than, so it is not counted. In a
    // restore, the marked files are those whose newer content the set's older copy would replace.
    if (pair.newerInIcq() && pair.inSet) {
        ++tally.newerInIcq;
        line += "  " + (restore ? platform::translate("DryRun",
                                                      "(newer in the ICQ folder than in the set)")
                                : platform::translate("DryRun", "(newer in the ICQ folder)"));
    }
    // The conditional below yields the chosen counter itself, not a copy, so the increment lands
    // in the tally.
    out << line << '\n';
    (action == Action::Make      ? tally.made
     : action == Action::Replace ? tally.replaced
                                 : tally.left)++;
}

}  // namespace

int dryRun(const CommandLine& line, platform::Platform& platform, UserDialogs& dialogs,
           const std::string& icqFolder, const std::string& backupFolder, Terminal terminal) {
    const platform::FileSystem& files = platform.files;
    if (!checksPass(line, files, dialogs, icqFolder, backupFolder, terminal.err))
        return kRefused;
    const bool restore = line.command == Command::Restore;
    // A restore is given the set itself, while a backup is given the save folder, from which the
    // set's folder is derived.
    const std::string set = restore ? backupFolder : backupSetFolder(backupFolder);
    Tally tally;
    for (const ItemFolders& item : selectedItems(line.selection, *line.selection.release)) {
        const std::string icqData = icqFolder + "\\" + item.icqFolder;
        for (const FilePair& pair : pairFiles(files, icqData, set + "\\" + item.setFolder))
            tell(terminal.out, item, pair, actionFor(pair, restore), restore, tally);
    }
    // Flushed before the summary, so that on a shared terminal the list comes out ahead of the
    // totals.
    terminal.out << std::flush;
    // The values are listed in the order of their numbers, not of their places in the sentence:
    // %4, the target folder, is read first but passed fourth.
    terminal.err << "vellorin: "
                 << platform::withArguments(
                        platform::translate(
                            "DryRun",
                            "Dry run, nothing was written. Files to make in %4: %1, to replace: "
                            "%2, to leave as they are: %3; newer in the ICQ folder than in the "
                            "set: %5."),
                        {std::to_string(tally.made), std::to_string(tally.replaced),
                         std::to_string(tally.left), escapedForLine(restore ? icqFolder : set),
                         std::to_string(tally.newerInIcq)})
                 << std::endl;
    // Completed even when no file would be copied; the status says that the checks passed, not
    // that there is work to do.
    return kCompleted;
}

}  // namespace vellorin::cli
