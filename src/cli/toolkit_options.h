// Qt's own command-line options (those of qt6options(7): -platform, -style, -reverse, ...).
// The program's command line is read without them; they are handed to the QApplication of the
// window, which reads them itself. Each is written with one dash or two; one that takes a value
// has it as the next word, and -style, -stylesheet and -qmljsdebugger also take it after "=".
#pragma once

#include <string>
#include <vector>

namespace vellorin::cli {

struct SplitArguments {
    std::vector<std::string> program;  // the program's name and its own words, in their order
    std::vector<std::string> toolkit;  // Qt's options with their values, in their order
};

// Splits `arguments` (the program's name first). An option's value is taken as it stands, even
// when it starts with a dash; a Qt option that lacks its value is left to the program's words.
SplitArguments splitToolkitOptions(const std::vector<std::string>& arguments);

// True when `toolkit` chooses the platform plugin or the X11 display itself.
bool choosesDisplay(const std::vector<std::string>& toolkit);

// An argc and argv for a QApplication: the program's name and Qt's options. It must outlive the
// application, which keeps both.
class ToolkitArguments {
public:
    ToolkitArguments(const char* programName, const std::vector<std::string>& toolkit);
    ToolkitArguments(const ToolkitArguments&) = delete;
    ToolkitArguments& operator=(const ToolkitArguments&) = delete;

    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

}  // namespace vellorin::cli
