// Backup speed against the system's own copy: backs up (a) 5,000 files of 4 KiB and (b) 8 files
// of 64 MiB through Operations, and copies the same folder with `cp -r` followed by `sync`, in
// the same run, alternating. Prints the median times and the ratio ours/theirs for each.
//
// Usage: backup_bench [work folder] [repetitions]   (default: the temporary folder, 5)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/operations.h"
#include "engine/queued_interface_thread.h"
#include "platform/wine/desktop_shell.h"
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
    void processPendingEvents() override { ++pending; }
    std::string last;
    long pending = 0;
};

struct BenchHost : OperationHost {
    std::string icqFolder() const override { return "C:\\Icq"; }
    std::string backupFolder() const override { return saveFolder; }
    Selection selection() const override { return {true, false, false, IcqRelease::Icq98a}; }
    void setActionCaption(std::string_view) override {}
    void resetIcqSideToDriveC() override {}
    bool closeRequested() const override { return false; }
    std::string saveFolder;
};

// The real file system, timing its flush so the report can tell copying from flushing.
class TimedFileSystem : public platform::WineFileSystem {
public:
    using WineFileSystem::WineFileSystem;
    void flushToDisk(std::string_view path) override {
        const auto start = std::chrono::steady_clock::now();
        WineFileSystem::flushToDisk(path);
        flushSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double flushSeconds = 0;
};

struct NoShell : platform::Shell {
    long ShellExecuteA(unsigned long long, std::string_view, std::string_view, const char*,
                       std::string_view, int) override {
        return 0;
    }
    bool startProgram(std::string_view) override { return false; }
};

void writeFiles(const fs::path& folder, int count, std::size_t size) {
    fs::create_directories(folder);
    std::string content(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        content[i] = static_cast<char>((i * 131 + 7) & 0xff);
    for (int i = 0; i < count; ++i) {
        content[0] = static_cast<char>(i);  // no two files alike
        std::ofstream(folder / ("file" + std::to_string(i) + ".dat"), std::ios::binary)
            .write(content.data(), static_cast<std::streamsize>(content.size()));
    }
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void run(const std::string& command) {
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(1);
    }
}

struct Figures {
    double ours;
    double oursFlush;
    double theirs;
};

// One data set: the ICQ folder's "Db" holds `count` files of `size` bytes.
Figures measure(const fs::path& work, int count, std::size_t size, int repetitions) {
    fs::remove_all(work);
    platform::Prefix prefix = platform::Prefix::createIfMissing(work / "prefix");
    const fs::path driveC = prefix.root() / "drive_c";
    writeFiles(driveC / "Icq" / "Db", count, size);
    std::ofstream(driveC / "Icq" / "Icq.exe") << "MZ";

    TimedFileSystem files(prefix);
    platform::WineRegistry registry(prefix);
    platform::SystemUserAccount user;
    NoShell shell;
    platform::Platform platform{files, registry, user, shell};
    QuietDialogs dialogs;
    BenchHost host;
    QueuedInterfaceThread interfaceThread;
    Operations operations(platform, dialogs, host, interfaceThread);

    std::vector<double> ours, oursFlush, theirs;
    const std::string source = (driveC / "Icq" / "Db").string();
    for (int i = 0; i < repetitions; ++i) {
        const fs::path oursOut = driveC / "Ours";
        const fs::path theirsOut = driveC / "Theirs";
        fs::remove_all(oursOut);
        fs::remove_all(theirsOut);
        fs::create_directories(oursOut);
        ::sync();  // nobody pays for the set-up's or the last round's writes

        host.saveFolder = "C:\\Ours";
        auto start = std::chrono::steady_clock::now();
        operations.actionClicked("&Back up now");
        ours.push_back(seconds(std::chrono::steady_clock::now() - start));
        oursFlush.push_back(files.flushSeconds);
        if (dialogs.last.find("is now saved in") == std::string::npos) {
            std::fprintf(stderr, "backup failed: %s\n", dialogs.last.c_str());
            std::exit(1);
        }

        ::sync();
        start = std::chrono::steady_clock::now();
        run("cp -r '" + source + "' '" + theirsOut.string() + "' && sync");
        theirs.push_back(seconds(std::chrono::steady_clock::now() - start));
    }
    fs::remove_all(work);
    return {median(ours), median(oursFlush), median(theirs)};
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path base = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
    const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const fs::path work = base / ("vellorin-backup-bench-" + std::to_string(::getpid()));

    const struct {
        const char* name;
        int count;
        std::size_t size;
    } sets[] = {
        {"(a) 5000 files of 4 KiB", 5000, 4096},
        {"(b) 8 files of 64 MiB", 8, 64u << 20},
    };
    std::printf("%-26s %10s %10s %12s %8s   (medians of %d, on %s)\n", "data", "ours [s]",
                "flush [s]", "cp+sync [s]", "ratio", repetitions, base.c_str());
    bool withinTarget = true;
    for (const auto& set : sets) {
        const Figures f = measure(work, set.count, set.size, repetitions);
        const double ratio = f.ours / f.theirs;
        withinTarget = withinTarget && ratio <= 1.10;
        std::printf("%-26s %10.3f %10.3f %12.3f %8.3f\n", set.name, f.ours, f.oursFlush, f.theirs,
                    ratio);
    }
    std::printf("target ratio <= 1.10: %s\n", withinTarget ? "met" : "NOT met");
    return 0;
}
