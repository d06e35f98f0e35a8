/*
 * Maps what the user ticked, and the ICQ release in use, to folder names and to the sentences
 * shown afterwards. The three ticks become a number from 0 to 7 that picks a row in two parallel
 * message tables, while the folder pairs come from itemFolders, one per ticked item. The tables
 * hold untranslated text, which is translated at each call, so the result follows the program's
 * language.
 */
#include "engine/icq_release.h"

#include "platform/translation.h"

namespace vellorin {

namespace {

// Index 0 to 7 from the three ticks: contact lists 4, bookmarks 2, UIN data 1.
int selectionIndex(const Selection& selection) {
    // Contact lists and UINs without bookmarks give 4 + 0 + 1 = 5, the "Contact List(s) and
    // UIN(s)" row of both tables. Changing a weight means reordering both tables.
    return (selection.contactLists ? 4 : 0) + (selection.bookmarks ? 2 : 0) +
           (selection.uins ? 1 : 0);
}

// Rows stand in selectionIndex order. The context given to the macro must stay "IcqRelease",
// because shown() looks the texts up under that name.
constexpr const char* kBackupSummaries[8] = {
    "",
    VELLORIN_TRANSLATE_NOOP("IcqRelease", "A back up of your UIN(s)"),
    VELLORIN_TRANSLATE_NOOP("IcqRelease", "A back up of your ICQ Bookmarks"),
    VELLORIN_TRANSLATE_NOOP("IcqRelease", "A back up of your ICQ Bookmarks and UIN(s)"),
    VELLORIN_TRANSLATE_NOOP("IcqRelease", "A back up of your ICQ Contact List(s)"),
    VELLORIN_TRANSLATE_NOOP("IcqRelease", "A back up of your ICQ Contact List(s) and UIN(s)"),
    VELLORIN_TRANSLATE_NOOP("IcqRelease", "A back up of your ICQ Contact List(s) and Bookmarks"),
    VELLORIN_TRANSLATE_NOOP("IcqRelease",
                            "A back up of your ICQ Contact List(s), Bookmarks and UIN(s)"),
};

// Two rows of the restore's messages read differently for ICQ98a and the two later releases.
struct RestoreSummary {
    const char* icq98a;
    const char* later;
};

// Same row order as kBackupSummaries; the wording differs between the releases in rows 1 and 6.
constexpr RestoreSummary kRestoreSummaries[8] = {
    {"", ""},
    {VELLORIN_TRANSLATE_NOOP("IcqRelease", "Your ICQ UIN(s) are now restored."),
     VELLORIN_TRANSLATE_NOOP("IcqRelease", "Your ICQ UIN(s) is now restored.")},
    {VELLORIN_TRANSLATE_NOOP("IcqRelease", "Your ICQ Bookmarks are now restored."),
     VELLORIN_TRANSLATE_NOOP("IcqRelease", "Your ICQ Bookmarks are now restored.")},
    {VELLORIN_TRANSLATE_NOOP("IcqRelease", "Your ICQ Bookmarks and UIN(s) are now restored."),
     VELLORIN_TRANSLATE_NOOP("IcqRelease", "Your ICQ Bookmarks and UIN(s) are now restored.")},
    {VELLORIN_TRANSLATE_NOOP("IcqRelease", "Your ICQ Contact List(s) is now restored."),
     VELLORIN_TRANSLATE_NOOP("IcqRelease", "Your ICQ Contact List(s) is now restored.")},
    {VELLORIN_TRANSLATE_NOOP("IcqRelease", "Your ICQ Contact List(s) and UIN(s) are now restored."),
     VELLORIN_TRANSLATE_NOOP("IcqRelease",
                             "Your ICQ Contact List(s) and UIN(s) are now restored.")},
    {VELLORIN_TRANSLATE_NOOP("IcqRelease",
                             "Your ICQ Contact List(s) and Bookmarks are now restored."),
     VELLORIN_TRANSLATE_NOOP("IcqRelease",
                             "Your ICQ Contact List(s), Bookmarks are now restored.")},
    {VELLORIN_TRANSLATE_NOOP("IcqRelease",
                             "Your ICQ Contact List(s), Bookmarks and UIN(s) are now restored."),
     VELLORIN_TRANSLATE_NOOP("IcqRelease",
                             "Your ICQ Contact List(s), Bookmarks and UIN(s) are now restored.")},
};

// `text` in the program's language; the empty text of no selection stays empty.
std::string shown(const char* text) {
    return *text == '\0' ? std::string() : platform::translate("IcqRelease", text);
}

}  // namespace

// Bookmarks and UINs return from the first switch whatever the release. Contact lists go on to the
// second, where each release has its own folder name and its own number in the set, so contact
// lists of different releases do not share a set folder.
ItemFolders itemFolders(IcqItem item, IcqRelease release) {
    switch (item) {
        case IcqItem::Bookmarks:
            return {item, "Bookmark", "2"};
        case IcqItem::Uins:
            return {item, "Uin", "3"};
        case IcqItem::ContactLists:
            break;
    }
    switch (release) {
        case IcqRelease::Icq98a:
            return {item, "Db", "1"};
        case IcqRelease::Icq99a:
            return {item, "NewDB", "4"};
        case IcqRelease::Icq99b:
            break;
    }
    // Reached for Icq99b contact lists. An item or release added to the enumerations without a
    // case of its own would end up here too, and be given this pair.
    return {item, "Db99b", "5"};
}

// The order is fixed: contact lists, bookmarks, UINs. Contact lists and UINs ticked for Icq99a
// give "NewDB" with "4", then "Uin" with "3"; no tick gives an empty vector.
std::vector<ItemFolders> selectedItems(const Selection& selection, IcqRelease release) {
    std::vector<ItemFolders> items;
    if (selection.contactLists)
        items.push_back(itemFolders(IcqItem::ContactLists, release));
    if (selection.bookmarks)
        items.push_back(itemFolders(IcqItem::Bookmarks, release));
    if (selection.uins)
        items.push_back(itemFolders(IcqItem::Uins, release));
    return items;
}

bool anyItemSelected(const Selection& selection) {
    return selectionIndex(selection) != 0;
}

std::string backupSummary(const Selection& selection) {
    return shown(kBackupSummaries[selectionIndex(selection)]);
}

// With nothing ticked, row 0 gives an empty string for every release.
std::string restoreSummary(const Selection& selection, IcqRelease release) {
    const RestoreSummary& row = kRestoreSummaries[selectionIndex(selection)];
    return shown(release == IcqRelease::Icq98a ? row.icq98a : row.later);
}

}  // namespace vellorin
