// The Wine prefix the program works on: which one, and laying out a new one.
//
// The prefix's dosdevices/ folder gives the drive letters and its system.reg file holds
// HKEY_LOCAL_MACHINE. The environment is the program's only setting: $WINEPREFIX when set, else
// ~/.wine when it holds dosdevices/, else the program's own prefix $XDG_DATA_HOME/vellorin
// (default ~/.local/share/vellorin), created on first start the way Wine lays one out.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace vellorin::platform {

// The environment variables that choose the prefix.
struct PrefixEnvironment {
    std::optional<std::string> winePrefix;   // $WINEPREFIX
    std::optional<std::string> home;         // $HOME
    std::optional<std::string> xdgDataHome;  // $XDG_DATA_HOME

    static PrefixEnvironment fromProcess();
};

// A prefix that cannot be found, created or read; what() is a sentence for the user.
class PrefixError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Prefix {
public:
    explicit Prefix(std::filesystem::path root);

    // The prefix chosen by `env`; the program's own prefix is created when it is the one chosen
    // and does not exist yet. Throws PrefixError when no usable prefix results.
    static Prefix locate(const PrefixEnvironment& env);

    // Lays out a minimal prefix at `root` when it has no dosdevices/ yet: drive_c/,
    // dosdevices/c: -> ../drive_c and dosdevices/z: -> /. Throws PrefixError on failure.
    static Prefix createIfMissing(const std::filesystem::path& root);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path dosdevices() const { return root_ / "dosdevices"; }
    std::filesystem::path systemReg() const { return root_ / "system.reg"; }

private:
    std::filesystem::path root_;
};

}  // namespace vellorin::platform
