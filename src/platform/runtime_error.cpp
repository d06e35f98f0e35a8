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
    {EIO, err::kDeviceIo},
};

}  // namespace

std::string_view standardDescription(int number) {
    for (const Description& d : kDescriptions)
        if (d.number == number)
            return d.text;
    return VELLORIN_TRANSLATE_NOOP("RuntimeError", "Application-defined or object-defined error");
}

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
    if ((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))
        error.drive_ = static_cast<char>(letter | 0x20);
    return error;
}

std::string RuntimeError::boxText() const {
    if (number_ == err::kDeviceUnavailable && drive_ != 0)
        return withArguments(translate("RuntimeError",
                                       "Drive %1: is not available.\r"
                                       "Insert its disk or connect it again, then try once more."),
                             {std::string(1, drive_)});
    return translate("RuntimeError", std::string(description()).c_str());
}

void throwFromErrno(int errnoValue) {
    throw RuntimeError(runtimeErrorFromErrno(errnoValue));
}

}  // namespace vellorin::platform
