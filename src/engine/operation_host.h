// What the backup and the restore see of the main window: the two folders, the selection, and
// the action button's caption.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellorin {

enum class IcqRelease { Icq98a, Icq99a, Icq99b };

// The items ticked (Check1 to Check3) and the release chosen (Option1, Option2, Option5).
struct Selection {
    bool contactLists = false;
    bool bookmarks = false;
    bool uins = false;
    std::optional<IcqRelease> release;
};

class OperationHost {
public:
    virtual ~OperationHost() = default;

    virtual std::string icqFolder() const = 0;     // Dir1's path
    virtual std::string backupFolder() const = 0;  // Dir2's path
    virtual Selection selection() const = 0;

    // The save folder a backup remembers for the next start: the backup folder itself, unless
    // the backup goes into a folder made for it inside the one the user chose (a generation).
    virtual std::string saveFolderToRemember() const { return backupFolder(); }

    // The caption of cmdBackRest: the mode, or a progress text while an operation runs.
    virtual void setActionCaption(std::string_view caption) = 0;

    // Moves the ICQ side to "c:\": Drive1 to "c:\", then Dir1 to "c:\", their change handlers
    // running as for any change.
    virtual void resetIcqSideToDriveC() = 0;

    // True once the user asked to close the main window while an operation runs; the operation
    // then stops between two files.
    virtual bool closeRequested() const = 0;

    // Tells the user, without waiting for an answer, what the operation waits for or goes on
    // despite: the window in the action button's caption, the command line in a line of its own.
    virtual void showNotice(std::string_view text) = 0;

    // True where nobody may be there to answer a question that lets a backup go on (the command
    // line, which a timer runs as often as a person): the backup then goes on and says so with
    // showNotice.
    virtual bool unattended() const = 0;
};

}  // namespace vellorin
