// The registry on a system.reg of real size.
//
// (0) Reading what a run needs from a generated 1.7 MB system.reg, from the file on disk (in the
//     page cache) to the values: the messenger's registered folder, the ANSI code page and the
//     two remembered locations; in this process again and again, and once in each of many
//     fresh processes, as a run of the program meets it (nothing allocated before, no page
//     of the heap yet at hand). Given another build of this benchmark (an earlier version of
//     the program), its fresh processes take turns with ours on the same file, and the ratio
//     is printed.
// (a) The backup's registry step, as the backup does it: two keys created and two values set
//     through the registry agent, in one change group, on a generated 1.7 MB system.reg; a first
//     backup (the keys are new) and a later one (they exist). Timed beside `dd conv=fsync`
//     writing the same file's bytes durably, in the same run, with the ratio; also how often
//     system.reg was written, counted by inotify.
// (b) The peak memory of a process that opens a generated system.reg of 100 MB (about 450,000
//     keys), looks one value up and does the same step: measured with /usr/bin/time -v, as a
//     multiple of the file's size.
//
// Usage: registry_size_bench [work folder] [repetitions] [megabytes] [other build]
//        (defaults: temp, 9, 100, none)
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "file_write_counter.h"
#include "generated_registry.h"
#include "platform/registry_change_group.h"
#include "platform/wine/registry/wine_registry.h"
#include "registry_agent/cls_registry_agent.h"

namespace fs = std::filesystem;
using namespace vellorin;

using vellorin::bench::median;

namespace {

constexpr std::size_t kRealSize = 1'700'000;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

platform::WineServerLocations noServers(const fs::path& root) {
    return {root / "tmp", root / "run", std::nullopt};
}

// The registry part of a backup: both remembered locations through one agent, in one group.
void backupRegistryStep(platform::Registry& registry) {
    platform::RegistryChangeGroup group(registry);
    clsRegistryAgent agent(registry);
    const std::pair<const char*, const char*> values[] = {
        {"Software\\Tarnwick Software\\Vellorin\\Back up", "D:\\Saves\\Vellorin"},
        {"Software\\Tarnwick Software\\Vellorin\\Restore", "D:\\Saves"}};
    for (const auto& [key, value] : values) {
        agent.setRegistryKey(key);
        agent.setSubKey("Path");
        agent.CreateKey();
        agent.setKeyValue(value);
        agent.SetValue();
    }
}

// The values a run reads, each through its own open key as the program reads them; false when
// one is missing.
bool readRunValues(platform::Registry& registry) {
    const std::pair<const char*, const char*> values[] = {
        {"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ICQ.exe", "Path"},
        {"System\\CurrentControlSet\\Control\\Nls\\Codepage", "ACP"},
        {"Software\\Tarnwick Software\\Vellorin\\Back up", "Path"},
        {"Software\\Tarnwick Software\\Vellorin\\Restore", "Path"}};
    bool found = true;
    for (const auto& [path, name] : values) {
        platform::HKEY key{};
        if (registry.RegOpenKeyExA(platform::HKEY_LOCAL_MACHINE, path, 0, platform::KEY_READ,
                                   &key) != 0) {
            found = false;
            continue;
        }
        char data[512] = {};
        platform::DWORD size = sizeof data;
        found = registry.RegQueryValueExA(key, name, nullptr, nullptr,
                                          reinterpret_cast<platform::BYTE*>(data), &size) == 0 &&
                found;
        registry.RegCloseKey(key);
    }
    return found;
}

// The real-size file with what a run reads: the messenger's registration, the code page and
// the remembered locations (sections appended at the end: the reader needs no order).
std::string withRunValues(std::string text) {
    text +=
        "\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\ICQ.exe] "
        "1797900842\n\"Path\"=\"C:\\\\Program Files\\\\ICQ\"\n"
        "\n[Software\\\\Tarnwick Software\\\\Vellorin\\\\Back up] 1797900842\n"
        "\"Path\"=\"D:\\\\Saves\\\\Vellorin\"\n"
        "\n[Software\\\\Tarnwick Software\\\\Vellorin\\\\Restore] 1797900842\n"
        "\"Path\"=\"D:\\\\Saves\"\n"
        "\n[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\Codepage] 1797900842\n"
        "\"ACP\"=\"1252\"\n\"OEMCP\"=\"437\"\n";
    return text;
}

double measureRead(const fs::path& root, const std::string& text, int repetitions) {
    writeFile(root / "system.reg", withRunValues(text));
    const platform::Prefix prefix(root);
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        platform::WineRegistry registry(prefix, noServers(root));
        if (!readRunValues(registry)) {
            std::fprintf(stderr, "a value the run reads is missing\n");
            std::exit(1);
        }
        times.push_back(secondsSince(start));
    }
    return median(times);
}

// Child of the fresh-process measurement: reads what a run needs once and prints the seconds.
int readChild(const fs::path& root) {
    const auto start = std::chrono::steady_clock::now();
    platform::WineRegistry registry(platform::Prefix(root), noServers(root));
    if (!readRunValues(registry))
        return 2;
    std::printf("%.9f\n", secondsSince(start));
    return 0;
}

// The seconds one fresh process of `program` takes to read what a run needs from the file.
double readInFreshProcess(const fs::path& program, const fs::path& root) {
    std::string command = "'";
    command += program.string();
    command += "' --read-child '";
    command += root.string();
    command += "'";
    FILE* output = ::popen(command.c_str(), "r");
    double seconds = -1;
    if (output == nullptr || std::fscanf(output, "%lf", &seconds) != 1 || ::pclose(output) != 0) {
        std::fprintf(stderr, "the fresh-process read failed: %s\n", command.c_str());
        std::exit(1);
    }
    return seconds;
}

// Medians of fresh processes of ours and, when given, of `other`, taking turns.
std::pair<double, double> measureReadInFreshProcesses(const fs::path& root, const std::string& text,
                                                      int repetitions, const fs::path& other) {
    writeFile(root / "system.reg", withRunValues(text));
    const fs::path ours = fs::canonical("/proc/self/exe");
    std::vector<double> times;
    std::vector<double> otherTimes;
    for (int i = 0; i < repetitions; ++i) {
        times.push_back(readInFreshProcess(ours, root));
        if (!other.empty())
            otherTimes.push_back(readInFreshProcess(other, root));
    }
    return {median(times), other.empty() ? 0.0 : median(otherTimes)};
}

struct StepFigures {
    double ours = 0;
    int writes = 0;
};

StepFigures measureStep(const fs::path& root, const std::string& text, bool firstBackup,
                        int repetitions, std::vector<double>& dd) {
    std::vector<double> times;
    int writes = 0;
    const platform::Prefix prefix(root);
    writeFile(root / "system.reg", text);
    if (!firstBackup) {
        // A later backup finds the keys that the first one created.
        platform::WineRegistry registry(prefix, noServers(root));
        backupRegistryStep(registry);
    }
    for (int i = 0; i < repetitions; ++i) {
        if (firstBackup)
            writeFile(root / "system.reg", text);
        platform::WineRegistry registry(prefix, noServers(root));
        // The program has read the registry when its window opened, long before a backup: the
        // code page, the messenger's folder and the remembered locations (on a first backup
        // there are none yet).
        readRunValues(registry);
        testing::FileWriteCounter counter(root, "system.reg");
        ::sync();
        const auto start = std::chrono::steady_clock::now();
        backupRegistryStep(registry);
        times.push_back(secondsSince(start));
        writes = std::max(writes, counter.take());

        ::sync();
        const std::string command = "dd if='" + (root / "system.reg").string() + "' of='" +
                                    (root / "dd-copy").string() + "' bs=1M conv=fsync status=none";
        const auto ddStart = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "failed: %s\n", command.c_str());
            std::exit(1);
        }
        dd.push_back(secondsSince(ddStart));
    }
    return {median(times), writes};
}

// Child of the memory measurement: opens the registry, looks up, does the step, exits.
int memoryChild(const fs::path& root) {
    platform::WineRegistry registry(platform::Prefix(root), noServers(root));
    platform::HKEY key{};
    char data[256] = {};
    platform::DWORD size = sizeof data;
    if (registry.RegOpenKeyExA(platform::HKEY_LOCAL_MACHINE,
                               "System\\CurrentControlSet\\Services\\service10000007", 0,
                               platform::KEY_READ, &key) != 0 ||
        registry.RegQueryValueExA(key, "ImagePath", nullptr, nullptr,
                                  reinterpret_cast<platform::BYTE*>(data), &size) != 0)
        return 2;
    registry.RegCloseKey(key);
    backupRegistryStep(registry);
    return 0;
}

long peakResidentKilobytes(const std::string& command) {
    FILE* output = ::popen((command + " 2>&1 >/dev/null").c_str(), "r");
    if (output == nullptr)
        return -1;
    long kilobytes = -1;
    char line[512];
    while (std::fgets(line, sizeof line, output) != nullptr)
        if (const char* found = std::strstr(line, "Maximum resident set size (kbytes):"))
            kilobytes = std::atol(found + std::strlen("Maximum resident set size (kbytes):"));
    return ::pclose(output) == 0 ? kilobytes : -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--memory-child")
        return memoryChild(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--read-child")
        return readChild(argv[2]);
    const fs::path base = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
    const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    const std::size_t megabytes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 100;
    const fs::path other = argc > 4 ? fs::canonical(argv[4]) : fs::path();
    const fs::path root = base / ("vellorin-registry-bench-" + std::to_string(::getpid()));
    fs::create_directories(root);

    const bench::GeneratedRegistry real = bench::generateRegistry(kRealSize);
    std::printf("(0) reading what a run needs from a %.2f MB system.reg: %.2f ms (median of %d)\n",
                real.text.size() / 1e6, measureRead(root, real.text, 4 * repetitions + 1) * 1e3,
                4 * repetitions + 1);
    const auto [fresh, otherFresh] =
        measureReadInFreshProcesses(root, real.text, 4 * repetitions + 1, other);
    std::printf("    the same once in a fresh process: %.2f ms (median of %d)\n", fresh * 1e3,
                4 * repetitions + 1);
    if (!other.empty())
        std::printf("    %s, taking turns: %.2f ms; ours / its = %.2f\n", other.c_str(),
                    otherFresh * 1e3, fresh / otherFresh);
    std::printf(
        "(a) the backup's registry step on a %.2f MB system.reg (%zu keys), medians of %d\n",
        real.text.size() / 1e6, real.keys, repetitions);
    std::printf("%-16s %10s %12s %8s %8s\n", "backup", "ours [ms]", "dd fsync [ms]", "ratio",
                "writes");
    for (const bool first : {true, false}) {
        std::vector<double> dd;
        const StepFigures f = measureStep(root, real.text, first, repetitions, dd);
        std::printf("%-16s %10.2f %12.2f %8.2f %8d\n", first ? "first" : "later", f.ours * 1e3,
                    median(dd) * 1e3, f.ours / median(dd), f.writes);
    }

    const bench::GeneratedRegistry large = bench::generateRegistry(megabytes * 1'000'000);
    writeFile(root / "system.reg", large.text);
    const std::string command = "/usr/bin/time -v '" + fs::canonical("/proc/self/exe").string() +
                                "' --memory-child '" + root.string() + "'";
    const long kilobytes = peakResidentKilobytes(command);
    fs::remove_all(root);
    if (kilobytes < 0) {
        std::fprintf(stderr, "the memory run failed: %s\n", command.c_str());
        return 1;
    }
    const double ratio = kilobytes * 1024.0 / static_cast<double>(large.text.size());
    std::printf(
        "(b) open, look up and one grouped change on a %.1f MB system.reg (%zu keys):\n"
        "    peak resident %.1f MB = %.2f x the file (target at most 3)\n",
        large.text.size() / 1e6, large.keys, kilobytes / 1024.0, ratio);
    return 0;
}
