/*
 * Keeps the list of stale files as a small text file: it parses the lines into paths and times,
 * merges a backup's outcome into them, and writes the whole list back or removes the file when the
 * list is empty. The merge has to read the old mark before it writes, since the lines of folders
 * not copied this time and the times of files named earlier exist nowhere else.
 */
#include "engine/incomplete_set_mark.h"

#include <algorithm>
#include <ctime>
#include <unordered_map>

#include "engine/file_names.h"
#include "platform/name_case.h"
#include "platform/runtime_error.h"

namespace vellorin {

namespace {

// Must not contain a tab: the lack of one is how parseMark tells this line from an entry.
constexpr const char* kHeading =
    "The last back up into this folder could not refresh these files; each is older than the "
    "rest of the set since the time before it (UTC).";

std::string markPath(std::string_view setFolder) {
    return std::string(setFolder) + "\\" + kIncompleteMarkName;
}

// Without a backslash `find` gives npos and the whole path is taken, so "3" and "3\a.dat" both
// yield "3".
std::string_view numberedFolderOf(std::string_view path) {
    return path.substr(0, path.find('\\'));
}

bool inAny(const std::vector<std::string>& folders, std::string_view path) {
    return std::find(folders.begin(), folders.end(), numberedFolderOf(path)) != folders.end();
}

std::vector<OlderFile> parseMark(std::string_view text) {
    std::vector<OlderFile> older;
    while (!text.empty()) {
        // A last line without a newline gives npos: the rest of the text becomes the line, and
        // removing all of it ends the loop.
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The first tab divides time from path. A line with nothing before it or nothing after it
        // is dropped.
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0 || tab + 1 == line.size())
            continue;  // the heading, or a line that names nothing
        older.push_back({std::string(line.substr(tab + 1)), std::string(line.substr(0, tab))});
    }
    return older;
}

std::string markText(const std::vector<OlderFile>& older) {
    std::string text = std::string(kHeading) + "\r\n";
    for (const OlderFile& file : older)
        text += file.since + "\t" + file.path + "\r\n";
    return text;
}

}  // namespace

std::string markTime(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[32];
    // Seconds are cut off, not rounded: 17:20:59 is written as 17:20.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}

std::vector<OlderFile> readIncompleteMark(const platform::FileSystem& files,
                                          std::string_view setFolder,
                                          const std::vector<std::string>& numberedFolders) {
    std::vector<OlderFile> older;
    try {
        older = parseMark(files.readFile(markPath(setFolder)));
    } catch (const platform::RuntimeError&) {
        return {};
    }
    // An empty list means no filter, which is how recordIncompleteBackup gets every line.
    if (!numberedFolders.empty())
        std::erase_if(older,
                      [&](const OlderFile& file) { return !inAny(numberedFolders, file.path); });
    return older;
}

void recordIncompleteBackup(platform::FileSystem& files, std::string_view setFolder,
                            const std::vector<std::string>& copiedFolders,
                            const std::vector<std::string>& notRefreshed, std::string_view now) {
    const std::vector<OlderFile> earlier = readIncompleteMark(files, setFolder);
    // Keyed by the folded path, so a file named in another case still finds its time; `emplace`
    // keeps the first line if the mark names a path twice.
    std::unordered_map<std::string, std::string> sinceOf;
    for (const OlderFile& file : earlier)
        sinceOf.emplace(platform::foldName(file.path), file.since);

    std::vector<OlderFile> older;
    // Lines of copied folders are dropped here and come back only if `notRefreshed` names them
    // again.
    for (const OlderFile& file : earlier)
        if (!inAny(copiedFolders, file.path))
            older.push_back(file);
    for (const std::string& path : notRefreshed) {
        // A file keeps the time it was first named at, by itself or with its whole folder.
        auto known = sinceOf.find(platform::foldName(path));
        // If the mark has "3" since 17:20 and "3\a.dat" now fails by itself, the file has no line
        // of its own and takes 17:20 from its folder instead of `now`.
        if (known == sinceOf.end())
            known = sinceOf.find(std::string(numberedFolderOf(path)));
        older.push_back({path, known != sinceOf.end() ? known->second : std::string(now)});
    }

    if (!older.empty()) {
        files.writeFile(markPath(setFolder), markText(older));
        return;
    }
    try {
        files.removeFile(markPath(setFolder));
    } catch (const platform::RuntimeError& error) {
        // A set that had no mark has nothing to remove, which is no failure.
        if (error.number() != platform::err::kFileNotFound)
            throw;
    }
}

}  // namespace vellorin
