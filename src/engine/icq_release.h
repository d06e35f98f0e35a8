// The ICQ data the program copies: which folder of the ICQ installation each item lives in,
// which numbered folder of a backup set holds it, and the texts that name a selection.
//
// Contact lists depend on the release (ICQ98a "Db" <-> "1", ICQ99a "NewDB" <-> "4", ICQ99b
// "Db99b" <-> "5"); bookmarks ("Bookmark" <-> "2") and UIN data ("Uin" <-> "3") do not.
#pragma once

#include <string>
#include <vector>

#include "engine/operation_host.h"

namespace vellorin {

enum class IcqItem { ContactLists, Bookmarks, Uins };

// One item's two folders: its folder in the ICQ installation and its numbered set folder.
struct ItemFolders {
    IcqItem item;
    const char* icqFolder;  // "Db", "NewDB", "Db99b", "Bookmark", "Uin"
    const char* setFolder;  // "1" to "5"
};

ItemFolders itemFolders(IcqItem item, IcqRelease release);

// The ticked items of `selection` with their folders, in copying order: contact lists,
// bookmarks, UIN data. `release` decides the contact lists' folders.
std::vector<ItemFolders> selectedItems(const Selection& selection, IcqRelease release);

// True when at least one of the three items is ticked.
bool anyItemSelected(const Selection& selection);

// The first line of the backup's closing message for the ticked items, e.g. "A back up of your
// ICQ Contact List(s) and UIN(s)". At least one item must be ticked.
std::string backupSummary(const Selection& selection);

// The restore's closing message for the ticked items and the release, e.g. "Your ICQ Bookmarks
// are now restored.". At least one item must be ticked.
std::string restoreSummary(const Selection& selection, IcqRelease release);

}  // namespace vellorin
