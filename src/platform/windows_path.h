// Windows path strings: the root test, the join rule, the floppy test and normalisation.
//
// Pure string functions; nothing here touches the file system. A path is a drive root only when
// it equals "X:\" exactly for a letter X of the site's letter set, in either case; a drive root
// carries a trailing backslash, any other folder has none.
#pragma once

#include <string>
#include <string_view>

namespace vellorin::platform {

// An inclusive range of upper-case drive letters; never reaches past N for the root test.
struct DriveLetters {
    char first;
    char last;
};
inline constexpr DriveLetters kLettersCtoN{'C', 'N'};
inline constexpr DriveLetters kLettersAtoN{'A', 'N'};

// True when `path` is exactly "x:\" or "X:\" for a letter x of `letters` (case-sensitive
// comparison against both spellings; letters after N never count).
bool isDriveRoot(std::string_view path, DriveLetters letters);

// `path` + `name` when isDriveRoot(path, letters), else `path` + "\" + `name`. A root outside the
// set therefore keeps a doubled backslash ("O:\\Vellorin"), which the file system reads as one.
std::string joinPath(std::string_view path, std::string_view name, DriveLetters letters);

// True when a drive list's text is exactly "a:", "A:\", "b:" or "B:\".
bool isFloppyDriveText(std::string_view driveText);

// True when `component` holds a character that Windows refuses in file names: codes below 32
// and < > : " | ? *.
bool hasForbiddenNameCharacter(std::string_view component);

// A Windows path in its normal form: "\" and "/" both separate, empty components are read as
// one, "." and ".." are applied ("..") at the root stays there), a path without a drive letter is
// taken from drive C. The drive letter keeps the case it was given; a drive root ends in "\",
// any other path does not. Throws RuntimeError 52 for a component with a forbidden character or
// a malformed drive part.
std::string normalizeWindowsPath(std::string_view path);

}  // namespace vellorin::platform
