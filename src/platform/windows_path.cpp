/*
 * Tests, joins and normalises Windows paths purely as text. Joining relies on the root test,
 * because a drive root already ends in a backslash and other folders do not. Normalising takes off
 * the drive, gathers the components that remain after "." and "..", and rebuilds the path with
 * single backslashes.
 */
#include "platform/windows_path.h"

#include <vector>

#include "platform/runtime_error.h"

namespace vellorin::platform {

namespace {

constexpr char kLastRootLetter = 'N';

char toLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

}  // namespace

bool isDriveRoot(std::string_view path, DriveLetters letters) {
    if (path.size() != 3 || path[1] != ':' || path[2] != '\\')
        return false;
    // Clamps the range to N, so a set reaching to Z still recognises no root beyond "N:\".
    const char last = letters.last < kLastRootLetter ? letters.last : kLastRootLetter;
    for (char upper = letters.first; upper <= last; ++upper)
        if (path[0] == upper || path[0] == toLowerAscii(upper))
            return true;
    return false;
}

std::string joinPath(std::string_view path, std::string_view name, DriveLetters letters) {
    std::string joined(path);
    if (!isDriveRoot(path, letters))
        joined += '\\';
    joined += name;
    return joined;
}

bool isFloppyDriveText(std::string_view driveText) {
    // The spellings are matched exactly: "A:" and "a:\" are not floppy texts.
    return driveText == "a:" || driveText == "A:\\" || driveText == "b:" || driveText == "B:\\";
}

bool hasForbiddenNameCharacter(std::string_view component) {
    for (char c : component) {
        // Without the cast, bytes of UTF-8 text above 127 would be negative where char is signed
        // and be refused as control codes.
        if (static_cast<unsigned char>(c) < 32)
            return true;
        switch (c) {
            case '<':
            case '>':
            case ':':
            case '"':
            case '|':
            case '?':
            case '*':
                return true;
            default:
                break;
        }
    }
    return false;
}

// For example "d:/a/./b/..//c" becomes "d:\a\c", and "x" becomes "C:\x".
std::string normalizeWindowsPath(std::string_view path) {
    char drive = 'C';
    if (path.size() >= 2 && path[1] == ':' && isAsciiLetter(path[0])) {
        drive = path[0];
        path.remove_prefix(2);
    }

    std::vector<std::string_view> components;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t end = pos;
        while (end < path.size() && !isSeparator(path[end]))
            ++end;
        const std::string_view component = path.substr(pos, end - pos);
        pos = end + 1;
        if (component.empty() || component == ".")
            continue;
        if (component == "..") {
            if (!components.empty())
                components.pop_back();  // at the root, ".." stays there
            continue;
        }
        // The colon test also catches a malformed drive part: in "1:\x" no drive is taken off, and
        // the component "1:" throws. A component is checked before a later ".." can drop it.
        if (hasForbiddenNameCharacter(component))
            throw RuntimeError(err::kBadFileName);
        components.push_back(component);
    }

    std::string normal{drive, ':', '\\'};
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i > 0)
            normal += '\\';
        normal += components[i];
    }
    return normal;
}

}  // namespace vellorin::platform
