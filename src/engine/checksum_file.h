// The checksum file of a backup set, "Vellorin.sha256" beside the information file: the SHA-256
// of every file in the set's numbered folders, at every level, one line each in the format of
// GNU sha256sum, so that `sha256sum -c Vellorin.sha256` in the set folder checks a set by hand.
//
// A line is 64 lower-case hexadecimal digits, two blanks and the file's path below the set
// folder with "/" between its parts ("3/12345678/history.dat"). A path holding a backslash, a
// line feed or a carriage return is written as sha256sum writes it: the line starts with a
// backslash, and those characters become "\\", "\n" and "\r".
//
// The information file stays as it always was: other installations read it and know nothing of
// the checksums. One of them may back up into the set later without updating the checksum
// file, so a set counts as verified only while its checksum file is there and the information
// file is not newer than it. A set that is not verified is never called damaged.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/file_system.h"
#include "platform/sha256.h"

namespace vellorin {

struct ChecksumEntry {
    std::string path;  // below the set folder, parts separated by "/"
    platform::Sha256Digest digest;
};

// The entries of a checksum file, in its order, and how many of its lines were not lines of
// that format (they are left out).
struct ChecksumList {
    std::vector<ChecksumEntry> entries;
    std::size_t malformedLines = 0;
};

// A path below the set as a Windows path names it ("3\12345678\history.dat") in the checksum
// file's form ("3/12345678/history.dat"), and back.
std::string checksumPath(std::string_view windowsPath);
std::string windowsPathOf(std::string_view checksumPath);

// The file's text for `entries`, in their order.
std::string checksumFileText(const std::vector<ChecksumEntry>& entries);

// The entries of a checksum file's text. Lines in sha256sum's binary form ("<digest> *<path>")
// are read too; empty lines are skipped.
ChecksumList parseChecksumFile(std::string_view text);

// Writes the checksum file of the set folder S (a Windows path) by a safe replacement. Throws
// platform::RuntimeError when it cannot be written.
void writeChecksumFile(platform::FileSystem& files, std::string_view setFolder,
                       const std::vector<ChecksumEntry>& entries);

// Whether a set's checksums can be trusted.
enum class ChecksumState {
    Current,     // the checksum file is there and not older than the information file
    Missing,     // no checksum file (a set made by an older version): not verified
    Outdated,    // the information file is newer: another installation backed up since
    Unfinished,  // a backup into the set did not finish: files may be newer than their lines
};

struct SetChecksums {
    ChecksumState state = ChecksumState::Missing;
    ChecksumList list;  // empty unless the state is Current
};

// The checksums of the set folder S. A checksum file that cannot be read counts as missing; a
// set that carries the mark of an unfinished backup (backup_set.h) is not verified either.
SetChecksums readSetChecksums(const platform::FileSystem& files, std::string_view setFolder);

// The digests a set's checksums give the files of one numbered folder, by their paths below it
// (Windows paths, matched without regard to case); nothing for a file they do not list.
std::function<std::optional<platform::Sha256Digest>(const std::string& path)> folderDigests(
    const ChecksumList& list, std::string_view numberedFolder);

// The checksums a backup writes into a set: the earlier file's lines where that file was
// current (files the backup did not copy again are as they were), each file copied now with the
// digest of the bytes copied.
class ChecksumUpdate {
public:
    explicit ChecksumUpdate(const SetChecksums& earlier);

    // The file `path` below the numbered folder `numberedFolder` (a Windows path) was copied
    // with the digest `digest`.
    void copied(std::string_view numberedFolder, std::string_view path,
                const platform::Sha256Digest& digest);

    // Every line, in order: earlier lines whose file is still in the set folder S, and the new.
    // Taken out: the update holds nothing afterwards (a large set's lines are held once).
    std::vector<ChecksumEntry> takeEntries(const platform::FileSystem& files,
                                           std::string_view setFolder);

private:
    std::vector<ChecksumEntry> entries_;
    std::vector<char> carried_;  // per entry: from the earlier file, not copied again
    std::unordered_map<std::string, std::size_t> byFoldedPath_;
};

}  // namespace vellorin
