/*
 * Surveys the folder, picks the surplus generations from that survey, and removes each one whose
 * contents pass a fresh look at the disk. The picked list points into the survey, so the survey
 * has to outlive it. A generation ends up among the removed or the failed, or in neither list when
 * it holds something foreign.
 */
#include "engine/generation_pruning.h"

#include <algorithm>

#include "engine/file_names.h"
#include "engine/operation_messages.h"
#include "platform/name_case.h"
#include "platform/runtime_error.h"

namespace vellorin {

namespace {

bool sameFolder(std::string_view a, std::string_view b) {
    return platform::foldName(std::string(a)) == platform::foldName(std::string(b));
}

bool countsAsWhole(const SurveyedSet& set) {
    return set.condition != SetCondition::Incomplete;
}

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const char* known) { return sameFolder(name, known); });
}

// True when the generation holds only what a back up puts there.
bool madeByTheProgram(const platform::FileSystem& files, const SurveyedSet& set) {
    const std::vector<std::string> holderFolders = files.subfolders(set.holder);
    if (!files.listPlainFiles(set.holder).empty() || holderFolders.size() != 1 ||
        !sameFolder(holderFolders.front(), kSetFolderName))
        return false;
    for (const std::string& name : files.listPlainFiles(set.set))
        if (!isOneOf(name, {kInformationFileName, kChecksumFileName, kUnfinishedMarkName,
                            kIncompleteMarkName}))
            return false;
    for (const std::string& name : files.subfolders(set.set))
        if (!isOneOf(name, {"1", "2", "3", "4", "5"}))
            return false;
    return true;
}

}  // namespace

std::vector<const SurveyedSet*> generationsBeyond(const std::vector<SurveyedSet>& sets, int keep,
                                                  std::string_view newest) {
    // The new set is skipped in the loop, so its place is counted here. With keep 3 and, newest
    // first, the new set, an incomplete B and whole C, D and E: B passes uncounted, C and D raise
    // the count to 3, and E is listed.
    int whole = 1;  // the set just made
    std::vector<const SurveyedSet*> beyond;
    for (const SurveyedSet& set : sets) {
        if (!set.generation || sameFolder(set.holder, newest))
            continue;
        // Asked before the set's condition, so that once the places are full an incomplete set is
        // listed as well as a whole one.
        if (whole >= keep)
            beyond.push_back(&set);
        else if (countsAsWhole(set))
            ++whole;
    }
    return beyond;
}

Pruning pruneGenerations(platform::FileSystem& files, std::string_view folder, int keep,
                         std::string_view newest) {
    Pruning pruning;
    const std::vector<SurveyedSet> sets = surveySets(files, folder);
    for (const SurveyedSet* set : generationsBeyond(sets, keep, newest)) {
        // Inside the loop, so that a failure in the check or the removal is noted for this
        // generation and the next one still gets its turn.
        try {
            if (!madeByTheProgram(files, *set))
                continue;
            // Files go before folders at each level: a removal cut short leaves no set that
            // still says it is finished.
            files.removeTree(set->holder);
            pruning.removed.push_back(set->holder);
        } catch (const std::exception& failure) {
            pruning.failed.push_back({set->holder, failureDescription(failure)});
        }
    }
    return pruning;
}

}  // namespace vellorin
