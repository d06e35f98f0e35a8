// Backup speed onto the media a set usually goes to, against the system's own copy onto the same
// medium. Each row mounts a real file system through FUSE as drive e: (exFAT through exfat-fuse,
// FAT32 through fusefat, NTFS through ntfs-3g), backs one ICQ folder up into a new set there
// through Operations, and copies the same folder onto the same medium with `cp -r` followed by
// `sync`, the two taking turns to go first. Prints the median times and the ratio ours/theirs,
// and beside them the time and ratio of `cp -r --preserve=timestamps` + `sync`, which keeps
// the files' times as the backup does (on fusefat every time set costs a look-up of the name):
//
//   exFAT, 3,000 files of 4 KiB
//   FAT32, 200 files of 4 KiB (fusefat is slow: cp -r of 300 small files takes seconds)
//   NTFS, 3,000 files of 4 KiB
//
// Needs root (exFAT wants a loop device), /dev/fuse and the tools of scripts/install-deps ci.
//
// Usage: media_bench [work folder] [repetitions] [rows]
//   (default: the temporary folder, 5, every row; rows as numbers from 1, e.g. "1,2")
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_doubles.h"
#include "engine/operations.h"
#include "engine/queued_interface_thread.h"
#include "fuse_medium.h"
#include "platform/wine/prefix.h"
#include "platform/wine/registry/wine_registry.h"
#include "platform/wine/system_user_account.h"
#include "platform/wine/wine_file_system.h"

namespace fs = std::filesystem;
using namespace vellorin;

namespace {

struct QuietDialogs : UserDialogs {
    MessageAnswer showMessage(const MessageBox& box) override {
        last = box.text;
        return box.defaultButton;
    }
    void beep() override {}
    void processPendingEvents() override {}
    std::string last;
};

struct BenchHost : OperationHost {
    std::string icqFolder() const override { return "C:\\Icq"; }
    std::string backupFolder() const override { return "E:\\Ours"; }
    Selection selection() const override { return {true, false, false, IcqRelease::Icq98a}; }
    void setActionCaption(std::string_view) override {}
    void resetIcqSideToDriveC() override {}
    bool closeRequested() const override { return false; }
    void showNotice(std::string_view) override {}
    bool unattended() const override { return true; }
};

using bench::NoShell;
using bench::TimedFileSystem;

struct Row {
    const char* name;
    testing::MediumKind medium;
    int count;
    std::size_t size;
};

void writeFiles(const fs::path& folder, int count, std::size_t size) {
    fs::create_directories(folder);
    std::string content(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        content[i] = static_cast<char>((i * 131 + 7) & 0xff);
    for (int i = 0; i < count; ++i) {
        content[0] = static_cast<char>(i);  // no two files alike
        content[1] = static_cast<char>(i >> 8);
        std::ofstream(folder / ("file" + std::to_string(i) + ".dat"), std::ios::binary)
            .write(content.data(), static_cast<std::streamsize>(content.size()));
    }
}

using bench::median;
using bench::run;
using bench::seconds;

// One row: a prefix whose drive e: is the row's medium, and the ICQ folder on drive c:.
class RowRun {
public:
    RowRun(const fs::path& work, const Row& row)
        : prefix_(platform::Prefix::createIfMissing(work / "prefix")),
          stick_(makeDrive(work)),
          medium_(row.medium, stick_, work, 256u << 20),
          files_(prefix_),
          registry_(prefix_),
          platform_{files_, registry_, user_, shell_},
          operations_(platform_, dialogs_, host_, interfaceThread_) {
        source_ = prefix_.root() / "drive_c" / "Icq" / "Db";
        writeFiles(source_, row.count, row.size);
        std::ofstream(prefix_.root() / "drive_c" / "Icq" / "Icq.exe") << "MZ";
    }

    bool mounted() const { return medium_.mounted(); }
    double flushSeconds() const { return files_.flushSeconds; }
    const std::string& why() const { return medium_.why(); }

    double ours() {
        fs::remove_all(stick_ / "Ours");
        fs::create_directories(stick_ / "Ours");
        ::sync();  // nobody pays for the set-up's or the other side's writes
        files_.flushSeconds = 0;
        const auto start = std::chrono::steady_clock::now();
        operations_.actionClicked(OperationKind::Backup);
        const double elapsed = seconds(std::chrono::steady_clock::now() - start);
        if (dialogs_.last.find("is now saved in") == std::string::npos) {
            std::fprintf(stderr, "backup failed: %s\n", dialogs_.last.c_str());
            std::exit(1);
        }
        return elapsed;
    }

    double theirs() { return copied(""); }
    double theirsKeepingTimes() { return copied("--preserve=timestamps "); }

private:
    double copied(const std::string& options) {
        const fs::path out = stick_ / "Theirs";
        fs::remove_all(out);
        ::sync();
        const auto start = std::chrono::steady_clock::now();
        run("cp -r " + options + "'" + source_.string() + "/.' '" + out.string() + "' && sync");
        return seconds(std::chrono::steady_clock::now() - start);
    }

    fs::path makeDrive(const fs::path& work) {
        const fs::path drive = work / "drive_e";
        fs::create_directories(drive);
        fs::create_directory_symlink(drive, prefix_.dosdevices() / "e:");
        return drive;
    }

    platform::Prefix prefix_;
    fs::path stick_;
    testing::FuseMedium medium_;
    TimedFileSystem files_;
    platform::WineRegistry registry_;
    platform::SystemUserAccount user_;
    NoShell shell_;
    platform::Platform platform_;
    QuietDialogs dialogs_;
    BenchHost host_;
    QueuedInterfaceThread interfaceThread_;
    Operations operations_;
    fs::path source_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::printf(
            "Usage: media_bench [work folder] [repetitions] [rows]\n"
            "Backs each row's data up onto a FUSE medium and copies it there with cp -r\n"
            "followed by sync, taking turns, and prints the median times and their ratio.\n"
            "Defaults: the temporary folder, 5 repetitions, every row (1 exFAT, 2 FAT32,\n"
            "3 NTFS).\n");
        return 0;
    }
    const fs::path base = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
    const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::string chosen = argc > 3 ? std::string(",") + argv[3] + "," : "";
    const fs::path work = base / ("vellorin-media-bench-" + std::to_string(::getpid()));

    const Row rows[] = {
        {"exFAT, 3,000 x 4 KiB, new set", testing::MediumKind::ExFat, 3000, 4096},
        {"FAT32, 200 x 4 KiB, new set", testing::MediumKind::Fat, 200, 4096},
        {"NTFS, 3,000 x 4 KiB, new set", testing::MediumKind::Ntfs, 3000, 4096},
    };
    std::printf("medians of %d\n%-32s %9s %9s %12s %7s %16s %7s\n", repetitions, "data", "ours [s]",
                "flush [s]", "cp+sync [s]", "ratio", "cp -p+sync [s]", "ratio");
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        if (!chosen.empty() && chosen.find("," + std::to_string(i + 1) + ",") == std::string::npos)
            continue;
        fs::remove_all(work);
        bench::TurnTimes times;
        std::vector<double> keepingTimes;  // cp -r --preserve=timestamps + sync
        {
            RowRun bench(work, rows[i]);
            if (!bench.mounted()) {
                std::printf("%-32s skipped: %s\n", rows[i].name, bench.why().c_str());
                continue;
            }
            // The three take turns to go first.
            for (int r = 0; r < repetitions; ++r) {
                for (int turn = 0; turn < 3; ++turn) {
                    switch ((r + turn) % 3) {
                        case 0:
                            times.ours.push_back(bench.ours());
                            times.oursFlush.push_back(bench.flushSeconds());
                            break;
                        case 1:
                            times.theirs.push_back(bench.theirs());
                            break;
                        default:
                            keepingTimes.push_back(bench.theirsKeepingTimes());
                    }
                }
            }
        }
        fs::remove_all(work);
        const double ours = median(times.ours);
        const double theirs = median(times.theirs);
        const double theirsKeeping = median(keepingTimes);
        std::printf("%-32s %9.3f %9.3f %12.3f %7.2f %16.3f %7.2f\n", rows[i].name, ours,
                    median(times.oursFlush), theirs, ours / theirs, theirsKeeping,
                    ours / theirsKeeping);
        std::fflush(stdout);
    }
    return 0;
}
