// The files of one folder copy held complete beside their targets until every one of them is
// ready, then put in place together: one flush for all of them (none where a flush of their
// file system began after they were written), a read-back of each from the medium where it is
// asked for, and only then the renames. When anything fails before the
// first rename, none of them replaces a file: the folder keeps its earlier files.
//
// A file of a name the folder did not hold replaces nothing; it takes its name at once (a
// folder's names are linked by one thread at a time, so that costs least beside the copying),
// stays open to be read back, and is removed again, being this copy's own, when the folder
// does not go in place.
//
// Where a journal hears of the renames (a restore into the messenger's folder), every held file
// first gets its temporary name, and each file it replaces is kept under a name of its own
// (".vellorin-old-..." beside it, a second link to the same file) until all are in place, so
// that a run cut short between two renames can be finished or undone from what the journal
// kept; they go, several at a time, before the journal hears that all is in place.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/sha256.h"
#include "platform/wine/flush_record.h"

namespace vellorin::platform {

class FileWrites;
class TemporaryFile;

// The prefix of the names under which replaced files are kept while a journal holds them.
inline constexpr const char* kEarlierPrefix = ".vellorin-old-";

struct HeldFile {
    std::size_t index;                    // in the folder copy's names()
    std::shared_ptr<const void> folders;  // keeps the open folders alive while `file` is held
    std::unique_ptr<TemporaryFile> file;  // open until the folder is placed; knows its digest
    std::uint64_t bytes;                  // copied into it
    int targetFolderFd;
    dev_t device;  // of the target folder
    // The names are the folder copy's own, which outlives what it holds (one copy of each name
    // for a folder of many files).
    const std::string* targetName;  // in its folder
    const std::string* path;        // the folder's path below the copy's target ("" at the top)
    bool replacing;
    bool named = false;  // a new file that took its name when it was held (and stays open)
};

class HeldFiles {
public:
    HeldFiles();
    ~HeldFiles();
    HeldFiles(const HeldFiles&) = delete;
    HeldFiles& operator=(const HeldFiles&) = delete;

    // Holds a complete file until placeAll or drop. May be called from several threads.
    void hold(HeldFile file);

    // Holds `file` after giving it its name at once when that name is new in its folder
    // (HeldFile::named tells); `mayTakeName` false holds every file unnamed.
    void holdOrName(HeldFile file, bool mayTakeName);

    // Takes the held file of `index` back out, for a copy made again; nothing when none is held.
    // A new file that took its name already is removed first.
    std::unique_ptr<HeldFile> take(std::size_t index);

    // Puts every held file in place, as the header says. The flush is left out for a file
    // system that a flush begun after `writtenBy`, when every file was written, has covered
    // already (an operation's flush of its target): no flush began after the moment of the call.
    // The read-back takes its share of the medium's readers when `together` folders read back
    // at the same time.
    WholePlacement placeAll(FileWrites& writes, bool readBack, PlacementJournal* journal,
                            FlushMoment writtenBy = flushMomentNow(), std::size_t together = 1);

    // Whether every held file is new and has its name already: the folder is in place as it is.
    bool allNamed();

    // Lets every held file go unplaced, and removes the new ones that took their names.
    void drop();

    // Lets every held file go as it is: the named ones keep their names.
    void release();

    // Lets every held file go unplaced (drop), each failing with `failure`.
    std::vector<std::pair<std::size_t, std::exception_ptr>> dropFailing(
        const std::exception_ptr& failure);

private:
    WholePlacement placeJournaled(PlacementJournal& journal, FileWrites& writes);
    void dropLocked();

    std::mutex mutex_;
    std::vector<HeldFile> files_;
};

}  // namespace vellorin::platform
