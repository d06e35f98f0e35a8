/*
 * Turns the locale variables into an ordered list of languages, and that list into the path of a
 * catalogue. messageLanguage first settles whether the program speaks English at all, and only
 * then collects the names to try; catalogueFile walks them and stops at the first readable file.
 * The environment comes in through a function, so the choice can be made from any set of
 * variables.
 */
#include "cli/message_language.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace vellorin::cli {

namespace {

// An unset variable and an empty one look the same to the callers, so an empty LC_ALL falls
// through to LC_MESSAGES. The value is copied at once and no pointer into the environment is kept.
std::string valueOf(const EnvironmentReader& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr ? value : "";
}

// Empty text fails the test. The cast matters because the ctype functions are undefined for
// negative char values.
bool allOf(std::string_view text, int (*test)(int)) {
    for (const char c : text)
        if (test(static_cast<unsigned char>(c)) == 0)
            return false;
    return !text.empty();
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

struct LocaleName {
    std::string language;   // "de"
    std::string territory;  // "DE", or empty
};

// A locale name as the environment gives it, "de_DE.UTF-8@euro", "sr-Latn-RS" or "de": its
// language and territory; nothing when it is not one.
std::optional<LocaleName> splitLocaleName(std::string_view name) {
    // Drops the encoding and the modifier: "de_DE.UTF-8@euro" becomes "de_DE". The loop below
    // pushes at least one part even for an empty name, so parts.front() is valid.
    name = name.substr(0, name.find_first_of(".@"));
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = name.find_first_of("_-", start);
        parts.push_back(name.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (parts.front().size() < 2 || parts.front().size() > 3 || !allOf(parts.front(), isalpha))
        return std::nullopt;
    LocaleName locale{lowerCase(std::string(parts.front())), {}};
    std::size_t next = 1;
    // For "sr-Latn-RS" this steps over "Latn", and "RS" is then read as the territory, giving
    // "sr_RS".
    if (next < parts.size() && parts[next].size() == 4 && allOf(parts[next], isalpha))
        ++next;  // a script
    if (next < parts.size()) {
        const std::string_view territory = parts[next];
        // A territory is two letters or three digits and must be the last part, so "de_" and
        // "de_DE_x" are both refused.
        if (!((territory.size() == 2 && allOf(territory, isalpha)) ||
              (territory.size() == 3 && allOf(territory, isdigit))) ||
            next + 1 != parts.size())
            return std::nullopt;
        locale.territory = std::string(territory);
    }
    return locale;
}

std::string uiName(const LocaleName& locale) {
    return locale.territory.empty() ? locale.language : locale.language + "_" + locale.territory;
}

bool readable(const std::string& path) {
    return ::access(path.c_str(), R_OK) == 0;
}

}  // namespace

MessageLanguage messageLanguage(const EnvironmentReader& environment) {
    std::string locale = valueOf(environment, "LC_ALL");
    if (locale.empty())
        locale = valueOf(environment, "LC_MESSAGES");
    if (locale.empty())
        locale = valueOf(environment, "LANG");
    // This return comes before LANGUAGE is read, so LANGUAGE has no effect in the C locale.
    // "C.UTF-8" gets past this test but ends in English too, since splitLocaleName refuses a
    // language of one letter.
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return {};
    const std::string list = valueOf(environment, "LANGUAGE");
    std::vector<std::string> entries;
    // An unset LANGUAGE leaves the entries empty, which the fallback to the locale below relies
    // on. A doubled colon gives an empty entry, which splitLocaleName refuses later.
    for (std::size_t start = 0; !list.empty();) {
        const std::size_t end = list.find(':', start);
        entries.push_back(list.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    std::string chosen = locale;
    // Only an entry with '_' can override the locale here. With LANG=en_US and LANGUAGE=de the
    // choice stays en_US and the result is English; with LANGUAGE=de_AT it is German.
    for (const std::string& entry : entries)
        if (entry.find('_') != std::string::npos) {
            chosen = entry;
            break;
        }
    const std::optional<LocaleName> language = splitLocaleName(chosen);
    if (!language || language->language == "en")
        return {};
    MessageLanguage result{false, {}};
    if (entries.empty())
        entries.push_back(locale);
    for (const std::string& entry : entries)
        if (const std::optional<LocaleName> name = splitLocaleName(entry))
            result.languages.push_back(uiName(*name));
    // Reached when LANGUAGE holds no usable name. The language then comes from the locale, because
    // a usable entry chosen above would already be in the list.
    if (result.languages.empty())
        result.languages.push_back(uiName(*language));
    return result;
}

MessageLanguage processMessageLanguage() {
    return messageLanguage([](const char* name) { return std::getenv(name); });
}

std::optional<std::string> catalogueFile(const std::string& folder, const std::string& name,
                                         const std::vector<std::string>& languages) {
    const std::string stem = folder + "/" + name + "_";
    for (const std::string& language : languages) {
        // For "de_AT" the order is de_AT, de, de_at, de: the name as written is shortened fully
        // before its lower-case form is tried.
        for (const std::string& form : {language, lowerCase(language)}) {
            for (std::string tried = form;;) {
                if (readable(stem + tried + ".qm"))
                    return stem + tried + ".qm";
                const std::size_t cut = tried.rfind('_');
                // A name is never shortened to nothing: a '_' at its start ends the search for
                // this form.
                if (cut == std::string::npos || cut == 0)
                    break;
                tried.resize(cut);
            }
        }
    }
    return std::nullopt;
}

}  // namespace vellorin::cli
