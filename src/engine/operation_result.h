// What a backup or a restore came to, for the closing box and for callers that act on it (a
// command line's exit status, for example).
//
// An operation is complete only when every file of every selected item was copied and made
// durable. Anything else that ran is incomplete and lists what was not copied: the files, those
// that kept changing while they were copied, the folders below an item's folder that could not
// be read or made, and the selected items' source folders that were not there. A refused operation
// (a check failed, the user said no) copied nothing; an abandoned one was cut short because the
// window closed.
#pragma once

#include <string>
#include <vector>

#include "platform/registry.h"

namespace vellorin {

enum class OperationOutcome { Completed, Incomplete, Refused, Abandoned };

struct OperationResult {
    OperationOutcome outcome = OperationOutcome::Refused;

    // Files that were listed but not copied, in the order they were tried, each named by the
    // item's folder in the ICQ installation and the file's path below it ("Db\1234.dat",
    // "Uin\12345678\history.dat").
    std::vector<std::string> filesNotCopied;

    // Files that were not copied because they changed while they were copied, each time; named
    // as above.
    std::vector<std::string> filesChanged;

    // Folders below the items' folders whose source could not be read, and those that could not
    // be made in the target, named as the files are ("Uin\12345678"); nothing in them was
    // copied.
    std::vector<std::string> foldersNotRead;
    std::vector<std::string> foldersNotMade;

    // The items' folders (named as in the ICQ installation, "Db") whose files were not put in
    // place because one of them failed: each kept its earlier files.
    std::vector<std::string> foldersKeptEarlier;

    // The restore only: the set has no current checksum file, so its files could not be
    // checked as they were copied.
    bool setNotVerified = false;

    // Source folders of selected items that were not there (Windows paths); nothing was copied
    // from them.
    std::vector<std::string> missingFolders;

    // Why the operation stopped before its end (the failure's description); empty when it ran
    // to its end.
    std::string stoppedBy;

    // The backup only: the registry status of remembering the two locations, 0 when both were
    // stored, and the sentence that says why they were not.
    platform::LONG locationStatus = platform::ERROR_SUCCESS;
    std::string locationError;

    // True when something selected was not copied, so success must not be claimed.
    bool somethingLeftOut() const {
        return !filesNotCopied.empty() || !filesChanged.empty() || !foldersNotRead.empty() ||
               !foldersNotMade.empty() || !missingFolders.empty() || !stoppedBy.empty();
    }
};

}  // namespace vellorin
