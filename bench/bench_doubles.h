// What the backup benchmarks put around the real file system: a flush timer, so a report can tell
// copying from flushing, and a shell that opens nothing.
#pragma once

#include <chrono>
#include <string_view>

#include "platform/shell.h"
#include "platform/wine/wine_file_system.h"

namespace vellorin::bench {

// The real file system, timing its flushes so the report can tell copying from flushing.
class TimedFileSystem : public platform::WineFileSystem {
public:
    using WineFileSystem::WineFileSystem;
    void flushToDisk(std::string_view path) override {
        const auto start = std::chrono::steady_clock::now();
        WineFileSystem::flushToDisk(path);
        flushSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double flushSeconds = 0;  // every flush of the last timed backup
};

struct NoShell : platform::Shell {
    long ShellExecuteA(unsigned long long, std::string_view, std::string_view, const char*,
                       std::string_view, int) override {
        return 0;
    }
    bool startProgram(std::string_view) override { return false; }
};

}  // namespace vellorin::bench
