// What the backup benchmarks share: a flush timer around the real file system, so a report can
// tell copying from flushing, a shell that opens nothing, and the timing and shell helpers.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bench_timing.h"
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

inline double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Runs a shell command of the benchmark's own; a failure ends the benchmark.
inline void run(const std::string& command) {
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(1);
    }
}

}  // namespace vellorin::bench
