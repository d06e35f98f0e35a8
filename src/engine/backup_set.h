// The backup set: a folder "Vellorin" inside the save folder, holding the numbered folders "1"
// to "5" and the information file "Vellorin.txt", whose presence alone marks a backup set.
//
// The set folder S is the save folder joined with "Vellorin" by the root test over the drive
// letters A to N; S never ends in a backslash. The information file is 22 lines of text in the
// ANSI code page, every line ended by CR LF, written anew by every backup.
//
// A backup that has not finished leaves its mark: it writes the file "Vellorin.unfinished" into
// S (and makes it durable) before it copies anything, writes the information file only once
// every copy is done, and removes the mark last. A first backup cut short is therefore no set at
// all, and a later one cut short leaves a set that says it is unfinished; every file in it is
// whole, either the earlier backup's or the new one's.
//
// A first backup into a folder S that it made itself says so in its mark: nothing else is in S,
// so its files may take their names before they are complete. Should it be cut short, the next
// backup finds that mark without an information file and removes the numbered folders before it
// starts again, so that no part of a file stays behind under a name of the set.
#pragma once

#include <string>
#include <string_view>

#include "engine/file_names.h"
#include "platform/file_system.h"

namespace vellorin {

// S for the save folder P: "D:\" gives "D:\Vellorin", "D:\Data" gives "D:\Data\Vellorin", a
// root after N keeps a doubled backslash ("O:\\Vellorin").
std::string backupSetFolder(std::string_view saveFolder);

// The information file's bytes for the set folder S, in the ANSI code page.
std::string informationFileBytes(std::string_view setFolder);

// Writes S + "\Vellorin.txt", replacing any earlier file; the file is closed on every path.
// Throws platform::RuntimeError when it cannot be written, except on a full medium: then a
// std::runtime_error whose text says that S is not a complete set, and why.
void writeInformationFile(platform::FileSystem& files, std::string_view setFolder);

// Makes sure the folder S is there once CreateNewDirectory, which says nothing of a failure, has
// tried to make it: when the first level of it that cannot be made fails for a known cause (a
// read-only medium, no permission), that RuntimeError is thrown, so the backup names the cause
// rather than the folder it then misses. Other failures are left to the writes into S.
void requireSetFolder(platform::FileSystem& files, std::string_view setFolder);

// Which backup writes the unfinished mark.
enum class UnfinishedBackup {
    IntoFolderItMade,  // the first into a folder S it made, which holds nothing but its files
    Other,
};

// Writes the unfinished mark into S. Throws platform::RuntimeError when it cannot be written.
void markUnfinished(platform::FileSystem& files, std::string_view setFolder,
                    UnfinishedBackup backup = UnfinishedBackup::Other);

// True when S carries the mark of a first backup into a folder it made, and no information
// file: that backup was cut short, and everything in S is its own. Never throws.
bool holdsOnlyAnUnfinishedFirstBackup(const platform::FileSystem& files,
                                      std::string_view setFolder);

// Removes the numbered folders "1" to "5" of S with everything in them; one that is not there
// is no failure.
void removeNumberedFolders(platform::FileSystem& files, std::string_view setFolder);

// Removes the unfinished mark from S; a mark that is not there is no failure.
void markFinished(platform::FileSystem& files, std::string_view setFolder);

}  // namespace vellorin
