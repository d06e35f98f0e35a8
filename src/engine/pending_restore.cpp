/*
 * Keeps a text record of a data folder's outstanding renames in the ICQ folder, and uses it after
 * an interruption to carry the renames through or take them back. The journal writes the record
 * before the renames and deletes it after them; resolvePendingRestore reads it back, picks a
 * direction and runs one of the two recoveries. How far the renames got is not recorded: it is
 * worked out from which of the named files exist. Both recoveries delete the record as their last
 * step, after the flush.
 */
#include "engine/pending_restore.h"

#include <algorithm>
#include <optional>

#include "engine/file_names.h"
#include "engine/item_copy.h"
#include "engine/operation_messages.h"
#include "platform/runtime_error.h"
#include "platform/translation.h"

namespace vellorin {

namespace {

// Holds no tab, so the reader splits it into a single field and passes over it.
constexpr const char* kHeading =
    "A restore was putting these files in place when it stopped; the next start of Vellorin "
    "finishes it or puts the earlier files back.";

std::string markPath(std::string_view icqFolder) {
    return std::string(icqFolder) + "\\" + kPendingRestoreMarkName;
}

std::string inFolder(std::string_view icqFolder, const std::string& folder,
                     const std::string& path) {
    return std::string(icqFolder) + "\\" + folder + "\\" + path;
}

// Splits at every tab and keeps empty fields, so the positions stay fixed:
// "Db\ta.tmp\ta.dat\t\tnew" gives five fields, the fourth empty. A line without a tab comes back
// whole as one field.
std::vector<std::string> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.emplace_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

bool exists(const platform::FileSystem& files, const std::string& path) {
    return files.modificationTime(path).has_value();
}

// A file or folder that is already gone counts as removed, so a recovery can pass over steps done
// before the interruption. Other errors are thrown on.
void removeIfThere(platform::FileSystem& files, const std::string& path) {
    try {
        files.removeFile(path);
    } catch (const platform::RuntimeError& error) {
        if (error.number() != platform::err::kFileNotFound &&
            error.number() != platform::err::kPathNotFound)
            throw;
    }
}

// Whether the restore was past its last rename and had begun to remove the earlier files it
// kept: they can no longer all be put back, and what is left is to finish.
bool onlyFinishable(const platform::FileSystem& files, std::string_view icqFolder,
                    const std::vector<PendingFile>& pending) {
    const auto there = [&](const PendingFile& file, const std::string& path) {
        return exists(files, inFolder(icqFolder, file.folder, path));
    };
    // A rename takes the temporary name away, so with none of them left every file has its target
    // name.
    const bool renamed = std::none_of(pending.begin(), pending.end(), [&](const PendingFile& file) {
        return there(file, file.rename.temporary);
    });
    // Files without a kept name are passed over, since its absence tells nothing there. With a.tmp
    // and b.tmp gone and a.old missing the result is true; with b.tmp still there it is false and
    // the user is asked.
    return renamed && std::any_of(pending.begin(), pending.end(), [&](const PendingFile& file) {
               return !file.rename.earlier.empty() && !there(file, file.rename.earlier);
           });
}

// Needs a non-empty list. The first entry's folder speaks for all, because the journal writes the
// same data folder on each line.
MessageBox pendingBox(const std::string& icqFolder, const std::vector<PendingFile>& pending) {
    return {.text = platform::withArguments(
                platform::translate(
                    "PendingRestore",
                    "A restore into %1 stopped while it put the files of %2 in place: some of "
                    "them are restored, some are as they were.\r"
                    "\r"
                    "Click ''OK'' to finish the restore or click ''Cancel'' to put the earlier "
                    "files back."),
                {icqFolder, pending.front().folder}),
            .icon = MessageIcon::Exclamation,
            .buttons = MessageButtons::OkCancel,
            .title = platform::translate("PendingRestore", "Restore not finished!"),
            .defaultButton = MessageAnswer::Cancel};
}

}  // namespace

PendingRestoreJournal::PendingRestoreJournal(platform::FileSystem& files, std::string icqFolder,
                                             std::string dataFolder)
    : files_(files), icqFolder_(std::move(icqFolder)), dataFolder_(std::move(dataFolder)) {}

// Nothing is escaped, so the names must hold no tab or line break.
void PendingRestoreJournal::pending(const std::vector<platform::PendingRename>& renames) {
    std::string text = std::string(kHeading) + "\r\n";
    for (const platform::PendingRename& rename : renames)
        text += dataFolder_ + "\t" + rename.temporary + "\t" + rename.target + "\t" +
                rename.earlier + "\t" + (rename.replacing ? "replacing" : "new") + "\r\n";
    files_.writeFile(markPath(icqFolder_), text);
    // The mark has to be on the disk before the first rename; otherwise a crash could leave
    // renamed files with nothing to tell of them.
    flushTarget(files_, icqFolder_);
}

void PendingRestoreJournal::placed() {
    removeIfThere(files_, markPath(icqFolder_));
}

std::vector<PendingFile> readPendingRestore(const platform::FileSystem& files,
                                            std::string_view icqFolder) {
    std::string text;
    try {
        text = files.readFile(markPath(icqFolder));
    } catch (const platform::RuntimeError&) {
        // A mark that cannot be read gives an empty list, just as an absent one does.
        return {};
    }
    std::vector<PendingFile> pending;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // A last line without a line feed uses up the rest of the text, which ends the loop.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // Left in place, the carriage return would stay on the last field, and "replacing\r" would
        // not match "replacing".
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::vector<std::string> fields = fieldsOf(line);
        if (fields.size() != 5 || fields[0].empty() || fields[1].empty() || fields[2].empty())
            continue;  // the heading
        // Any last field other than "replacing" reads as a new file.
        pending.push_back({fields[0], {fields[1], fields[2], fields[3]}, fields[4] == "replacing"});
        pending.back().rename.replacing = pending.back().replacing;
    }
    return pending;
}

void finishPendingRestore(platform::FileSystem& files, std::string_view icqFolder,
                          const std::vector<PendingFile>& pending) {
    // All renames come before the first removal, so while a new file still waits each kept earlier
    // file is there to go back to.
    for (const PendingFile& file : pending) {
        const std::string temporary = inFolder(icqFolder, file.folder, file.rename.temporary);
        // A missing temporary file means its rename was already done.
        if (exists(files, temporary))
            files.renameFile(temporary, inFolder(icqFolder, file.folder, file.rename.target));
    }
    for (const PendingFile& file : pending)
        if (!file.rename.earlier.empty())
            removeIfThere(files, inFolder(icqFolder, file.folder, file.rename.earlier));
    flushTarget(files, std::string(icqFolder));
    removeIfThere(files, markPath(icqFolder));
}

void undoPendingRestore(platform::FileSystem& files, std::string_view icqFolder,
                        const std::vector<PendingFile>& pending) {
    for (const PendingFile& file : pending) {
        const std::string temporary = inFolder(icqFolder, file.folder, file.rename.temporary);
        const std::string target = inFolder(icqFolder, file.folder, file.rename.target);
        // Has to be read before the temporary file is removed below, as its absence is the only
        // sign that the target is the restored file.
        const bool renamed = !exists(files, temporary);
        if (!file.rename.earlier.empty()) {
            const std::string earlier = inFolder(icqFolder, file.folder, file.rename.earlier);
            if (exists(files, earlier))
                files.renameFile(earlier, target);
            // A target not yet replaced is the kept file itself, which the rename leaves.
            removeIfThere(files, earlier);
        } else if (!file.replacing && renamed) {
            // Only a new file that reached its target goes: with a.tmp gone, a.dat is removed;
            // with a.tmp still there, a.dat is left alone. A replaced file without a kept copy
            // also stays, since removing it would leave no file under that name.
            removeIfThere(files, target);
        }
        // Drops the new file that never got its name; after a completed rename there is nothing to
        // remove.
        removeIfThere(files, temporary);
    }
    flushTarget(files, std::string(icqFolder));
    removeIfThere(files, markPath(icqFolder));
}

void resolvePendingRestore(platform::FileSystem& files, UserDialogs& dialogs,
                           const std::string& icqFolder) {
    const std::vector<PendingFile> pending = readPendingRestore(files, icqFolder);
    if (pending.empty())
        return;
    // The order matters: the box is shown only when undoing is still possible. An answer other
    // than OK undoes.
    const bool finish = onlyFinishable(files, icqFolder, pending) ||
                        dialogs.showMessage(pendingBox(icqFolder, pending)) == MessageAnswer::Ok;
    // When a step throws, the mark is still there, because removing it comes last in both
    // recoveries.
    try {
        if (finish)
            finishPendingRestore(files, icqFolder, pending);
        else
            undoPendingRestore(files, icqFolder, pending);
    } catch (const std::exception& failure) {
        dialogs.showMessage(failureBox(failure));
        return;
    }
    // Reached only when the recovery ran through without an exception.
    dialogs.showMessage(
        {.text = platform::withArguments(
             finish ? platform::translate("PendingRestore",
                                          "The restore of %1 is finished: its files are the "
                                          "restored ones.")
                    : platform::translate("PendingRestore",
                                          "The files of %1 are as they were before the restore."),
             {pending.front().folder}),
         .icon = MessageIcon::Information});
}

}  // namespace vellorin
