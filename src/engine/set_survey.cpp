/*
 * Looks for backup sets in one folder and its direct sub-folders and describes each one found.
 * surveySets hands the candidate holders to setIn, which decides from marker files whether a set
 * is there and then gathers its details; sorting waits until all are in. itemsText and
 * releasesText work from the gathered folder numbers alone and do not touch the disk.
 */
#include "engine/set_survey.h"

#include <algorithm>
#include <ctime>

#include "engine/checksum_file.h"
#include "engine/file_names.h"
#include "platform/name_case.h"
#include "platform/runtime_error.h"
#include "platform/windows_path.h"

namespace vellorin {

namespace {

constexpr const char* kNumberedFolders[] = {"1", "2", "3", "4", "5"};

std::string inFolder(std::string_view folder, std::string_view name) {
    return platform::joinPath(folder, name, platform::kLettersAtoN);
}

// The numbered folders that `set` holds, in number order.
std::vector<std::string> numberedFoldersOf(const platform::FileSystem& files,
                                           const std::string& set) {
    std::vector<std::string> found;
    for (const std::string& name : files.subfolders(set))
        if (std::find(std::begin(kNumberedFolders), std::end(kNumberedFolders), name) !=
            std::end(kNumberedFolders))
            found.push_back(name);
    std::sort(found.begin(), found.end());
    return found;
}

std::uint64_t bytesBelow(const platform::FileSystem& files, const std::string& folder) {
    std::uint64_t bytes = files.tallyPlainFiles(folder).bytes;
    try {
        for (const std::string& name : files.subfolders(folder))
            bytes += bytesBelow(files, folder + "\\" + name);
    } catch (const platform::RuntimeError&) {
    }
    return bytes;
}

// The order of the checks matters: a mark, or a missing information file, makes the set Incomplete
// even when its checksum file is current. The listed files are only looked for, not read, so Whole
// says nothing about damaged contents.
SetCondition conditionOf(const platform::FileSystem& files, const std::string& set) {
    if (files.isPlainFile(set + "\\" + kUnfinishedMarkName) ||
        files.isPlainFile(set + "\\" + kIncompleteMarkName) ||
        !files.isPlainFile(set + "\\" + kInformationFileName))
        return SetCondition::Incomplete;
    const SetChecksums checksums = readSetChecksums(files, set);
    if (checksums.state != ChecksumState::Current)
        return SetCondition::NotVerified;
    for (const ChecksumEntry& entry : checksums.list.entries)
        if (!files.isPlainFile(set + "\\" + windowsPathOf(entry.path)))
            return SetCondition::Incomplete;
    return SetCondition::Whole;
}

// The information file's time as local time, "2027-01-02 02:30:00"; empty when unknown.
std::string informationFileTime(const platform::FileSystem& files, const std::string& set) {
    const std::optional<std::int64_t> nanoseconds =
        files.modificationTime(set + "\\" + kInformationFileName);
    if (!nanoseconds)
        return {};
    const std::time_t seconds = static_cast<std::time_t>(*nanoseconds / 1'000'000'000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    // Year first and zero-padded, so that newerFirst can compare times as plain text; with a
    // four-digit year the 19 characters and their terminator fit the buffer.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// The set in `holder`, when there is one.
std::optional<SurveyedSet> setIn(const platform::FileSystem& files, const std::string& holder,
                                 std::optional<GenerationName> generation) {
    const std::string set = inFolder(holder, kSetFolderName);
    const bool finished = files.isPlainFile(set + "\\" + kInformationFileName);
    // A lone unfinished mark counts only when the holder's name was parsed as a generation. With
    // both files there the set passes as finished here, and conditionOf still calls it Incomplete.
    const bool begun = generation && files.isPlainFile(set + "\\" + kUnfinishedMarkName);
    if (!finished && !begun)
        return std::nullopt;
    SurveyedSet found;
    found.holder = holder;
    found.set = set;
    found.generation = generation;
    found.time = generation ? generationTimeText(*generation) : informationFileTime(files, set);
    try {
        found.numberedFolders = numberedFoldersOf(files, set);
    } catch (const platform::RuntimeError&) {
        // A set whose folders cannot be listed is left out, so that one bad folder does not end
        // the whole survey.
        return std::nullopt;
    }
    for (const std::string& number : found.numberedFolders)
        found.bytes += bytesBelow(files, set + "\\" + number);
    found.condition = conditionOf(files, set);
    return found;
}

// Orders by the time text, latest first; an unknown time is empty and so sorts last. Equal times
// fall back to the generation number, 0 for a set without one: of numbers 2 and 1 at the same
// time, 2 comes first.
bool newerFirst(const SurveyedSet& a, const SurveyedSet& b) {
    if (a.time != b.time)
        return a.time > b.time;
    const int numberA = a.generation ? a.generation->number : 0;
    const int numberB = b.generation ? b.generation->number : 0;
    return numberA > numberB;
}

bool holds(const std::vector<std::string>& folders, const char* number) {
    return std::find(folders.begin(), folders.end(), number) != folders.end();
}

}  // namespace

std::vector<SurveyedSet> surveySets(const platform::FileSystem& files, std::string_view folder) {
    const std::string top = files.existingFolder(folder);
    std::vector<SurveyedSet> sets;
    // With no generation passed, the folder's own set needs its information file to count, and
    // takes its time from that file.
    if (std::optional<SurveyedSet> own = setIn(files, top, std::nullopt))
        sets.push_back(std::move(*own));
    for (const std::string& name : files.subfolders(top)) {
        if (platform::foldName(name) == platform::foldName(kSetFolderName))
            continue;  // the folder's own set, above
        if (std::optional<SurveyedSet> set =
                setIn(files, inFolder(top, name), parseGenerationName(name)))
            sets.push_back(std::move(*set));
    }
    // Stable, so that sets equal in time and number keep the order they were found in.
    std::stable_sort(sets.begin(), sets.end(), newerFirst);
    return sets;
}

std::string itemsText(const SurveyedSet& set) {
    std::vector<std::string> items;
    const auto& folders = set.numberedFolders;
    // Any one of the three is enough, and the word appears once: folders 1, 3 and 5 give
    // "contacts,uins".
    if (holds(folders, "1") || holds(folders, "4") || holds(folders, "5"))
        items.emplace_back("contacts");
    if (holds(folders, "2"))
        items.emplace_back("bookmarks");
    if (holds(folders, "3"))
        items.emplace_back("uins");
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ",") + item;
    return text.empty() ? "-" : text;
}

// The table fixes the order of the output: folders 1 and 5 give "98a,99b", while 2 and 3 add
// nothing.
std::string releasesText(const SurveyedSet& set) {
    std::string text;
    const std::pair<const char*, const char*> releases[] = {
        {"1", "98a"}, {"4", "99a"}, {"5", "99b"}};
    for (const auto& [number, release] : releases) {
        if (!holds(set.numberedFolders, number))
            continue;
        if (!text.empty())
            text += ',';
        text += release;
    }
    return text.empty() ? "-" : text;
}

}  // namespace vellorin
