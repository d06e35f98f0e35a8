/*
 * Two walks feed one map keyed by the folded path below each folder: the ICQ folder's walk makes
 * entries, then the set's walk completes them or adds its own. The map's order is what sorts the
 * result, and each pair gets the time step of the set's medium just before it is moved out.
 */
#include "engine/folder_pairing.h"

#include <map>

#include "platform/name_case.h"
#include "platform/runtime_error.h"

namespace vellorin {

namespace {

// Calls `found` with every plain file below `folder`, named by its path from there.
template <typename Found>
void walk(const platform::FileSystem& files, const std::string& folder, const std::string& below,
          const Found& found) {
    // The catch stands in each recursive call, so a listing that fails ends its own level alone:
    // pairs already found stay, and the level above goes on with its next sub-folder.
    try {
        for (const std::string& name : files.listPlainFiles(folder))
            found(below + name, folder + "\\" + name);
        for (const std::string& name : files.subfolders(folder))
            walk(files, folder + "\\" + name, below + name + "\\", found);
    } catch (const platform::RuntimeError&) {
    }
}

}  // namespace

std::vector<FilePair> pairFiles(const platform::FileSystem& files, std::string_view icqFolder,
                                std::string_view setFolder) {
    std::map<std::string, FilePair> pairs;  // by the folded path
    walk(files, std::string(icqFolder), "", [&](const std::string& path, const std::string& full) {
        FilePair& pair = pairs[platform::foldName(path)];
        pair.path = path;
        pair.inIcq = true;
        pair.icqTime = files.modificationTime(full);
    });
    walk(files, std::string(setFolder), "", [&](const std::string& path, const std::string& full) {
        FilePair& pair = pairs[platform::foldName(path)];
        // The ICQ folder's spelling wins: "History.dat" there and "HISTORY.DAT" in the set make
        // one pair, named "History.dat".
        if (pair.path.empty())
            pair.path = path;
        pair.inSet = true;
        pair.setTime = files.modificationTime(full);
    });
    const std::int64_t step = files.modificationTimeStep(setFolder);
    std::vector<FilePair> sorted;
    sorted.reserve(pairs.size());
    for (auto& [folded, pair] : pairs) {
        pair.setTimeStep = step;
        sorted.push_back(std::move(pair));
    }
    return sorted;
}

}  // namespace vellorin
