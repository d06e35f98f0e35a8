// Keeping the newest generations: after a back up with --keep N has made a new set and it is
// complete and verified, the sets below the folder beyond the N newest whole ones are removed.
//
// Only what the program made is ever removed: a folder named as a generation
// (generation_names.h) that holds nothing but its set folder "Vellorin", which in turn holds
// nothing but the information file, the checksum file, the marks and numbered folders. A set
// made by hand, a folder of another name, a generation that holds anything else, and the newest
// N whole sets stay. An incomplete set does not count toward N, so a run that was cut short never
// pushes a whole set out; it goes once N whole sets are newer than it. A finished set without a
// current checksum file (made before sets carried one) counts as whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/set_survey.h"
#include "platform/file_system.h"

namespace vellorin {

struct PruningFailure {
    std::string holder;       // the generation's folder
    std::string description;  // why it was not removed (the failure's description)
};

struct Pruning {
    std::vector<std::string> removed;  // the generations' folders, newest first
    std::vector<PruningFailure> failed;
};

// The generations of `sets` (newest first, as surveySets gives them) that keeping `keep` whole
// sets removes. `newest` is the holder of the set just made: it is always kept and counted
// first, whatever its name says of the clock.
std::vector<const SurveyedSet*> generationsBeyond(const std::vector<SurveyedSet>& sets, int keep,
                                                  std::string_view newest);

// Removes, in `folder`, the generations beyond the `keep` newest whole sets (see above). A
// generation that holds something else is left; one that cannot be removed whole is left too
// (what could be removed of it is gone) and named in `failed`. A symbolic link inside a
// generation is removed as a link, never followed. Never throws for one generation.
Pruning pruneGenerations(platform::FileSystem& files, std::string_view folder, int keep,
                         std::string_view newest);

}  // namespace vellorin
