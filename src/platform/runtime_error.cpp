#include "platform/runtime_error.h"

#include <cerrno>
#include <string>
#include <utility>

#include "platform/translation.h"

namespace vellorin::platform {

namespace {

struct Description {
    int number;
    std::string_view text;
};

// The text here is both the description handed out and the key boxText() passes to translate(), so
// a changed wording also needs its translations changed. Numbers 7 and 67 have no constant in err
// and appear as plain numbers in the errno table too.
constexpr Description kDescriptions[] = {
    {5, VELLORIN_TRANSLATE_NOOP("RuntimeError", "Invalid procedure call or argument")},
    {6, VELLORIN_TRANSLATE_NOOP("RuntimeError", "Overflow")},
    {7, VELLORIN_TRANSLATE_NOOP("RuntimeError", "Out of memory")},
    {52, VELLORIN_TRANSLATE_NOOP("RuntimeError", "Bad file name or number")},
    {53, VELLORIN_TRANSLATE_NOOP("RuntimeError", "File not found")},
    {55, VELLORIN_TRANSLATE_NOOP("RuntimeError", "File already open")},
    {57, VELLORIN_TRANSLATE_NOOP("RuntimeError", "Device I/O error")},
    {58, VELLORIN_TRANSLATE_NOOP("RuntimeError", "File already exists")},
    {61, VELLORIN_TRANSLATE_NOOP("RuntimeError", "Disk full")},
    {67, VELLORIN_TRANSLATE_NOOP("RuntimeError", "Too many files")},
    {68, VELLORIN_TRANSLATE_NOOP("RuntimeError", "Device unavailable")},
    {70, VELLORIN_TRANSLATE_NOOP("RuntimeError", "Permission denied")},
    {71, VELLORIN_TRANSLATE_NOOP("RuntimeError", "Disk not ready")},
    {75, VELLORIN_TRANSLATE_NOOP("RuntimeError", "Path/File access error")},
    {76, VELLORIN_TRANSLATE_NOOP("RuntimeError", "Path not found")},
};

// Host errno values and the run-time error a Windows program would have seen for them.
constexpr std::pair<int, int> kErrnoMap[] = {
    {ENOENT, err::kFileNotFound},
    {ENOTDIR, err::kPathNotFound},
    {ENAMETOOLONG, err::kBadFileName},
    {EINVAL, err::kBadFileName},
    {EILSEQ, err::kBadFileName},
    {EEXIST, err::kFileAlreadyExists},
    {ENOSPC, err::kDiskFull},
    {EDQUOT, err::kDiskFull},
    {EFBIG, err::kDiskFull},
    {EACCES, err::kPermissionDenied},
    {EPERM, err::kPermissionDenied},
    {EROFS, err::kPermissionDenied},
    {ETXTBSY, err::kPermissionDenied},
    {EBUSY, err::kPathFileAccess},
    {EISDIR, err::kPathFileAccess},
    {ENOTEMPTY, err::kPathFileAccess},
    {EXDEV, err::kPathFileAccess},
    {ELOOP, err::kPathFileAccess},
    {EMFILE, 67},
    {ENFILE, 67},
    {ENOMEM, 7},
    {ENXIO, err::kDeviceUnavailable},
    {ENODEV, err::kDeviceUnavailable},
    {ENOMEDIUM, err::kDeviceUnavailable},
    {EBADF, err::kBadFileName},
    {EOPNOTSUPP, err::kPathFileAccess},
    {ESTALE, err::kDeviceUnavailable},
    {ENOTCONN, err::kDeviceUnavailable},
    {ECONNABORTED, err::kDeviceUnavailable},  // a FUSE daemon that ended during the call
    {EIO, err::kDeviceIo},
};

}  // namespace

std::string_view standardDescription(int number) {
    for (const Description& d : kDescriptions)
        if (d.number == number)
            return d.text;
    return VELLORIN_TRANSLATE_NOOP("RuntimeError", "Application-defined or object-defined error");
}

// The first match wins, and an errno without an entry becomes 57, "Device I/O error". ENOENT gives
// 53 even when it is a folder on the path that is missing; 76 comes only from ENOTDIR.
int runtimeErrorFromErrno(int errnoValue) {
    for (const auto& [host, runtime] : kErrnoMap)
        if (host == errnoValue)
            return runtime;
    return err::kDeviceIo;
}

RuntimeError::RuntimeError(int number)
    : std::runtime_error(std::string(standardDescription(number))), number_(number) {}

RuntimeError RuntimeError::driveUnavailable(char letter) {
    RuntimeError error(err::kDeviceUnavailable);
    // Setting bit 0x20 lowers an ASCII letter: 'D' (0x44) becomes 'd' (0x64). Anything but a
    // letter leaves drive_ at 0, and boxText() then shows the plain description.
    if ((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))
        error.drive_ = static_cast<char>(letter | 0x20);
    return error;
}

RuntimeError::RuntimeError(int number, ErrorCause cause, std::string folder)
    : RuntimeError(number) {
    cause_ = cause;
    folder_ = std::move(folder);
}

RuntimeError RuntimeError::onDrive(char letter) const {
    RuntimeError error(*this);
    if ((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))
        error.drive_ = static_cast<char>(letter | 0x20);
    return error;
}

std::string RuntimeError::boxText() const {
    const std::string drive(1, drive_);
    switch (cause_) {
        case ErrorCause::None:
            break;
        case ErrorCause::ReadOnlyMedium:
            if (drive_ == 0)
                return translate("RuntimeError", "The medium is read-only.");
            return withArguments(translate("RuntimeError", "Drive %1: is read-only."), {drive});
        case ErrorCause::NoPermission:
            if (folder_.empty())
                return translate("RuntimeError", "You have no permission to write in this folder.");
            return withArguments(
                translate("RuntimeError", "You have no permission to write in %1."), {folder_});
        case ErrorCause::NameRefused:
            return translate("RuntimeError",
                             "The medium does not allow this name. FAT, exFAT and NTFS refuse the "
                             "characters \" * / : < > ? \\ | and control characters in names.");
        case ErrorCause::NameOutsideAscii:
            return translate("RuntimeError",
                             "The medium does not allow this name: its file system takes only "
                             "ASCII characters in names.");
        case ErrorCause::NameTooLong:
            return translate("RuntimeError",
                             "The name is too long for the medium. FAT, exFAT and NTFS allow at "
                             "most 255 characters in a name, Linux file systems 255 bytes.");
        case ErrorCause::FileTooLarge:
            return translate("RuntimeError",
                             "The file is larger than the medium allows. FAT32 holds files of at "
                             "most 4 GiB less one byte; exFAT and NTFS hold larger ones.");
        case ErrorCause::FileInTheWay:
            return withArguments(translate("RuntimeError",
                                           "The folder %1 cannot be made: a file of that name is "
                                           "there. Move or rename that file, then try once more."),
                                 {folder_});
    }
    if (number_ == err::kDeviceUnavailable && drive_ != 0)
        return withArguments(translate("RuntimeError",
                                       "Drive %1: is not available.\r"
                                       "Insert its disk or connect it again, then try once more."),
                             {drive});
    return translate("RuntimeError", std::string(description()).c_str());
}

void throwFromErrno(int errnoValue) {
    const int number = runtimeErrorFromErrno(errnoValue);
    if (errnoValue == EROFS)
        throw RuntimeError(number, ErrorCause::ReadOnlyMedium);
    if (errnoValue == EFBIG)
        throw RuntimeError(number, ErrorCause::FileTooLarge);
    throw RuntimeError(number);
}

}  // namespace vellorin::platform
