#include "cli/toolkit_options.h"

#include <QLatin1StringView>
#include <QString>
#include <optional>

namespace vellorin::cli {

namespace {

struct ToolkitOption {
    QLatin1StringView name;  // without its dash
    bool takesValue;
    bool valueAfterEquals;  // may also be written -name=value
};

// The options QGuiApplication and QApplication read on Linux.
constexpr ToolkitOption kToolkitOptions[] = {
    {QLatin1StringView("platform"), true, false},
    {QLatin1StringView("platformpluginpath"), true, false},
    {QLatin1StringView("platformtheme"), true, false},
    {QLatin1StringView("plugin"), true, false},
    {QLatin1StringView("qwindowgeometry"), true, false},
    {QLatin1StringView("qwindowicon"), true, false},
    {QLatin1StringView("qwindowtitle"), true, false},
    {QLatin1StringView("session"), true, false},
    {QLatin1StringView("display"), true, false},
    {QLatin1StringView("geometry"), true, false},
    {QLatin1StringView("style"), true, true},
    {QLatin1StringView("stylesheet"), true, true},
    {QLatin1StringView("qmljsdebugger"), false, true},
    {QLatin1StringView("reverse"), false, false},
    {QLatin1StringView("widgetcount"), false, false},
};

// `word` without its one or two leading dashes, or nothing when it is not an option word.
std::optional<QString> optionBody(const QString& word) {
    if (word.startsWith(QLatin1String("--")) && word.size() > 2)
        return word.mid(2);
    if (word.startsWith(QLatin1Char('-')) && word.size() > 1 && word != QLatin1String("--"))
        return word.mid(1);
    return std::nullopt;
}

struct Match {
    const ToolkitOption* option = nullptr;
    bool valueIncluded = false;  // written -name=value
};

Match matchToolkitOption(const QString& word) {
    const std::optional<QString> body = optionBody(word);
    if (!body)
        return {};
    for (const ToolkitOption& option : kToolkitOptions) {
        if (*body == option.name)
            return {&option, false};
        if (option.valueAfterEquals && body->startsWith(option.name) &&
            body->size() > option.name.size() && body->at(option.name.size()) == QLatin1Char('='))
            return {&option, true};
    }
    return {};
}

}  // namespace

SplitArguments splitToolkitOptions(const QStringList& arguments) {
    SplitArguments split;
    split.program = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        if (word == QLatin1String("--")) {  // every word after it is the program's
            split.program << arguments.mid(i);
            break;
        }
        const Match match = matchToolkitOption(word);
        const bool valueFollows = match.option && match.option->takesValue && !match.valueIncluded;
        if (!match.option || (valueFollows && i + 1 >= arguments.size())) {
            split.program << word;
            continue;
        }
        split.toolkit << word;
        if (valueFollows)
            split.toolkit << arguments.at(++i);
    }
    return split;
}

bool choosesDisplay(const QStringList& toolkit) {
    for (qsizetype i = 0; i < toolkit.size(); ++i) {
        const Match match = matchToolkitOption(toolkit.at(i));
        if (!match.option)
            continue;
        if (match.option->name == QLatin1StringView("platform") ||
            match.option->name == QLatin1StringView("display"))
            return true;
        if (match.option->takesValue && !match.valueIncluded)
            ++i;
    }
    return false;
}

ToolkitArguments::ToolkitArguments(const char* programName, const QStringList& toolkit) {
    words_.emplace_back(programName);
    for (const QString& word : toolkit)
        words_.push_back(word.toLocal8Bit());
    for (QByteArray& word : words_)
        pointers_.push_back(word.data());
    argc_ = static_cast<int>(words_.size());
    pointers_.push_back(nullptr);
}

}  // namespace vellorin::cli
