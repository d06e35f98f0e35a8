/*
 * Separates the words of a command line meant for the GUI toolkit from the program's own, and lays
 * the toolkit's out as an argc and argv pair. Splitting and the later search for a display option
 * use the same matcher, so both agree on which word is an option and which is a value.
 */
#include "cli/toolkit_options.h"

#include <optional>
#include <string_view>

namespace vellorin::cli {

namespace {

struct ToolkitOption {
    std::string_view name;  // without its dash
    // The value is the next word, unless it was joined to the name with an equals sign.
    bool takesValue;
    bool valueAfterEquals;  // may also be written -name=value
};

// The options QGuiApplication and QApplication read on Linux.
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"session", true, false},
    {"display", true, false},
    {"geometry", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", false, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
};

// `word` without its one or two leading dashes, or nothing when it is not an option word.
std::optional<std::string_view> optionBody(std::string_view word) {
    // "--style" and "-style" both give "style". A lone "-" or "--" gives nothing, and "---style"
    // gives "-style", which matches no name in the table.
    if (word.starts_with("--") && word.size() > 2)
        return word.substr(2);
    if (word.starts_with('-') && word.size() > 1 && word != "--")
        return word.substr(1);
    return std::nullopt;
}

struct Match {
    // Points into the constant table, so it stays valid after the call; null means the word is no
    // toolkit option.
    const ToolkitOption* option = nullptr;
    bool valueIncluded = false;  // written -name=value
};

Match matchToolkitOption(std::string_view word) {
    const std::optional<std::string_view> body = optionBody(word);
    if (!body)
        return {};
    for (const ToolkitOption& option : kToolkitOptions) {
        if (*body == option.name)
            return {&option, false};
        // The character right after the name must be the equals sign: "-stylesheet=a.qss" also
        // starts with "style", but an "s" follows there, so the loop goes on to "stylesheet".
        if (option.valueAfterEquals && body->starts_with(option.name) &&
            body->size() > option.name.size() && (*body)[option.name.size()] == '=')
            return {&option, true};
    }
    return {};
}

}  // namespace

SplitArguments splitToolkitOptions(const std::vector<std::string>& arguments) {
    SplitArguments split;
    if (arguments.empty())
        return split;
    split.program.push_back(arguments.front());
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // The "--" itself is copied along with the rest, so the program's own parser still sees
        // where its options end.
        if (word == "--") {  // every word after it is the program's
            split.program.insert(split.program.end(), arguments.begin() + std::ptrdiff_t(i),
                                 arguments.end());
            break;
        }
        const Match match = matchToolkitOption(word);
        const bool valueFollows = match.option && match.option->takesValue && !match.valueIncluded;
        // An option that needs a value but stands last is left to the program, so the toolkit list
        // never ends in an option without its value.
        if (!match.option || (valueFollows && i + 1 >= arguments.size())) {
            split.program.push_back(word);
            continue;
        }
        split.toolkit.push_back(word);
        if (valueFollows)
            split.toolkit.push_back(arguments[++i]);
    }
    return split;
}

bool choosesDisplay(const std::vector<std::string>& toolkit) {
    for (std::size_t i = 0; i < toolkit.size(); ++i) {
        const Match match = matchToolkitOption(toolkit[i]);
        if (!match.option)
            continue;
        if (match.option->name == "platform" || match.option->name == "display")
            return true;
        // Steps over the value, so in "-qwindowtitle -display" the second word is taken as a title
        // and not as a choice of display.
        if (match.option->takesValue && !match.valueIncluded)
            ++i;
    }
    return false;
}

ToolkitArguments::ToolkitArguments(const char* programName,
                                   const std::vector<std::string>& toolkit) {
    words_.emplace_back(programName);
    words_.insert(words_.end(), toolkit.begin(), toolkit.end());
    // Pointers are taken only once words_ is complete, since adding a word could move the strings
    // and leave earlier pointers dangling.
    for (std::string& word : words_)
        pointers_.push_back(word.data());
    // Counted from words_, so the closing null pointer that argv needs is not included.
    argc_ = static_cast<int>(words_.size());
    pointers_.push_back(nullptr);
}

}  // namespace vellorin::cli
