// The program's command line (cli/option_reader.h gives the forms of its words): which command
// runs, on which Wine prefix, and the backup's or restore's choices.
//
//   vellorin [--prefix DIR]                          the window
//   vellorin backup --to FOLDER [choices]            a backup without a window
//   vellorin restore --from SET-FOLDER [choices]     a restore without a window
//   vellorin verify --from SET-FOLDER [choices]      a set read back against its checksums
//   vellorin list --in FOLDER                        the sets below a folder, newest first
//   vellorin --help | --version
//
// Qt's own options (-platform, -style, ...) may stand anywhere; they are set aside for the
// window (cli/toolkit_options.h).
//
// Reading it checks only the words themselves (known options, values that parse); whether the
// folders and the selection make sense is for the operation to say, as in the window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/operation_host.h"

namespace vellorin::cli {

enum class Command { Window, Backup, Restore, Verify, List, Help, Version };

struct CommandLine {
    Command command = Command::Window;
    std::optional<std::string> prefix;  // --prefix, made absolute; overrides $WINEPREFIX
    // --to (backup: the save folder), --from (restore, verify: the set) or --in (list)
    std::optional<std::string> folder;
    std::optional<std::string> icqFolder;  // --icq; otherwise found through the registry
    Selection selection;                   // --items and --release
    bool yes = false;                      // --yes: the restore's confirmation answered OK
    bool acceptIncomplete = false;  // --accept-incomplete: a set that may be incomplete restores
    bool dryRun = false;            // --dry-run: say what would be copied, write nothing
    std::optional<int> keep;        // --keep N: a new dated set each run, the N newest kept
    bool againstIcq = false;        // --against-icq: verify also compares with the ICQ folder
    std::vector<std::string> toolkitOptions;  // Qt's options, for the window's QApplication
};

// The outcome of reading the arguments: a command line, or the one-line reason it is wrong.
struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string error;
};

// Reads `arguments` (the program's name first, as main() gets them).
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The whole help: usage, commands, options, exit statuses.
std::string helpText();

// The short usage that follows an error.
std::string usageText();

// "Vellorin 3.5.0" and the maker.
std::string versionText();

}  // namespace vellorin::cli
