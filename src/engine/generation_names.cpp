#include "engine/generation_names.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/runtime_error.h"
#include "platform/windows_path.h"

namespace vellorin {

namespace {

constexpr std::size_t kStampLength = 17;  // "2027-01-02 023000"

// Whether `text` matches `pattern`, where '9' stands for any digit and every other character
// for itself.
bool matches(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (pattern[i] == '9' ? !digit : text[i] != pattern[i])
            return false;
    }
    return true;
}

// The number after the dash: 2 or more, no leading zero, at most six digits.
std::optional<int> suffixNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 6 || digits.front() == '0')
        return std::nullopt;
    int number = 0;
    for (const char c : digits) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0)
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (number < 2)
        return std::nullopt;
    return number;
}

}  // namespace

std::string generationFolderName(const std::tm& localTime, int number) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d%02d%02d", localTime.tm_year + 1900,
                  localTime.tm_mon + 1, localTime.tm_mday, localTime.tm_hour, localTime.tm_min,
                  localTime.tm_sec);
    std::string name = stamp;
    if (number > 1) {
        name += '-';
        name += std::to_string(number);
    }
    return name;
}

std::optional<GenerationName> parseGenerationName(std::string_view name) {
    if (name.size() < kStampLength || !matches(name.substr(0, kStampLength), "9999-99-99 999999"))
        return std::nullopt;
    GenerationName parts{std::string(name.substr(0, kStampLength)), 1};
    if (name.size() == kStampLength)
        return parts;
    if (name[kStampLength] != '-')
        return std::nullopt;
    const std::optional<int> number = suffixNumber(name.substr(kStampLength + 1));
    if (!number)
        return std::nullopt;
    parts.number = *number;
    return parts;
}

std::string generationTimeText(const GenerationName& name) {
    const std::string& s = name.stamp;
    return s.substr(0, 11) + s.substr(11, 2) + ":" + s.substr(13, 2) + ":" + s.substr(15, 2);
}

namespace {

// The number after the highest that a generation of `stamp` in `folder` has; 1 when none has.
int nextNumber(const platform::FileSystem& files, std::string_view folder,
               const std::string& stamp) {
    int highest = 0;
    for (const std::string& name : files.subfolders(folder))
        if (const std::optional<GenerationName> parts = parseGenerationName(name);
            parts && parts->stamp == stamp)
            highest = std::max(highest, parts->number);
    return highest + 1;
}

}  // namespace

std::string createGenerationFolder(platform::FileSystem& files, std::string_view folder,
                                   const std::tm& localTime) {
    // After every generation of that second that is still there, so that a new one never sorts
    // before an older one (the first of the second may have been removed meanwhile).
    const int first = nextNumber(files, folder, generationFolderName(localTime));
    for (int number = first;; ++number) {
        std::string path = platform::joinPath(folder, generationFolderName(localTime, number),
                                              platform::kLettersAtoN);
        try {
            files.createFolder(path);
            return path;
        } catch (const platform::RuntimeError& error) {
            // 75 is also what a folder that may not be made gives: only a name that is taken
            // moves on to the next number.
            if (error.number() != platform::err::kPathFileAccess || !files.fileExists(path) ||
                number >= first + 999)
                throw;
        }
    }
}

}  // namespace vellorin
