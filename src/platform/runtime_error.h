// Windows run-time errors as the rest of the program sees them.
//
// Every failure below the registry travels as a RuntimeError that carries the Windows run-time
// error number (52 "Bad file name or number", 76 "Path not found", ...) and its standard
// description, so the error traps above this layer can be written against those numbers.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vellorin::platform {

// The run-time error numbers this program raises or traps.
namespace err {
inline constexpr int kBadFileName = 52;        // "Bad file name or number"
inline constexpr int kFileNotFound = 53;       // "File not found"
inline constexpr int kDeviceIo = 57;           // "Device I/O error"
inline constexpr int kFileAlreadyExists = 58;  // "File already exists"
inline constexpr int kDiskFull = 61;           // "Disk full"
inline constexpr int kDeviceUnavailable = 68;  // "Device unavailable"
inline constexpr int kPermissionDenied = 70;   // "Permission denied"
inline constexpr int kPathFileAccess = 75;     // "Path/File access error"
inline constexpr int kPathNotFound = 76;       // "Path not found"
}  // namespace err

// The standard description of a run-time error number; "Application-defined or object-defined
// error" for a number this table does not know.
std::string_view standardDescription(int number);

// The run-time error number for a host errno value (ENOENT -> 53, ENOSPC -> 61, ...).
int runtimeErrorFromErrno(int errnoValue);

// What lies behind an error where the standard description would leave the user guessing: the
// box then says it in words of its own.
enum class ErrorCause {
    None,
    ReadOnlyMedium,    // the medium (or its mount) takes no writes
    NoPermission,      // the user may not write in the folder
    NameRefused,       // a name the target's file system does not allow
    NameOutsideAscii,  // a name with characters outside ASCII, which the target does not take
    NameTooLong,       // a name longer than the target's file system allows
    FileTooLarge,      // a file larger than the target's file system holds (FAT32: 4 GiB)
    FileInTheWay,      // a file stands where a folder is to be made
};

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(int number);
    // Device unavailable (68) for the drive `letter`, which the box text then names.
    static RuntimeError driveUnavailable(char letter);
    // Error `number` for the reason `cause`; `folder` names the folder of NoPermission, or the
    // one that FileInTheWay keeps from being made.
    RuntimeError(int number, ErrorCause cause, std::string folder = {});

    int number() const noexcept { return number_; }
    // The standard description, e.g. "Path not found".
    std::string_view description() const { return standardDescription(number_); }
    // The drive the error is about, in lower case; 0 when it names none.
    char drive() const noexcept { return drive_; }
    ErrorCause cause() const noexcept { return cause_; }

    // The same error, about the drive `letter` (a read-only medium is then named by it).
    RuntimeError onDrive(char letter) const;

    // What a box that reports this error says, in the program's language: the standard
    // description, except for a drive that is not available, which is named ("Drive d: is not
    // available." and what to do), and for an error with a cause, which is said ("Drive d: is
    // read-only.").
    std::string boxText() const;

private:
    int number_;
    char drive_ = 0;
    ErrorCause cause_ = ErrorCause::None;
    std::string folder_;
};

// Throws RuntimeError(runtimeErrorFromErrno(errnoValue)), with its cause where the errno value
// tells one: a read-only file system (EROFS), a file too large for it (EFBIG).
[[noreturn]] void throwFromErrno(int errnoValue);

}  // namespace vellorin::platform
