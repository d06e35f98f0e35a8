#include "engine/backup_operation.h"

#include <chrono>
#include <cstdint>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/backup_set.h"
#include "engine/captions.h"
#include "engine/checksum_file.h"
#include "engine/closing_report.h"
#include "engine/file_names.h"
#include "engine/folder_holds.h"
#include "engine/icq_release.h"
#include "engine/incomplete_set_mark.h"
#include "engine/item_copy.h"
#include "engine/operation_messages.h"
#include "engine/registry_keys.h"
#include "platform/registry_change_group.h"
#include "platform/runtime_error.h"
#include "platform/translation.h"
#include "platform/windows_path.h"

namespace vellorin {

namespace {

// While the items started so far hold no more files than this, the next one starts beside them.
constexpr std::size_t kFilesCopiedSideBySide = 256;
// The room a medium keeps to spare for copies side by side, beyond twice what they hold.
constexpr std::uint64_t kRoomToSpare = std::uint64_t{64} << 20;

// Whether the medium that receives `setFolder` has room to spare for copying the items side by
// side. A folder whose copy fails for want of room gives its room back only once its copy ends:
// one after it that would have fit then must not be turned away meanwhile. Twice what the items
// hold (a file that replaces another waits beside it), and 64 MiB more.
bool roomToCopySideBySide(const OperationContext& context, const std::string& setFolder) {
    if (context.progress == nullptr)
        return false;
    const std::uint64_t bytes = context.progress->snapshot().bytesTotal;
    const std::optional<std::uint64_t> free = context.platform.files.freeBytes(setFolder);
    return free && *free >= kRoomToSpare && (*free - kRoomToSpare) / 2 >= bytes;
}

std::string copyingCaption(IcqItem item) {
    switch (item) {
        case IcqItem::ContactLists:
            return platform::translate("Backup", "Copying Contact List(s)...");
        case IcqItem::Bookmarks:
            return platform::translate("Backup", "Copying Bookmarks...");
        case IcqItem::Uins:
            break;
    }
    return platform::translate("Backup", "Copying UIN(s)...");
}

// Both remembered locations, before any check. The backup goes on whatever the registry says;
// the first failing call's status and sentence are kept for the box after the closing one.
void recordLocations(clsRegistryAgent& agent, const std::string& setFolder,
                     const std::string& saveFolder, OperationResult& result) {
    const std::pair<const char*, const std::string*> values[] = {{kBackupSetKey, &setFolder},
                                                                 {kSaveFolderKey, &saveFolder}};
    const auto keepFirstFailure = [&] {
        if (agent.Status() != 0 && result.locationStatus == 0) {
            result.locationStatus = agent.Status();
            result.locationError = agent.GetErrorText();
        }
    };
    for (const auto& [key, value] : values) {
        agent.setRegistryKey(key);
        agent.setSubKey(kPathValue);
        agent.CreateKey();
        keepFirstFailure();
        agent.setKeyValue(*value);
        agent.SetValue();
        keepFirstFailure();
    }
}

// Both locations in one change: system.reg is written once, when the group ends. A failure of
// that write is told as the failing call would have told it.
void rememberLocations(clsRegistryAgent& agent, platform::Registry& registry,
                       const std::string& setFolder, const std::string& saveFolder,
                       OperationResult& result) {
    platform::RegistryChangeGroup changes(registry);
    recordLocations(agent, setFolder, saveFolder, result);
    const platform::LONG written = changes.end();
    if (written != platform::ERROR_SUCCESS && result.locationStatus == platform::ERROR_SUCCESS) {
        result.locationStatus = written;
        result.locationError = clsRegistryAgent::errorTextFor(written);
    }
}

// Why the registry refused, for the statuses its own table has no sentence for.
std::string locationFailureReason(const OperationResult& result) {
    if (!result.locationError.empty())
        return result.locationError;
    switch (result.locationStatus) {
        case platform::ERROR_ACCESS_DENIED:
            return platform::translate("Backup",
                                       "This user may not change the registry of the Wine prefix.");
        case platform::ERROR_LOCK_VIOLATION:
            return platform::translate("Backup",
                                       "A Windows program still runs in this Wine prefix, and "
                                       "Wine holds its registry until it ends.");
        default:
            return platform::translate("Backup", "The registry could not be changed.");
    }
}

MessageBox locationNotRememberedBox(const OperationResult& result) {
    return {.text = platform::withArguments(
                platform::translate("Backup",
                                    "Vellorin could not remember where this back up was "
                                    "saved, so the next start will not find it by itself.\r"
                                    "Registry status %1: %2"),
                {std::to_string(result.locationStatus), locationFailureReason(result)}),
            .icon = MessageIcon::Information};
}

MessageBox nothingSelectedBox() {
    return {.text = platform::translate("Backup", "You haven't selected anything to back up!"),
            .icon = MessageIcon::Exclamation};
}

MessageBox savedBox(const Selection& selection, const std::string& setFolder) {
    return {
        .text = platform::withArguments(platform::translate("Backup", "%1\ris now saved in %2."),
                                        {backupSummary(selection), setFolder}),
        .icon = MessageIcon::Information};
}

// Before a backup while a Windows program runs in the prefix: the messenger may write its lists
// while they are copied. The window asks (Cancel by default); the command line goes on and says
// so. True when the backup goes on.
bool goesOnBesideRunningPrograms(const OperationContext& context) {
    const platform::ProgramActivity* programs = context.platform.programs;
    if (programs == nullptr || !programs->windowsProgramsRunning())
        return true;
    if (context.host.unattended()) {
        context.host.showNotice(platform::translate(
            "Backup",
            "ICQ or another Windows program is running in this Wine prefix and may change the "
            "contact lists while they are copied; a file that changes while it is copied is "
            "copied again."));
        return true;
    }
    const MessageBox question{
        .text = platform::translate(
            "Backup",
            "ICQ or another Windows program is running in this Wine prefix. It may change the "
            "contact lists while they are copied; a file that changes while it is copied is "
            "copied again.\r"
            "\r"
            "Click ''OK'' to back up anyway or click ''Cancel'' to abort the back up."),
        .icon = MessageIcon::Exclamation,
        .buttons = MessageButtons::OkCancel,
        .title = platform::translate("Backup", "ICQ is running"),
        .defaultButton = MessageAnswer::Cancel};
    return context.dialogs.showMessage(question) == MessageAnswer::Ok;
}

// How much of each list of what was left out an operation's result holds: where one item's
// copy began.
struct LeftOutCounts {
    std::size_t files, changed, notRead, notMade, missing, keptEarlier;

    static LeftOutCounts of(const OperationResult& result) {
        return {result.filesNotCopied.size(), result.filesChanged.size(),
                result.foldersNotRead.size(), result.foldersNotMade.size(),
                result.missingFolders.size(), result.foldersKeptEarlier.size()};
    }
};

// Adds to `notRefreshed` what the copy of `item` left as it was in the set, as paths below the
// set: the whole numbered folder when it kept its earlier files, or when the item's own folder
// was not there and the set holds files from an earlier backup; else each file not copied (or
// that kept changing) and each folder below left out since `before` in the result.
void notRefreshedIn(const platform::FileSystem& files, const std::string& setFolder,
                    const ItemFolders& item, const OperationResult& result,
                    const LeftOutCounts& before, std::vector<std::string>& notRefreshed) {
    const bool keptEarlier = result.foldersKeptEarlier.size() > before.keptEarlier;
    const bool missing = result.missingFolders.size() > before.missing;
    if (keptEarlier ||
        (missing && files.tallyPlainFiles(setFolder + "\\" + item.setFolder).files != 0)) {
        notRefreshed.emplace_back(item.setFolder);
        return;
    }
    const std::string shownAs = std::string(item.icqFolder) + "\\";
    const std::pair<const std::vector<std::string>*, std::size_t> lists[] = {
        {&result.filesNotCopied, before.files},
        {&result.filesChanged, before.changed},
        {&result.foldersNotRead, before.notRead},
        {&result.foldersNotMade, before.notMade}};
    for (const auto& [list, from] : lists)
        for (std::size_t i = from; i < list->size(); ++i)
            notRefreshed.push_back(std::string(item.setFolder) + "\\" +
                                   (*list)[i].substr(shownAs.size()));
}

// True when the folder `path` is not there; false for every other answer.
bool folderMissing(const platform::FileSystem& files, const std::string& path) {
    try {
        files.existingFolder(path);
        return false;
    } catch (const platform::RuntimeError& error) {
        return error.number() == platform::err::kPathNotFound;
    }
}

// The backup after its checks: the set with its unfinished mark, its numbered folders, the
// copies, the flush, the information file, and the mark removed. Returns normally only when
// everything copied is on the disk; what was not copied is in `result`.
void createAndFillSet(const OperationContext& context, const OperationInputs& inputs,
                      IcqRelease release, const std::string& setFolder, OperationResult& result) {
    OperationHost& host = context.host;
    FileMethods& methods = context.fileMethods;
    platform::FileSystem& files = context.platform.files;

    host.setActionCaption(platform::translate("Backup", "Creating information for you..."));
    std::string setPath = setFolder + "\\";
    const bool folderIsNew = folderMissing(files, setFolder);
    methods.CreateNewDirectory(setPath);
    requireSetFolder(files, setFolder);
    const FolderHolds holds = holdFolders(context, {inputs.icqFolder, setFolder});
    // A first backup into a folder it made, cut short, left nothing there but its own files, some
    // perhaps part-written under their names: they go, and this backup begins the folder anew.
    const bool leftByFirstBackup =
        !folderIsNew && holdsOnlyAnUnfinishedFirstBackup(files, setFolder);
    if (leftByFirstBackup)
        removeNumberedFolders(files, setFolder);
    const bool onlyOwnFiles = folderIsNew || leftByFirstBackup;
    // Where an earlier set is, the mark is on the medium before the first copy can change it.
    // Without one there is nothing to protect: until the information file is written after the
    // copies' flush, the folder is no set at all.
    const bool earlierSet = files.isPlainFile(setPath + kInformationFileName);
    // Read before the mark goes in: a set that carries it has checksums nobody may trust.
    ChecksumUpdate checksums(readSetChecksums(files, setFolder));
    markUnfinished(files, setFolder,
                   onlyOwnFiles ? UnfinishedBackup::IntoFolderItMade : UnfinishedBackup::Other);
    if (earlierSet)
        flushTarget(files, setFolder);

    const std::vector<ItemFolders> items = selectedItems(inputs.selection, release);
    host.setActionCaption(items.size() == 1 ? platform::translate("Backup", "Creating folder...")
                                            : platform::translate("Backup", "Creating folders..."));
    for (const ItemFolders& item : items) {
        std::string target = setFolder + "\\" + item.setFolder + "\\";
        methods.CreateNewDirectory(target);
    }
    const auto source = [&inputs](const ItemFolders& item) {
        return inputs.icqFolder + "\\" + item.icqFolder + "\\";
    };
    std::vector<std::string> sources;
    sources.reserve(items.size());
    for (const ItemFolders& item : items)
        sources.push_back(source(item));
    announceCopies(context, sources);
    const bool sideBySide = roomToCopySideBySide(context, setFolder);
    // Per item: what it copied, and what of it the set still holds from earlier backups.
    std::vector<ItemCopied> copies;
    std::vector<std::vector<std::string>> notRefreshed(items.size());
    copies.reserve(items.size());
    // Each copy is read back from the medium after its flush, and a folder's files replace the
    // earlier ones only together. The folders wait for one flush of them all: the new files have
    // their names already, the others wait beside the files they replace. A set folder that
    // holds only this backup's files is no set until its information file is written, so its
    // files may take their names as they are written.
    const auto itemCopy = [&](const ItemFolders& item) -> ItemCopy {
        return {.source = source(item),
                .target = setFolder + "\\" + item.setFolder + "\\",
                .shownAs = item.icqFolder,
                .whole = platform::WholeFolder{.readBack = true,
                                               .expected = {},
                                               .journal = nullptr,
                                               .flushedByOperation = true,
                                               .unusedUntilDone = onlyOwnFiles}};
    };
    // The items' files are copied side by side while they are few (a copy's start costs about
    // what its files do then) and the medium has room to spare; each item's outcome still comes
    // after the one before.
    std::vector<StartedItem> started(items.size());
    std::size_t nextToStart = 0;
    std::size_t filesStarted = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ItemFolders& item = items[i];
        host.setActionCaption(copyingCaption(item.item));
        for (; nextToStart < items.size() &&
               (nextToStart == i || (sideBySide && filesStarted <= kFilesCopiedSideBySide));
             ++nextToStart) {
            started[nextToStart] = startItem(context, itemCopy(items[nextToStart]));
            filesStarted += started[nextToStart].files();
        }
        const LeftOutCounts before = LeftOutCounts::of(result);
        copies.push_back(finishItem(context, itemCopy(item), started[i], result));
        started[i] = {};
        notRefreshedIn(files, setFolder, item, result, before, notRefreshed[i]);
    }
    // The closing message promises the backup is on the medium. The information file and the
    // mark's removal come only after the copies are there and read back, so that a set which
    // says it is whole always holds them; one more flush makes the two of them last.
    announceFlush(context);
    flushTarget(files, setFolder);
    // Every folder is read back at once, and then each goes in place whole or keeps its
    // earlier files.
    const std::vector<PlacedAfterFlush> placed = readBackPlaced(context, copies, result);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (placed[i].keptEarlier) {
            notRefreshed[i] = {items[i].setFolder};
        } else {
            for (const std::string& path : placed[i].notPlaced)
                notRefreshed[i].push_back(std::string(items[i].setFolder) + "\\" + path);
        }
        for (const auto& [path, digest] : copies[i].copied)
            checksums.copied(items[i].setFolder, path, digest);
        copies[i] = {};  // held once, in the checksums
    }
    writeInformationFile(files, setFolder);
    // Written after the information file, so that it is not the older of the two.
    writeChecksumFile(files, setFolder, checksums.takeEntries(files, setFolder));
    std::vector<std::string> copiedFolders;
    copiedFolders.reserve(items.size());
    for (const ItemFolders& item : items)
        copiedFolders.emplace_back(item.setFolder);
    std::vector<std::string> notRefreshedPaths;
    for (std::vector<std::string>& paths : notRefreshed)
        notRefreshedPaths.insert(notRefreshedPaths.end(), std::make_move_iterator(paths.begin()),
                                 std::make_move_iterator(paths.end()));
    recordIncompleteBackup(files, setFolder, copiedFolders, notRefreshedPaths,
                           markTime(std::chrono::system_clock::now()));
    markFinished(files, setFolder);
    flushTarget(files, setFolder);
}

// The checks, the set and the closing box, or the box of what stopped the backup. False when a
// check ended the backup before it began.
bool checkAndBackUp(const OperationContext& context, const OperationInputs& inputs,
                    const std::string& setFolder, OperationResult& result) {
    UserDialogs& dialogs = context.dialogs;
    try {
        const std::string icqProgram =
            platform::joinPath(inputs.icqFolder, kIcqProgramName, platform::kLettersCtoN);
        if (!context.fileMethods.FileExists(icqProgram)) {
            dialogs.showMessage(icqNotFoundBox());
            return false;
        }
        if (!anyItemSelected(inputs.selection)) {
            dialogs.showMessage(nothingSelectedBox());
            return false;
        }
        if (!inputs.selection.release) {
            dialogs.showMessage(releaseMissingBox());
            return false;
        }
        if (!goesOnBesideRunningPrograms(context))
            return false;
        result.outcome = OperationOutcome::Incomplete;  // until the end is reached
        createAndFillSet(context, inputs, *inputs.selection.release, setFolder, result);
        context.host.setActionCaption(backUpNowCaption());
        if (result.somethingLeftOut()) {
            dialogs.showMessage(
                backupIncompleteBox(backupSummary(inputs.selection), setFolder, result));
        } else {
            result.outcome = OperationOutcome::Completed;
            dialogs.showMessage(savedBox(inputs.selection, setFolder));
        }
    } catch (const FolderInUse& busy) {
        result.outcome = OperationOutcome::Refused;
        context.host.setActionCaption(backUpNowCaption());
        dialogs.showMessage(folderInUseBox(busy.folder()));
    } catch (const platform::RuntimeError& error) {
        result.stoppedBy = error.description();
        if (error.number() == platform::err::kBadFileName) {
            dialogs.showMessage(icqNotFoundBox());
            context.host.resetIcqSideToDriveC();
            context.host.setActionCaption(backUpNowCaption());
        } else {
            // A backup tool must not fail silently: the failure is named, and no success follows.
            context.host.setActionCaption(backUpNowCaption());
            dialogs.showMessage(failureBox(error));
        }
    } catch (const std::exception& failure) {
        result.stoppedBy = failureDescription(failure);
        context.host.setActionCaption(backUpNowCaption());
        dialogs.showMessage(failureBox(failure));
    }
    return true;
}

}  // namespace

OperationResult runBackup(const OperationContext& context,
                          std::unique_ptr<clsRegistryAgent>& keptAgent) {
    const OperationInputs inputs = OperationInputs::readFrom(context.host);
    const std::string setFolder = backupSetFolder(inputs.backupFolder);
    OperationResult result;

    // Remembering the locations runs beside the backup: system.reg and the set are files of their
    // own, and how the registry answered is told only after the closing box.
    keptAgent = std::make_unique<clsRegistryAgent>(context.platform.registry);
    OperationResult remembered;
    std::future<void> remembering = std::async(std::launch::async, [&] {
        rememberLocations(*keptAgent, context.platform.registry, setFolder,
                          inputs.rememberedSaveFolder, remembered);
    });
    const bool begun = checkAndBackUp(context, inputs, setFolder, result);
    remembering.get();
    result.locationStatus = remembered.locationStatus;
    result.locationError = std::move(remembered.locationError);
    if (begun && result.locationStatus != platform::ERROR_SUCCESS)
        context.dialogs.showMessage(locationNotRememberedBox(result));
    return result;
}

}  // namespace vellorin
