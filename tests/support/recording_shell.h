// The shell seam for tests: records every address handed to the desktop and every program
// started, and answers from its fields; it opens and starts nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/shell.h"

namespace vellorin::testing {

class RecordingShell : public platform::Shell {
public:
    struct Opened {
        unsigned long long window;
        std::string operation;
        std::string file;
        bool parametersNull;
        std::string directory;
        int showCommand;
    };

    long ShellExecuteA(unsigned long long window, std::string_view operation, std::string_view file,
                       const char* parameters, std::string_view directory,
                       int showCommand) override {
        opened.push_back({window, std::string(operation), std::string(file), parameters == nullptr,
                          std::string(directory), showCommand});
        return openResult;
    }

    bool startProgram(std::string_view commandLine) override {
        started.emplace_back(commandLine);
        return canStart;
    }

    std::vector<Opened> opened;
    std::vector<std::string> started;
    long openResult = 42;  // above 32: the handler was started
    bool canStart = true;
};

}  // namespace vellorin::testing
