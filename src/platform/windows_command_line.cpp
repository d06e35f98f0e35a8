/*
 * Finds which program a Windows command line means and splits what follows it into arguments. The
 * search cuts candidate paths from the front of the line and puts each to the caller's `exists`,
 * so nothing here touches the file system itself. The first candidate that exists wins, and only
 * then is the remaining tail split.
 */
#include "platform/windows_command_line.h"

namespace vellorin::platform {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool hasExtension(std::string_view path) {
    // A dot counts only after the last separator: "C:\v1.2\tool" has no extension, so ".exe" may
    // still be tried.
    const std::size_t lastSeparator = path.find_last_of("\\/");
    const std::size_t dot = path.rfind('.');
    return dot != std::string_view::npos &&
           (lastSeparator == std::string_view::npos || dot > lastSeparator);
}

std::optional<std::string> existingProgram(std::string candidate,
                                           const std::function<bool(const std::string&)>& exists) {
    if (candidate.empty())
        return std::nullopt;
    if (exists(candidate))
        return candidate;
    if (!hasExtension(candidate) && exists(candidate + ".exe"))
        return candidate + ".exe";
    return std::nullopt;
}

}  // namespace

std::vector<std::string> splitWindowsArguments(std::string_view tail) {
    std::vector<std::string> arguments;
    std::size_t i = 0;
    while (true) {
        while (i < tail.size() && isBlank(tail[i]))
            ++i;
        if (i >= tail.size())
            return arguments;
        std::string argument;
        bool quoted = false;
        while (i < tail.size() && (quoted || !isBlank(tail[i]))) {
            if (tail[i] == '\\') {
                std::size_t backslashes = 0;
                while (i < tail.size() && tail[i] == '\\') {
                    ++backslashes;
                    ++i;
                }
                // Backslashes are special only before a quote. Three and a quote give one
                // backslash and a literal quote; with two, the quote is left for the next round,
                // where it toggles quoting.
                if (i < tail.size() && tail[i] == '"') {
                    argument.append(backslashes / 2, '\\');
                    if (backslashes % 2 == 1) {
                        argument += '"';
                        ++i;
                    }
                } else {
                    argument.append(backslashes, '\\');
                }
            } else if (tail[i] == '"') {
                // Quoting stays on after a doubled quote. An opening quote never gets here, since
                // `quoted` is still false, so a bare "" yields an empty argument.
                if (quoted && i + 1 < tail.size() && tail[i + 1] == '"') {
                    argument += '"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                argument += tail[i++];
            }
        }
        arguments.push_back(std::move(argument));
    }
}

std::optional<WindowsCommand> findWindowsCommand(
    std::string_view commandLine, const std::function<bool(const std::string&)>& exists) {
    while (!commandLine.empty() && isBlank(commandLine.front()))
        commandLine.remove_prefix(1);
    if (commandLine.empty())
        return std::nullopt;

    if (commandLine.front() == '"') {
        const std::size_t close = commandLine.find('"', 1);
        // Without a closing quote the program runs to the end of the line and there are no
        // arguments.
        const std::string_view program = commandLine.substr(
            1, close == std::string_view::npos ? std::string_view::npos : close - 1);
        const std::string_view tail =
            close == std::string_view::npos ? std::string_view{} : commandLine.substr(close + 1);
        if (auto found = existingProgram(std::string(program), exists))
            return WindowsCommand{std::move(*found), splitWindowsArguments(tail)};
        return std::nullopt;
    }

    std::size_t end = 0;
    while (end != std::string_view::npos) {
        // Each round stretches the candidate to the next blank. Starting at 1 is enough because
        // leading blanks are gone; when no blank is left, `end` becomes npos, the whole line is
        // tried and the loop ends.
        end = commandLine.find_first_of(" \t", end + 1);
        const std::string_view program = commandLine.substr(0, end);
        const std::string_view tail =
            end == std::string_view::npos ? std::string_view{} : commandLine.substr(end);
        if (auto found = existingProgram(std::string(program), exists))
            return WindowsCommand{std::move(*found), splitWindowsArguments(tail)};
    }
    return std::nullopt;
}

}  // namespace vellorin::platform
