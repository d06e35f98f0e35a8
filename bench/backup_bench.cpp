// Backup speed against the system's own copy. Each row backs up one ICQ folder through
// Operations and copies the same folder with `cp -r` followed by `sync`, in the same run, the two
// taking turns to go first. Prints the median times and the ratio ours/theirs for each row:
//
//   5,000 files of 4 KiB into a new set
//   the same, the ICQ folder 8 and 32 levels below the drive root, named in other case than on
//   disk (every level is matched without regard to case)
//   8 files of 64 MiB
//   100,000 files of 1 KiB
//   replacing 100,000 files of 1 KiB (a second backup into the same set; `cp -r` copies over an
//   earlier copy)
//   restoring 5,000 files of 4 KiB onto the ICQ folder's existing files (`cp -r` copies the
//   set's folder over them)
//
// The prefix carries a generated system.reg of about 1.7 MB, the size of a real one, since every
// backup writes to it. The rows run one after another and each removes its data; the largest
// needs the room printed at the start.
//
// Usage: backup_bench [work folder] [repetitions] [rows]
//   (default: the temporary folder, 5, every row; rows as numbers from 1, e.g. "1,6")
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_doubles.h"
#include "engine/operations.h"
#include "engine/queued_interface_thread.h"
#include "platform/processors.h"
#include "platform/wine/desktop_shell.h"
#include "platform/wine/prefix.h"
#include "platform/wine/registry/wine_registry.h"
#include "platform/wine/system_user_account.h"
#include "platform/wine/wine_file_system.h"

namespace fs = std::filesystem;
using namespace vellorin;

namespace {

constexpr std::uintmax_t kBlock = 4096;

struct QuietDialogs : UserDialogs {
    MessageAnswer showMessage(const MessageBox& box) override {
        last = box.text;
        return box.defaultButton;
    }
    void beep() override {}
    void processPendingEvents() override { ++pending; }
    std::string last;
    long pending = 0;
};

struct BenchHost : OperationHost {
    std::string icqFolder() const override { return icq; }
    std::string backupFolder() const override { return saveFolder; }
    Selection selection() const override { return {true, false, false, IcqRelease::Icq98a}; }
    void setActionCaption(std::string_view) override {}
    void resetIcqSideToDriveC() override {}
    bool closeRequested() const override { return false; }
    void showNotice(std::string_view) override {}
    bool unattended() const override { return true; }
    std::string icq;
    std::string saveFolder;
};

using bench::NoShell;
using bench::TimedFileSystem;

struct Row {
    const char* name;
    int count;
    std::size_t size;
    int depth;  // levels between the drive root and the ICQ folder
    bool replacing;
    bool restoring = false;  // a restore from the set of a first backup, onto the same files
};

void writeFiles(const fs::path& folder, int count, std::size_t size) {
    fs::create_directories(folder);
    std::string content(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        content[i] = static_cast<char>((i * 131 + 7) & 0xff);
    for (int i = 0; i < count; ++i) {
        content[0] = static_cast<char>(i);  // no two files alike
        content[size > 1 ? 1 : 0] = static_cast<char>(i >> 8);
        std::ofstream(folder / ("file" + std::to_string(i) + ".dat"), std::ios::binary)
            .write(content.data(), static_cast<std::streamsize>(content.size()));
    }
}

// A system.reg of about 1.7 MB in Wine's format: many keys with a few values each.
void writeRegistry(const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << "WINE REGISTRY Version 2\n;; All keys relative to \\\\Registry\\\\Machine\n\n"
           "#arch=win64\n\n";
    for (int i = 0; out.tellp() < 1'700'000; ++i) {
        out << "[Software\\\\Classes\\\\CLSID\\\\{" << 10000000 + i
            << "-0000-0000-C000-000000000046}] 1797900842\n#time=1dd91aeefeef66a\n"
            << "@=\"Component " << i << "\"\n\"ThreadingModel\"=\"Both\"\n"
            << "\"Version\"=dword:0000002a\n\n";
    }
}

// The ICQ folder `depth` levels below drive C's root: its host folders are named L1...Ln and
// Icq, its Windows path says l1...ln and ICQ.
struct IcqPlace {
    fs::path host;
    std::string windows;
};

IcqPlace icqPlace(const fs::path& driveC, int depth) {
    IcqPlace place{driveC, "C:"};
    for (int level = 1; level <= depth; ++level) {
        const std::string number = std::to_string(level);
        place.host /= std::string("L").append(number);
        place.windows.append("\\l").append(number);
    }
    place.host /= "Icq";
    place.windows += depth > 0 ? "\\ICQ" : "\\Icq";
    return place;
}

using bench::median;
using bench::run;
using bench::seconds;

struct Figures {
    double ours;
    double oursFlush;
    double theirs;
};

class RowRun {
public:
    RowRun(const fs::path& work, const Row& row)
        : prefix_(platform::Prefix::createIfMissing(work / "prefix")),
          files_(prefix_),
          registry_(prefix_),
          platform_{files_, registry_, user_, shell_},
          operations_(platform_, dialogs_, host_, interfaceThread_),
          row_(row) {
        const fs::path driveC = prefix_.root() / "drive_c";
        writeRegistry(prefix_.root() / "system.reg");
        const IcqPlace icq = icqPlace(driveC, row.depth);
        source_ = icq.host / "Db";
        writeFiles(source_, row.count, row.size);
        std::ofstream(icq.host / "Icq.exe") << "MZ";
        host_.icq = icq.windows;
        oursOut_ = driveC / "Ours";
        theirsOut_ = driveC / "Theirs";
    }

    double ours() {
        if (row_.restoring)
            return restoreOnce();
        if (!row_.replacing) {
            fs::remove_all(oursOut_);
            fs::create_directories(oursOut_);
        } else if (!fs::exists(oursOut_)) {
            fs::create_directories(oursOut_);
            backUp();  // the first backup, which the timed one replaces
        }
        ::sync();  // nobody pays for the set-up's or the other side's writes
        files_.flushSeconds = 0;
        const auto start = std::chrono::steady_clock::now();
        backUp();
        return seconds(std::chrono::steady_clock::now() - start);
    }

    double theirs() {
        if (row_.restoring) {
            ::sync();
            const auto start = std::chrono::steady_clock::now();
            run("cp -r '" + (oursOut_ / "Vellorin" / "1").string() + "/.' '" + source_.string() +
                "' && sync");
            return seconds(std::chrono::steady_clock::now() - start);
        }
        const std::string copy = "cp -r '" + source_.string() + "/.' '" + theirsOut_.string() + "'";
        if (!row_.replacing)
            fs::remove_all(theirsOut_);
        else if (!fs::exists(theirsOut_))
            run(copy);
        ::sync();
        const auto start = std::chrono::steady_clock::now();
        run(copy + " && sync");
        return seconds(std::chrono::steady_clock::now() - start);
    }

    double flushSeconds() const { return files_.flushSeconds; }

private:
    double restoreOnce() {
        if (!fs::exists(oursOut_ / "Vellorin")) {
            fs::create_directories(oursOut_);
            backUp();  // the set the restores read
        }
        ::sync();
        files_.flushSeconds = 0;
        host_.saveFolder = "C:\\Ours\\Vellorin";
        const auto start = std::chrono::steady_clock::now();
        const OperationResult result = operations_.actionClicked(OperationKind::Restore);
        const double elapsed = seconds(std::chrono::steady_clock::now() - start);
        if (result.outcome != OperationOutcome::Completed) {
            std::fprintf(stderr, "restore failed: %s\n", dialogs_.last.c_str());
            std::exit(1);
        }
        return elapsed;
    }

    void backUp() {
        host_.saveFolder = "C:\\Ours";
        operations_.actionClicked(OperationKind::Backup);
        if (dialogs_.last.find("is now saved in") == std::string::npos) {
            std::fprintf(stderr, "backup failed: %s\n", dialogs_.last.c_str());
            std::exit(1);
        }
    }

    platform::Prefix prefix_;
    TimedFileSystem files_;
    platform::WineRegistry registry_;
    platform::SystemUserAccount user_;
    NoShell shell_;
    platform::Platform platform_;
    QuietDialogs dialogs_;
    BenchHost host_;
    QueuedInterfaceThread interfaceThread_;
    Operations operations_;
    Row row_;
    fs::path source_, oursOut_, theirsOut_;
};

Figures measure(const fs::path& work, const Row& row, int repetitions) {
    fs::remove_all(work);
    bench::TurnTimes times;
    {
        RowRun bench(work, row);
        bench::takeTurnsWithFlush(repetitions, bench, times);
    }
    fs::remove_all(work);
    return {median(times.ours), median(times.oursFlush), median(times.theirs)};
}

// What a row keeps on disk at most: the source and two copies, each file in whole blocks.
std::uintmax_t roomFor(const Row& row) {
    const std::uintmax_t perFile = (row.size + kBlock - 1) / kBlock * kBlock + 256;
    return 3 * perFile * static_cast<std::uintmax_t>(row.count) + 2'000'000;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::printf(
            "Usage: backup_bench [work folder] [repetitions] [rows]\n"
            "Backs up each row's data and copies it with cp -r followed by sync, taking turns,\n"
            "and prints the median times and their ratio. Defaults: the temporary folder, 5\n"
            "repetitions, every row; rows as numbers from 1, such as 1,6. The largest row\n"
            "needs about 1.6 GB in the work folder.\n");
        return 0;
    }
    const fs::path base = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
    const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const fs::path work = base / ("vellorin-backup-bench-" + std::to_string(::getpid()));

    const Row rows[] = {
        {"5,000 x 4 KiB, new set", 5000, 4096, 0, false},
        {"the same, 8 levels, other case", 5000, 4096, 8, false},
        {"the same, 32 levels, other case", 5000, 4096, 32, false},
        {"8 x 64 MiB", 8, 64u << 20, 0, false},
        {"100,000 x 1 KiB", 100000, 1024, 0, false},
        {"replacing 100,000 x 1 KiB", 100000, 1024, 0, true},
        {"restoring 5,000 x 4 KiB onto them", 5000, 4096, 0, false, true},
    };
    const std::string chosen = argc > 3 ? std::string(",") + argv[3] + "," : "";
    const auto wanted = [&](std::size_t i) {
        std::string number = std::to_string(i + 1);
        number.insert(number.begin(), ',');
        number.push_back(',');
        return chosen.empty() || chosen.find(number) != std::string::npos;
    };
    std::uintmax_t room = 0;
    for (std::size_t i = 0; i < std::size(rows); ++i)
        if (wanted(i))
            room = std::max(room, roomFor(rows[i]));
    std::printf("work folder %s: needs about %.1f GB free; %zu processors; medians of %d\n",
                base.c_str(), static_cast<double>(room) / 1e9, platform::usableProcessors(),
                repetitions);
    std::printf("%-34s %9s %9s %12s %7s\n", "data", "ours [s]", "flush [s]", "cp+sync [s]",
                "ratio");
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        if (!wanted(i))
            continue;
        const Row& row = rows[i];
        const Figures f = measure(work, row, repetitions);
        std::printf("%-34s %9.3f %9.3f %12.3f %7.2f\n", row.name, f.ours, f.oursFlush, f.theirs,
                    f.ours / f.theirs);
        std::fflush(stdout);
    }
    return 0;
}
