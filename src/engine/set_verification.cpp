/*
 * Compares a set with its checksum list in two passes. The first walks the list and sorts the
 * entries of the chosen folders by what reading each file gave; the second walks those folders on
 * disk and reports what the first did not record in `listed`. Both build paths below the set
 * folder and fold their case, so that the two sides match.
 */
#include "engine/set_verification.h"

#include <algorithm>
#include <unordered_set>

#include "engine/operation_messages.h"
#include "platform/name_case.h"
#include "platform/runtime_error.h"

namespace vellorin {

namespace {

// The first part of a checksum path: its numbered folder.
std::string_view topFolderOf(std::string_view path) {
    // Without a slash the whole path is returned; "3/12345678/history.dat" gives "3".
    return path.substr(0, path.find('/'));
}

bool checks(const std::vector<std::string>& numberedFolders, std::string_view path) {
    return std::find(numberedFolders.begin(), numberedFolders.end(), topFolderOf(path)) !=
           numberedFolders.end();
}

// Appends the plain files of `folder` and of every visible folder below it, each named by
// `below` and its path from there; a folder that cannot be read adds nothing.
void addFilesBelow(const platform::FileSystem& files, const std::string& folder,
                   const std::string& below, std::vector<std::string>& found) {
    // Names go straight into `found`, so those added before a failure stay; a failure deeper down
    // is caught there and does not stop the folders beside it.
    try {
        for (const std::string& name : files.listPlainFiles(folder))
            found.push_back(below + "\\" + name);
        for (const std::string& name : files.subfolders(folder))
            addFilesBelow(files, folder + "\\" + name, below + "\\" + name, found);
    } catch (const platform::RuntimeError&) {
    }
}

bool isMissing(const platform::RuntimeError& error) {
    return error.number() == platform::err::kFileNotFound ||
           error.number() == platform::err::kPathNotFound;
}

}  // namespace

SetVerification verifySet(const platform::FileSystem& files, std::string_view setFolder,
                          const std::vector<std::string>& numberedFolders) {
    SetVerification result;
    const SetChecksums checksums = readSetChecksums(files, setFolder);
    result.state = checksums.state;
    // The lists are empty here too, so a caller must look at the state before taking that as a
    // good result; whole() does.
    if (!result.verified())
        return result;

    const std::string set(setFolder);
    std::unordered_set<std::string> listed;
    for (const ChecksumEntry& entry : checksums.list.entries) {
        if (!checks(numberedFolders, entry.path))
            continue;
        const std::string path = windowsPathOf(entry.path);
        // Recorded before the read, so that a damaged or unreadable file is not reported a second
        // time as unlisted.
        listed.insert(platform::foldName(path));
        try {
            if (files.digestFromMedium(set + "\\" + path) == entry.digest)
                ++result.checked;
            else
                result.damaged.push_back(path);
        } catch (const platform::RuntimeError& error) {
            if (isMissing(error))
                result.missing.push_back(path);
            else
                result.unreadable.push_back({path, failureDescription(error)});
        }
    }

    for (const std::string& folder : numberedFolders) {
        std::vector<std::string> present;
        addFilesBelow(files, set + "\\" + folder, folder, present);
        for (std::string& path : present)
            if (listed.count(platform::foldName(path)) == 0)
                result.unlisted.push_back(std::move(path));
    }
    return result;
}

}  // namespace vellorin
