/*
 * Tells whether a Wine server runs for one prefix and builds the shell command that ends it.
 */
#include "platform/wine/registry/wine_program_activity.h"

#include <utility>

namespace vellorin::platform {

namespace {

// `text` between single quotes, each quote inside written as '\''.
std::string shellQuoted(const std::string& text) {
    // A shell has no escape inside single quotes, so each quote closes the string, adds an escaped
    // quote and reopens it.
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

WineProgramActivity::WineProgramActivity(const Prefix& prefix)
    : WineProgramActivity(prefix, WineServerLocations::fromProcess()) {}

WineProgramActivity::WineProgramActivity(const Prefix& prefix, WineServerLocations serverLocations)
    : prefixRoot_(prefix.root()), probe_(prefix.root(), std::move(serverLocations)) {}

bool WineProgramActivity::windowsProgramsRunning() const {
    return probe_.serverRunning();
}

// Only returns the text; quoting keeps a path with spaces one word.
std::string WineProgramActivity::endAllCommand() const {
    return "WINEPREFIX=" + shellQuoted(prefixRoot_.string()) + " wineserver -k";
}

}  // namespace vellorin::platform
