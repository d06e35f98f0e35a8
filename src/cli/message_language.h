// The language the program speaks, chosen from the environment as Qt chooses the system
// locale's language on Linux: LC_ALL, else LC_MESSAGES, else LANG names the locale ("C",
// "POSIX" or none: English); the first entry of LANGUAGE that names a territory ("de_AT")
// overrides its language; the languages to look for are LANGUAGE's entries in order, or, when
// it is not set, the locale itself. A catalogue is found for the first of them that has one,
// "de_AT" falling back to "de".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vellorin::cli {

struct MessageLanguage {
    bool english = true;                 // English or the C locale: the English texts only
    std::vector<std::string> languages;  // "de_DE", "de", ... in the order they are tried
};

// Reads an environment variable; null when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// The language `environment` chooses.
MessageLanguage messageLanguage(const EnvironmentReader& environment);

// The language of this process's environment.
MessageLanguage processMessageLanguage();

// The path of `folder`/`name`_<language>.qm for the first language of `languages` that has a
// readable file, each tried whole, in lower case, then shortened at its last '_'; nothing when
// none has one.
std::optional<std::string> catalogueFile(const std::string& folder, const std::string& name,
                                         const std::vector<std::string>& languages);

}  // namespace vellorin::cli
