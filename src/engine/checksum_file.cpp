/*
 * Converts checksum entries to text and back, judges whether a set's stored checksums still apply,
 * and merges them with the digests of a new backup. Reading runs from readSetChecksums through
 * parseChecksumFile to a ChecksumList, which folderDigests turns into a lookup and ChecksumUpdate
 * takes as its starting point. For writing, copied records each file, takeEntries hands out the
 * final list and writeChecksumFile stores it. Paths are case-folded only as map keys, so the
 * entries keep their own spelling.
 */
#include "engine/checksum_file.h"

#include <algorithm>
#include <optional>

#include "engine/file_names.h"
#include "platform/name_case.h"
#include "platform/runtime_error.h"

namespace vellorin {

namespace {

// A line feed would cut the entry in two, and a backslash would read as the start of an escape.
bool needsEscaping(std::string_view path) {
    return path.find_first_of("\\\n\r") != std::string_view::npos;
}

std::string escaped(std::string_view path) {
    std::string out;
    out.reserve(path.size() + 4);
    for (const char c : path) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The path an escaped line spells; nothing for an escape sha256sum does not write.
std::optional<std::string> unescaped(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '\\') {
            out += path[i];
            continue;
        }
        // Steps to the character after the backslash; a path that ends in a lone backslash has
        // none and is rejected. A backslash followed by "n" becomes one line feed, while one
        // followed by "t" makes the whole line malformed.
        if (++i == path.size())
            return std::nullopt;
        switch (path[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

std::optional<ChecksumEntry> parseLine(std::string_view line) {
    // The backslash stands before the digest, not before the path. Removing it first lets the
    // fixed offsets below serve both forms of line.
    const bool escapedLine = !line.empty() && line.front() == '\\';
    if (escapedLine)
        line.remove_prefix(1);
    constexpr std::size_t kDigits = 64;
    // The least length is 67: 64 digits, two separator characters and one character of path. It is
    // tested first, so that reading positions 64 and 65 stays inside the line.
    if (line.size() < kDigits + 3 || line[kDigits] != ' ' ||
        (line[kDigits + 1] != ' ' && line[kDigits + 1] != '*'))
        return std::nullopt;
    const std::optional<platform::Sha256Digest> digest =
        platform::digestFromHex(line.substr(0, kDigits));
    if (!digest)
        return std::nullopt;
    const std::string_view raw = line.substr(kDigits + 2);
    std::optional<std::string> path = escapedLine ? unescaped(raw) : std::string(raw);
    if (!path || path->empty())
        return std::nullopt;
    return ChecksumEntry{std::move(*path), *digest};
}

std::string inSet(std::string_view setFolder, const char* name) {
    return std::string(setFolder) + "\\" + name;
}

}  // namespace

std::string checksumPath(std::string_view windowsPath) {
    std::string path(windowsPath);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string windowsPathOf(std::string_view checksumPath) {
    std::string path(checksumPath);
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string checksumFileText(const std::vector<ChecksumEntry>& entries) {
    std::string text;
    // Only a reservation, not a limit: digest, blanks and line feed take 67 bytes, which leaves 29
    // per entry for the path.
    text.reserve(entries.size() * 96);
    for (const ChecksumEntry& entry : entries) {
        const bool escape = needsEscaping(entry.path);
        if (escape)
            text += '\\';
        text += platform::hexOf(entry.digest);
        text += "  ";
        text += escape ? escaped(entry.path) : entry.path;
        text += '\n';
    }
    return text;
}

ChecksumList parseChecksumFile(std::string_view text) {
    ChecksumList list;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a line feed is still parsed: end is npos, the line is the rest of
        // the text, and removing all of it ends the loop. Otherwise the line feed goes too, hence
        // end + 1.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty())
            continue;
        if (std::optional<ChecksumEntry> entry = parseLine(line))
            list.entries.push_back(std::move(*entry));
        else
            ++list.malformedLines;
    }
    return list;
}

void writeChecksumFile(platform::FileSystem& files, std::string_view setFolder,
                       const std::vector<ChecksumEntry>& entries) {
    files.writeFile(inSet(setFolder, kChecksumFileName), checksumFileText(entries));
}

SetChecksums readSetChecksums(const platform::FileSystem& files, std::string_view setFolder) {
    SetChecksums result;
    const std::string checksums = inSet(setFolder, kChecksumFileName);
    const std::optional<std::int64_t> checked = files.modificationTime(checksums);
    if (!checked)
        return result;
    // Checked before the times, because after an interrupted backup the files may no longer match
    // their lines, whatever the two times say.
    if (files.isPlainFile(inSet(setFolder, kUnfinishedMarkName))) {
        result.state = ChecksumState::Unfinished;
        return result;
    }
    const std::optional<std::int64_t> informed =
        files.modificationTime(inSet(setFolder, kInformationFileName));
    // Only a strictly newer information file counts, so equal times remain current. Without an
    // information file there is nothing to compare, and the checksums are not outdated.
    if (informed && *informed > *checked) {
        result.state = ChecksumState::Outdated;
        return result;
    }
    try {
        result.list = parseChecksumFile(files.readFile(checksums));
    } catch (const platform::RuntimeError&) {
        return result;
    }
    // Set only after the file has been read; a failed read returns above with the default state,
    // Missing, and an empty list.
    result.state = ChecksumState::Current;
    return result;
}

std::function<std::optional<platform::Sha256Digest>(const std::string& path)> folderDigests(
    const ChecksumList& list, std::string_view numberedFolder) {
    // Held by a shared pointer so that copies of the returned function share one map. The map has
    // its own keys and digests and does not depend on the list living on.
    auto digests = std::make_shared<std::unordered_map<std::string, platform::Sha256Digest>>();
    // The slash keeps folder "1" from matching "10/a". Under "3", the entry
    // "3/12345678/history.dat" is stored by the folded form of "12345678\history.dat"; if two
    // entries fold alike, the first one's digest stays.
    const std::string prefix = std::string(numberedFolder) + "/";
    for (const ChecksumEntry& entry : list.entries)
        if (entry.path.size() > prefix.size() && entry.path.compare(0, prefix.size(), prefix) == 0)
            digests->emplace(platform::foldName(windowsPathOf(entry.path.substr(prefix.size()))),
                             entry.digest);
    return [digests](const std::string& path) -> std::optional<platform::Sha256Digest> {
        const auto found = digests->find(platform::foldName(path));
        if (found == digests->end())
            return std::nullopt;
        return found->second;
    };
}

ChecksumUpdate::ChecksumUpdate(const SetChecksums& earlier) {
    // Starting empty in every other state keeps doubtful digests out of the new file, which then
    // lists only what this backup copied.
    if (earlier.state != ChecksumState::Current)
        return;
    for (const ChecksumEntry& entry : earlier.list.entries) {
        // The size before the push is the index the entry is about to take. An entry whose folded
        // path is already known is skipped before either vector grows, so entries_ and carried_
        // stay in step.
        if (!byFoldedPath_.emplace(platform::foldName(entry.path), entries_.size()).second)
            continue;
        entries_.push_back(entry);
        carried_.push_back(1);
    }
}

void ChecksumUpdate::copied(std::string_view numberedFolder, std::string_view path,
                            const platform::Sha256Digest& digest) {
    std::string inSet = std::string(numberedFolder) + "/" + checksumPath(path);
    const auto [at, added] = byFoldedPath_.emplace(platform::foldName(inSet), entries_.size());
    if (!added) {
        // The file replaces its earlier line in place: the position stays, the spelling and digest
        // are the new ones. Clearing the flag exempts it from the check in takeEntries.
        entries_[at->second] = {std::move(inSet), digest};
        carried_[at->second] = 0;
        return;
    }
    entries_.push_back({std::move(inSet), digest});
    carried_.push_back(0);
}

std::vector<ChecksumEntry> ChecksumUpdate::takeEntries(const platform::FileSystem& files,
                                                       std::string_view setFolder) {
    // The map's values are indexes into entries_, which is emptied below; left in place, they
    // would point at nothing.
    byFoldedPath_ = {};
    std::vector<ChecksumEntry> kept;
    kept.reserve(entries_.size());
    // Only carried lines are checked against the set folder, which drops files removed since the
    // earlier backup. Files copied in this run are kept without a look at the medium.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!carried_[i] ||
            files.isPlainFile(std::string(setFolder) + "\\" + windowsPathOf(entries_[i].path)))
            kept.push_back(std::move(entries_[i]));
    entries_ = {};
    carried_ = {};
    return kept;
}

}  // namespace vellorin
