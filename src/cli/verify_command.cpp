/*
 * Checks a backup set and prints its findings line by line. verifySetCommand first settles the set
 * folder and, for a comparison, the ICQ folder, so a refusal comes before any finding. One list of
 * numbered folders, drawn from the selection, then drives all that follows: the checksum check,
 * the search for older files and the optional comparison with ICQ. The first two decide the exit
 * status, while the comparison only informs. Findings go to terminal.out; refusals and the closing
 * verdict go to terminal.err.
 */
#include "cli/verify_command.h"

#include <optional>
#include <string>
#include <vector>

#include "cli/box_line.h"
#include "cli/exit_status.h"
#include "cli/given_folder.h"
#include "cli/progress_line.h"
#include "cli/terminal_dialogs.h"
#include "engine/file_names.h"
#include "engine/folder_pairing.h"
#include "engine/icq_folder_location.h"
#include "engine/icq_release.h"
#include "engine/incomplete_set_mark.h"
#include "engine/set_verification.h"
#include "platform/runtime_error.h"
#include "platform/translation.h"

namespace vellorin::cli {

namespace {

using platform::translate;
using platform::withArguments;

std::string shown(const std::string& path) {
    return escapedForLine(path);
}

// Ends the line without flushing, so verifySetCommand has to flush terminal.out itself before its
// verdict.
void say(std::ostream& stream, const std::string& text) {
    stream << text << '\n';
}

// Both pointers refer to string literals, so copies stay valid after checkedFolders returns and
// nothing has to be freed.
struct CheckedFolder {
    const char* number;     // in the set
    const char* icqFolder;  // in the ICQ installation
};

// The numbered folders the selection names: every one when it names no item, and each
// release's contact lists when it names none.
std::vector<CheckedFolder> checkedFolders(const Selection& selection) {
    // Contact lists are the one item whose folder depends on the release. With no item and no
    // release selected the result is 1, 4, 5, 2, 3; with only contact lists and a release whose
    // set folder is "4", it is just 4 with NewDB.
    const CheckedFolder contacts[] = {{"1", "Db"}, {"4", "NewDB"}, {"5", "Db99b"}};
    const bool all = !anyItemSelected(selection);
    std::vector<CheckedFolder> folders;
    if (all || selection.contactLists)
        for (const CheckedFolder& folder : contacts)
            if (!selection.release ||
                itemFolders(IcqItem::ContactLists, *selection.release).setFolder ==
                    std::string(folder.number))
                folders.push_back(folder);
    if (all || selection.bookmarks)
        folders.push_back({"2", "Bookmark"});
    if (all || selection.uins)
        folders.push_back({"3", "Uin"});
    return folders;
}

// The findings against the checksum file, one per line; true when the set is whole there.
bool tellChecksums(const platform::FileSystem& files, const std::string& set,
                   const std::vector<std::string>& numbers, Terminal terminal) {
    const SetVerification found = verifySet(files, set, numbers);
    // Without a current checksum file there is nothing to compare against, so the lists below are
    // not printed. Every unverified state other than Outdated is told as a missing checksum file.
    if (!found.verified()) {
        say(terminal.err,
            "vellorin: " +
                withArguments(found.state == ChecksumState::Outdated
                                  ? translate("Verify",
                                              "%1 could not be verified: it was backed up into "
                                              "after its checksum file was written (by another "
                                              "installation).")
                                  : translate("Verify",
                                              "%1 could not be verified: it has no checksum file "
                                              "(it was made by an older version)."),
                              {shown(set)}));
        return false;
    }
    for (const std::string& path : found.damaged)
        say(terminal.out, withArguments(translate("Verify", "damaged  %1"), {shown(path)}));
    for (const std::string& path : found.missing)
        say(terminal.out, withArguments(translate("Verify", "missing  %1"), {shown(path)}));
    for (const UnreadableSetFile& file : found.unreadable)
        say(terminal.out, withArguments(translate("Verify", "unreadable  %1: %2"),
                                        {shown(file.path), file.description}));
    for (const std::string& path : found.unlisted)
        say(terminal.out, withArguments(translate("Verify", "unlisted  %1"), {shown(path)}));
    // The verdict is the verification's own, not a count of the lines printed above.
    return found.whole();
}

// The files the last backup could not refresh; true when there are none.
bool tellOlder(const platform::FileSystem& files, const std::string& set,
               const std::vector<std::string>& numbers, Terminal terminal) {
    const std::vector<OlderFile> older = readIncompleteMark(files, set, numbers);
    for (const OlderFile& file : older)
        say(terminal.out, withArguments(translate("Verify", "older  %1 (not refreshed since %2)"),
                                        {shown(file.path), file.since}));
    // This mark belongs to the whole set and is not narrowed by `numbers`: a verify of one folder
    // also fails while it is there. A backup marks the set before its first copy and removes the
    // mark near its end, after the copies are flushed.
    const bool unfinished = files.isPlainFile(set + "\\" + kUnfinishedMarkName);
    if (unfinished)
        say(terminal.out,
            translate("Verify", "unfinished  the last back up into the set did not finish"));
    return older.empty() && !unfinished;
}

// The ICQ folder the comparison reads: --icq, or the registered one (its boxes printed).
std::optional<std::string> icqFolderFor(const CommandLine& line, platform::Platform& platform,
                                        Terminal terminal) {
    // A folder given by hand wins, and the registry is then not consulted.
    if (line.icqFolder)
        return givenFolder(platform.files, *line.icqFolder, terminal.err);
    const IcqFolderLocation location = locateIcqFolder(platform.registry, platform.files);
    ProgressLine noProgress(terminal.err, false);
    TerminalDialogs dialogs(terminal.err, terminal.in, {}, noProgress);
    // Shown before the outcome is looked at, so that what the search had to say is printed even
    // when no folder was found.
    for (const MessageBox& box : location.boxes)
        dialogs.showMessage(box);
    if (location.found != IcqFolderFound::Folder)
        return std::nullopt;
    return location.folder;
}

// Which files differ between the set and the ICQ folder, and which are newer there.
void tellDifferences(const platform::FileSystem& files, const std::string& set,
                     const std::string& icq, const std::vector<CheckedFolder>& folders,
                     Terminal terminal) {
    for (const CheckedFolder& folder : folders) {
        const std::string icqData = icq + "\\" + folder.icqFolder;
        const std::string setData = set + "\\" + folder.number;
        for (const FilePair& pair : pairFiles(files, icqData, setData)) {
            // The ICQ folder's name is used on both sides, even for a file only in the set: a file
            // a.dat in set folder 4 is shown as NewDB\a.dat.
            const std::string name = std::string(folder.icqFolder) + "\\" + pair.path;
            if (!pair.inIcq) {
                say(terminal.out,
                    withArguments(translate("Verify", "only in the set  %1"), {shown(name)}));
                continue;
            }
            if (!pair.inSet) {
                say(terminal.out, withArguments(translate("Verify", "only in the ICQ folder  %1"),
                                                {shown(name)}));
                continue;
            }
            // Stays false when either digest throws a RuntimeError, so a pair that cannot be read
            // is listed as differing and the comparison goes on with the next one.
            bool same = false;
            try {
                same = files.digestFromMedium(icqData + "\\" + pair.path) ==
                       files.digestFromMedium(setData + "\\" + pair.path);
            } catch (const platform::RuntimeError&) {
            }
            if (same)
                continue;
            // Reached only when both sides have the file. The plain "differs" covers every pair
            // that newerInIcq() does not report as newer there.
            say(terminal.out,
                withArguments(pair.newerInIcq()
                                  ? translate("Verify", "differs, newer in the ICQ folder  %1")
                                  : translate("Verify", "differs  %1"),
                              {shown(name)}));
        }
    }
}

}  // namespace

int verifySetCommand(const CommandLine& line, platform::Platform& platform, Terminal terminal) {
    const platform::FileSystem& files = platform.files;
    const std::optional<std::string> set =
        givenFolder(files, line.folder.value_or(std::string()), terminal.err);
    if (!set)
        return kRefused;
    // A backup writes the information file only after its copies are flushed, so a first backup
    // cut short before that is refused here instead of being reported as not whole.
    if (!files.isPlainFile(*set + "\\" + kInformationFileName)) {
        say(terminal.err,
            "vellorin: " +
                withArguments(
                    translate("Verify", "%1 is no back up set: it holds no Vellorin.txt."),
                    {shown(*set)}));
        return kRefused;
    }
    std::optional<std::string> icq;
    if (line.againstIcq) {
        icq = icqFolderFor(line, platform, terminal);
        if (!icq)
            return kRefused;
    }
    const std::vector<CheckedFolder> folders = checkedFolders(line.selection);
    std::vector<std::string> numbers;
    numbers.reserve(folders.size());
    for (const CheckedFolder& folder : folders)
        numbers.emplace_back(folder.number);

    // Both checks run before their results are joined; combining the calls with && would hide the
    // older files whenever the checksums already failed.
    const bool listed = tellChecksums(files, *set, numbers, terminal);
    const bool refreshed = tellOlder(files, *set, numbers, terminal);
    if (icq)
        tellDifferences(files, *set, *icq, folders, terminal);
    // Pushes the findings out before the verdict goes to the other stream, so that the verdict
    // comes last where both reach the same terminal.
    terminal.out << std::flush;
    const bool whole = listed && refreshed;
    say(terminal.err,
        "vellorin: " +
            withArguments(whole
                              ? translate("Verify", "%1 is whole: every file matches its checksum.")
                              : translate("Verify", "%1 is not whole."),
                          {shown(*set)}));
    // Differences from the ICQ folder leave this status alone: a whole set that is older than the
    // ICQ folder still gives kCompleted.
    return whole ? kCompleted : kIncomplete;
}

}  // namespace vellorin::cli
