// system.reg as the registry uses it: the parsed file as last read, read again whenever the file
// changed on disk, and every change written back durably, atomically and under the writers' lock.
//
// A missing file reads as an empty registry and the first change creates it with Wine's header.
// A file that is not a Wine registry file (anything but a regular file or a link to one counts
// as such: a FIFO, a device, a folder), or that cannot be read, reads as empty and is never
// written: changes then fail (1009 for a file that is not a registry, 5 for one the user cannot
// read, 1016 when reading failed otherwise). Reading never waits: the file's type is checked
// before it is opened.
//
// A system.reg that is a symbolic link is written through it, so that the link stays a link and
// the file it leads to gets the new text, as with Wine's server: the new text is put beside that
// file and renamed over it (Wine's server rewrites it in place). A hard link to the file is not
// kept: Wine's server rewrites a file of more than one name in place, but a crash or a full disk
// in the middle of that leaves half a registry behind. The program keeps the replacement whole,
// so system.reg becomes a new file with the new text and the file's other names keep the old.
//
// Who may change the file: the user when the file (if it exists) and its folder are writable for
// them, and carry a write permission bit. The bits are checked by the program because the
// kernel lets root write anywhere: a registry file without write permission is read-only for
// root too, as a read-only file is on Windows.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/registry.h"
#include "platform/wine/registry/registry_file.h"
#include "platform/wine/registry/registry_file_lock.h"
#include "platform/wine/registry/wine_server_probe.h"

namespace vellorin::platform {

class RegistryStore {
public:
    // `change` edits the registry it is given and sets `changed` when it did; it returns 0, or a
    // status to fail with after changing nothing. A change may be applied more than once (to
    // the file as another program left it, see below), so it keeps what it needs by value.
    using Change = std::function<LONG(RegistryFile& registry, bool& changed)>;

    RegistryStore(std::filesystem::path file, WineServerProbe probe);
    ~RegistryStore();

    // The registry as the file is now, with the changes of an open group.
    RegistryFile& current();

    bool userCanWrite() const;

    // Applies `change` to the registry as the file is now and, outside a group, writes the
    // result before returning. Fails with 1009, 5 or 1016 as above, 5 when the user may not
    // change the file, 33 while a Wine server runs for the prefix or another writer holds the
    // lock too long.
    //
    // The file is written once per change, or once per group, and the changed registry is kept
    // as the one in memory (it is what reading the written file would give). Just before the new
    // file is put in place, still under the lock, the file is checked to be the one the change
    // was made on (the same file, size, modification and status times, and bytes); when another
    // program that does not take the lock has rewritten or replaced it, it is read again and
    // the changes are made again on it. The writer also removes the temporary files that killed
    // writers left beside the file (registry_leftovers.h).
    LONG modify(const Change& change);

    // A group of changes (see RegistryChangeGroup): from the first change on the lock is held
    // and changes stay in memory; the end of the outermost group writes them, once. Returns the
    // status of that write (0 when nothing was written).
    void beginGroup();
    LONG endGroup();

    // How long a change waits for another writer's lock.
    static constexpr std::chrono::milliseconds kLockTimeout{5000};

private:
    enum class FileState { Missing, Registry, NotRegistry, Unreadable, ReadFailed };
    enum class Placement { Done, FileMoved, Failed };

    void refresh();
    void load(const struct stat& status);
    void setForeign();
    // The file a change replaces: system.reg, or the file its symbolic links lead to.
    std::filesystem::path replacedFile() const;
    LONG stateStatus() const;

    LONG startWriting();
    LONG writePending();
    Placement writeOnce(int& error);
    bool stillAsLoaded(const std::filesystem::path& path, bool hadFile, bool compareStatusTime);
    std::uint64_t loadedHash();
    bool sameIdentity(const std::filesystem::path& path) const;
    LONG reloadAndRedo();
    void finishWriting();

    std::filesystem::path file_;
    WineServerProbe probe_;
    std::unique_ptr<RegistryFile> registry_;
    FileState state_ = FileState::Missing;
    struct stat loaded_ {};  // the file as it was read or written last
    // and its bytes' hash; none yet: the hash of the text the registry was read from, made when
    // a change first needs it (a run that only reads never does)
    std::optional<std::uint64_t> loadedHash_;
    bool stale_ = true;                     // the model no longer matches loaded_
    std::optional<RegistryFileLock> lock_;  // held while changes are made and written
    std::vector<Change> pending_;           // changes in the model that the file lacks
    int groupDepth_ = 0;
};

}  // namespace vellorin::platform
