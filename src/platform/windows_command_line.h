// Windows command lines taken apart the way CreateProcess and the C runtime take them apart.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellorin::platform {

// The arguments of a command-line tail, by the C runtime's rules: white space separates outside
// quotes; 2n backslashes before a quote give n backslashes and the quote toggles quoting;
// 2n+1 give n backslashes and a literal quote; "" inside quotes is a literal quote; other
// backslashes are literal.
std::vector<std::string> splitWindowsArguments(std::string_view tail);

struct WindowsCommand {
    std::string program;                 // the program's path as found
    std::vector<std::string> arguments;  // the rest, split into arguments
};

// The program a command line names, as CreateProcess finds it: a quoted first part is the
// program; an unquoted one with blanks is tried one blank-separated part more at a time
// ("C:\Program", then "C:\Program Files\x.exe", ...). A candidate without an extension is also
// tried with ".exe". `exists` says whether a Windows path names a program file. Nothing when no
// candidate exists.
std::optional<WindowsCommand> findWindowsCommand(
    std::string_view commandLine, const std::function<bool(const std::string&)>& exists);

}  // namespace vellorin::platform
