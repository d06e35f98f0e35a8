// The run a user really makes, as a whole process: `vellorin backup` of the data a messenger
// installation really holds, beside `cp -r` of the same folders followed by `sync`, the two
// taking turns to go first. Prints the median times and the ratio ours/theirs.
//
// The ICQ folder holds 40 files, 1 MiB in all: two contact-list pairs (.dat and .idx) in Db99b,
// bookmarks, and account files in Uin; the prefix carries a generated system.reg of 1.7 MB that
// registers the messenger, as a prefix made by wineboot with the messenger installed does.
// Two rows: a first backup into a new set, and a backup into the set the last one made (the
// nightly run). The program is started as a user starts it, with the prefix in WINEPREFIX and
// its messages going to /dev/null.
//
// Usage: real_size_bench [work folder] [repetitions] [program]
//   (default: the temporary folder, 21, this build's vellorin)
//        real_size_bench --make-prefix FOLDER        only makes such a prefix, for profiling
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench_timing.h"
#include "generated_registry.h"

namespace fs = std::filesystem;

extern char** environ;

using vellorin::bench::median;

namespace {

constexpr std::size_t kRegistrySize = 1'700'000;

struct DataFile {
    const char* folder;
    std::string name;
    std::size_t size;
};

// 40 files, 1,048,576 bytes.
std::vector<DataFile> userData() {
    std::vector<DataFile> files = {
        {"Db99b", "12345678.dat", 480 * 1024},
        {"Db99b", "12345678.idx", 48 * 1024},
        {"Db99b", "87654321.dat", 256 * 1024},
        {"Db99b", "87654321.idx", 32 * 1024},
    };
    for (int i = 0; i < 16; ++i)
        files.push_back({"Bookmark", "bookmark" + std::to_string(i) + ".htm", 6 * 1024});
    for (int i = 0; i < 20; ++i)
        files.push_back({"Uin", "account" + std::to_string(i) + ".ini",
                         i < 16 ? std::size_t{5734} : std::size_t{5736}});
    return files;
}

void writeData(const fs::path& icq) {
    std::size_t serial = 0;
    for (const DataFile& file : userData()) {
        fs::create_directories(icq / file.folder);
        std::string content(file.size, '\0');
        for (std::size_t i = 0; i < content.size(); ++i)
            content[i] = static_cast<char>((i * 131 + serial * 7) & 0xff);
        std::ofstream(icq / file.folder / file.name, std::ios::binary) << content;
        ++serial;
    }
    std::ofstream(icq / "Icq.exe", std::ios::binary) << "MZ";
}

// The generated registry with what a real prefix adds for this run: the code page, and the
// messenger's registration (a section appended at the end: the reader needs no order).
void writeRegistry(const fs::path& file) {
    std::string text = vellorin::bench::generateRegistry(kRegistrySize).text;
    text +=
        "\n[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\Codepage] 1797900842\n"
        "#time=1dd91aeefee0000\n\"ACP\"=\"1252\"\n\"OEMCP\"=\"437\"\n"
        "\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\ICQ.exe] "
        "1797900842\n#time=1dd91aeefee0000\n\"Path\"=\"C:\\\\Program Files\\\\ICQ\"\n";
    std::ofstream(file, std::ios::binary) << text;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs `argv` with `environment`, its output to /dev/null; returns its exit status.
int spawnAndWait(const std::vector<std::string>& argv,
                 const std::vector<std::string>& environment) {
    std::vector<char*> args, envp;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class RealSizeRun {
public:
    RealSizeRun(const fs::path& work, bool intoEarlierSet, std::string program = VELLORIN_PROGRAM)
        : work_(work), again_(intoEarlierSet), program_(std::move(program)) {
        const fs::path prefix = work / "prefix";
        fs::create_directories(prefix / "dosdevices");
        fs::create_symlink("../drive_c", prefix / "dosdevices" / "c:");
        icq_ = prefix / "drive_c" / "Program Files" / "ICQ";
        writeData(icq_);
        writeRegistry(prefix / "system.reg");
        oursOut_ = prefix / "drive_c" / "Backups";
        theirsOut_ = prefix / "drive_c" / "Copies";
        for (char** e = environ; *e != nullptr; ++e)
            if (std::strncmp(*e, "WINEPREFIX=", 11) != 0)
                environment_.emplace_back(*e);
        environment_.push_back("WINEPREFIX=" + prefix.string());
    }

    double ours() {
        if (!again_ || !fs::exists(oursOut_)) {
            fs::remove_all(oursOut_);
            fs::create_directories(oursOut_);
            if (again_)
                backUp();
        }
        ::sync();
        const auto start = std::chrono::steady_clock::now();
        backUp();
        return secondsSince(start);
    }

    double theirs() {
        if (!again_ || !fs::exists(theirsOut_)) {
            fs::remove_all(theirsOut_);
            fs::create_directories(theirsOut_);
            if (again_)
                copy();
        }
        ::sync();
        const auto start = std::chrono::steady_clock::now();
        copy();
        return secondsSince(start);
    }

private:
    void backUp() {
        const int status = spawnAndWait(
            {program_, "backup", "--to", "C:\\Backups", "--items", "all", "--release", "99b"},
            environment_);
        if (status != 0) {
            std::fprintf(stderr, "vellorin backup failed with status %d\n", status);
            std::exit(1);
        }
    }

    void copy() {
        const std::string command = "cp -r '" + (icq_ / "Db99b").string() + "' '" +
                                    (icq_ / "Bookmark").string() + "' '" + (icq_ / "Uin").string() +
                                    "' '" + theirsOut_.string() + "' && sync";
        if (spawnAndWait({"sh", "-c", command}, environment_) != 0) {
            std::fprintf(stderr, "failed: %s\n", command.c_str());
            std::exit(1);
        }
    }

    fs::path work_;
    bool again_;
    std::string program_;
    fs::path icq_, oursOut_, theirsOut_;
    std::vector<std::string> environment_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::printf(
            "Usage: real_size_bench [work folder] [repetitions] [program]\n"
            "       real_size_bench --make-prefix FOLDER   (the prefix in FOLDER/prefix)\n");
        return 0;
    }
    if (argc > 2 && std::string(argv[1]) == "--make-prefix") {
        RealSizeRun(argv[2], false);
        return 0;
    }
    const fs::path base = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
    const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
    const std::string program = argc > 3 ? argv[3] : VELLORIN_PROGRAM;
    const fs::path work = base / ("vellorin-real-size-bench-" + std::to_string(::getpid()));
    std::printf("%s: 40 files, 1 MiB, system.reg of 1.7 MB; whole process; medians of %d\n",
                base.c_str(), repetitions);
    std::printf("%-34s %9s %12s %7s\n", "backup", "ours [ms]", "cp+sync [ms]", "ratio");
    for (const bool again : {false, true}) {
        fs::remove_all(work);
        std::vector<double> ours, theirs;
        {
            RealSizeRun run(work, again, program);
            run.ours();  // warms the caches for both
            run.theirs();
            vellorin::bench::takeTurns(
                repetitions, ours, theirs, [&] { return run.ours(); },
                [&] { return run.theirs(); });
        }
        fs::remove_all(work);
        std::printf("%-34s %9.1f %12.1f %7.2f\n",
                    again ? "into the set of the last backup" : "into a new set",
                    median(ours) * 1e3, median(theirs) * 1e3, median(ours) / median(theirs));
        std::fflush(stdout);
    }
    return 0;
}
