// The mark of a restore cut short while it put a data folder's files in place: "Vellorin.pending"
// in the ICQ folder names, for each file of that folder, the complete new file (under its
// temporary name), the name it takes, and the name the file it replaces is kept under until all
// are in place. The restore writes the mark, makes it durable, renames, removes the kept files,
// and removes the mark; a crash between two renames leaves it behind, and the next start
// finishes or undoes what it names. A crash after the last rename, once some of the kept files
// are removed, can only be finished.
//
// A line is the data folder below the ICQ folder ("Db"), a tab, the temporary file, a tab, the
// target, a tab, the kept earlier file (empty when there was none, or the medium could keep no
// second name) and a tab and "new" or "replacing", each path below the data folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/user_dialogs.h"
#include "platform/file_system.h"

namespace vellorin {

struct PendingFile {
    std::string folder;  // the data folder below the ICQ folder ("Db")
    platform::PendingRename rename;
    bool replacing = false;
};

// Writes the mark while one data folder's files are renamed into place, and removes it after.
class PendingRestoreJournal : public platform::PlacementJournal {
public:
    PendingRestoreJournal(platform::FileSystem& files, std::string icqFolder,
                          std::string dataFolder);

    // Writes and flushes the mark; throws platform::RuntimeError when it cannot, and then no
    // file is renamed.
    void pending(const std::vector<platform::PendingRename>& renames) override;
    void placed() override;

private:
    platform::FileSystem& files_;
    std::string icqFolder_;
    std::string dataFolder_;
};

// What the mark in the ICQ folder names; nothing when there is none.
std::vector<PendingFile> readPendingRestore(const platform::FileSystem& files,
                                            std::string_view icqFolder);

// Finishes what the mark names: each new file still waiting takes its name, the earlier ones
// kept go, and so does the mark.
void finishPendingRestore(platform::FileSystem& files, std::string_view icqFolder,
                          const std::vector<PendingFile>& pending);

// Undoes it: each earlier file kept takes its name back, each new file that had no earlier one
// is removed, the temporary files go, and so does the mark.
void undoPendingRestore(platform::FileSystem& files, std::string_view icqFolder,
                        const std::vector<PendingFile>& pending);

// At start (the window's, the command line's) and before a restore: when the ICQ folder holds
// the mark, asks whether to finish the cut restore (OK) or to put the earlier files back
// (Cancel, the default), does it, and says so; where every file was renamed and some of the
// earlier ones are gone already, finishes it without asking. Nothing when there is no mark.
void resolvePendingRestore(platform::FileSystem& files, UserDialogs& dialogs,
                           const std::string& icqFolder);

}  // namespace vellorin
