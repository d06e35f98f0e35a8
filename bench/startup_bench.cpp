// Start-up against a minimal Qt Widgets program: from starting the process to an idle main
// window, beside a program that shows one window with one label, alternating, in the same run.
// Prints the medians, the ratio ours/minimal and where our time goes before the main window.
//
// The program runs as it does for a user: its own prefix (WINEPREFIX) with a system.reg of real
// size (about 1.7 MB, generated) that registers the messenger, whose folder holds Icq.exe; the
// greeting's OK is pressed as soon as the greeting is painted, and the run ends once the main
// window has been painted and the event loop has nothing left to do. Both programs show their
// windows on the display in DISPLAY (for example under xvfb-run), else on the offscreen platform,
// unless QT_QPA_PLATFORM says otherwise.
//
// Usage: startup_bench [runs] [KiB of system.reg]   (default 21 runs, 1700 KiB)
//        startup_bench --make-prefix FOLDER [KiB]   only makes such a prefix, for profiling
//        WINEPREFIX=FOLDER startup_bench --vellorin  one start of the program as measured
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/startup.h"
#include "bench_timing.h"
#include "platform/wine/registry/registry_file.h"
#include "platform/wine/registry/registry_unicode.h"
#include "platform/wine/registry/registry_value_text.h"

namespace fs = std::filesystem;

extern char** environ;

using vellorin::bench::median;

namespace {

// How long the modelled user reads the greeting, in ms.
constexpr const char* kReadingPause = "300";

double nowMs() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Each child reports its milestones on stderr as "milestone <name> <monotonic ms>".
void milestone(const char* name) {
    std::fprintf(stderr, "milestone %s %.3f\n", name, nowMs());
}

// ---- The children ------------------------------------------------------------------------

// Notes when a window is first shown.
class ShowWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            const std::string name = watched->objectName().toStdString() + "-shown";
            if (seen_.insert(name).second)
                milestone(name.c_str());
        }
        return false;
    }

private:
    std::set<std::string> seen_;
};

// Calls `onPainted` once `window` has been painted.
class QuitWhenPaintedAndIdle : public QObject {
public:
    QuitWhenPaintedAndIdle(const char* windowName, std::function<void()> onPainted)
        : windowName_(windowName), onPainted_(std::move(onPainted)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->objectName() == windowName_) {
            done_ = true;
            onPainted_();
        }
        return false;
    }

private:
    QString windowName_;
    std::function<void()> onPainted_;
    bool done_ = false;
};

// How long the user reads the greeting before pressing OK, in ms.
int readingPause = 0;

void automateVellorin() {
    milestone("application");
    auto* greeting = new QuitWhenPaintedAndIdle("frmWelcome", [] {
        milestone("greeting-painted");
        QTimer::singleShot(0, [] {
            milestone("greeting-idle");
            QTimer::singleShot(readingPause, [] {
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (window->objectName() == "frmWelcome" && window->isVisible())
                        if (auto* ok = window->findChild<QAbstractButton*>("Command1")) {
                            milestone("ok");
                            ok->click();
                        }
            });
        });
    });
    auto* main = new QuitWhenPaintedAndIdle("frmVellorin", [] {
        milestone("main-painted");
        QTimer::singleShot(0, [] {
            milestone("idle");
            QCoreApplication::quit();
        });
    });
    qApp->installEventFilter(new ShowWatch);
    qApp->installEventFilter(greeting);
    qApp->installEventFilter(main);
}

int runVellorin(char* program, int pause) {
    milestone("main");
    readingPause = pause;
    qAddPreRoutine(automateVellorin);
    char* argv[] = {program, nullptr};
    return vellorin::app::runWindow(1, argv, vellorin::cli::CommandLine{});
}

int runMinimal(int argc, char** argv) {
    milestone("main");
    QApplication application(argc, argv);
    milestone("application");
    QWidget window;
    window.setObjectName("minimal");
    QLabel label("Hello", &window);
    QuitWhenPaintedAndIdle quit("minimal", [] {
        milestone("main-painted");
        QTimer::singleShot(0, [] {
            milestone("idle");
            QCoreApplication::quit();
        });
    });
    application.installEventFilter(&quit);
    window.show();
    return application.exec();
}

// ---- The parent ---------------------------------------------------------------------------

std::string utf16z(std::u16string_view text) {
    return vellorin::platform::utf16ToBytes(std::u16string(text) + u'\0');
}

std::u16string ascii(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

// A system.reg of about `size` bytes in Wine's format, class registrations as Wine writes
// thousands of them, with the messenger's App Paths key among them.
std::string systemReg(std::size_t size) {
    using vellorin::platform::formatValueEntry;
    std::string text = vellorin::platform::RegistryFile::emptyFileText();
    text +=
        "\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\ICQ.exe] "
        "1797900842\n#time=1dd91aeefee0000\n";
    text += formatValueEntry(u"Path", 1, utf16z(u"C:\\Program Files\\Icq"));
    for (unsigned i = 0; text.size() < size; ++i) {
        char guid[64];
        std::snprintf(guid, sizeof guid, "{%08X-1A2B-4C3D-8E9F-%012X}", i * 2654435761u, i);
        text += "\n[Software\\\\Classes\\\\CLSID\\\\" + std::string(guid) + "] " +
                std::to_string(1797900842u + i) + "\n#time=1dd91aeefee" +
                std::to_string(1000 + i % 9000) + "\n";
        text += formatValueEntry(u"", 1, utf16z(u"Component " + ascii(std::to_string(i))));
        text += "\n[Software\\\\Classes\\\\CLSID\\\\" + std::string(guid) + "\\\\InprocServer32] " +
                std::to_string(1797900842u + i) + "\n";
        text += formatValueEntry(
            u"", 1,
            utf16z(u"C:\\windows\\system32\\component" + ascii(std::to_string(i % 400)) + u".dll"));
        text += formatValueEntry(u"ThreadingModel", 1, utf16z(u"Both"));
    }
    return text;
}

fs::path makePrefix(const fs::path& root, std::size_t registrySize) {
    fs::create_directories(root / "drive_c" / "Program Files" / "Icq");
    fs::create_directories(root / "dosdevices");
    fs::create_symlink("../drive_c", root / "dosdevices" / "c:");
    std::ofstream(root / "drive_c" / "Program Files" / "Icq" / "Icq.exe") << "MZ";
    std::ofstream(root / "system.reg", std::ios::binary) << systemReg(registrySize);
    return root;
}

struct Run {
    double total = 0;                     // spawn to exit, ms
    std::map<std::string, double> marks;  // milestone -> ms after spawn
};

Run spawnChild(const char* self, const char* mode, const fs::path& prefix,
               const char* pause = "0") {
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "WINEPREFIX=", 11) != 0)
            environment.emplace_back(*e);
    environment.push_back("WINEPREFIX=" + prefix.string());
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr)
        environment.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode), const_cast<char*>(pause),
                    nullptr};
    Run run;
    const double start = nowMs();
    pid_t child = 0;
    if (posix_spawn(&child, self, &actions, nullptr, argv, envp.data()) != 0)
        std::exit(1);
    ::close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.total = nowMs() - start;
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed:\n%s\n", mode, output.c_str());
        std::exit(1);
    }
    char name[64];
    double at = 0;
    for (const char* line = output.c_str(); *line != '\0';) {
        if (std::sscanf(line, "milestone %63s %lf", name, &at) == 2)
            run.marks[name] = at - start;
        const char* next = std::strchr(line, '\n');
        line = next == nullptr ? line + std::strlen(line) : next + 1;
    }
    if (run.marks.count("idle") == 0) {
        std::fprintf(stderr, "%s never became idle:\n%s\n", mode, output.c_str());
        std::exit(1);
    }
    return run;
}

double medianOf(const std::vector<Run>& runs, const std::string& mark) {
    std::vector<double> values;
    for (const Run& run : runs)
        values.push_back(mark.empty() ? run.total : run.marks.at(mark));
    return median(values);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--vellorin") == 0)
        return runVellorin(argv[0], argc > 2 ? std::atoi(argv[2]) : 0);
    if (argc > 1 && std::strcmp(argv[1], "--minimal") == 0)
        return runMinimal(argc, argv);

    if (argc > 2 && std::strcmp(argv[1], "--make-prefix") == 0) {
        makePrefix(argv[2], argc > 3 ? std::strtoul(argv[3], nullptr, 10) * 1024 : 1700 * 1024);
        return 0;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::size_t registryKiB = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1700;
    std::string pattern = (fs::temp_directory_path() / "vellorin-startup-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return 1;
    const fs::path prefix = makePrefix(fs::path(pattern) / "prefix", registryKiB * 1024);
    const std::string self = fs::canonical("/proc/self/exe").string();

    std::vector<Run> ours, reading, minimal;
    spawnChild(self.c_str(), "--vellorin", prefix);  // warm the caches for both
    spawnChild(self.c_str(), "--minimal", prefix);
    // The three kinds take turns in a rotating order: a start right after a long run comes out
    // slower (by about 2 ms before main() is even reached), and no kind may always get that place.
    const std::function<void()> kinds[] = {
        [&] { ours.push_back(spawnChild(self.c_str(), "--vellorin", prefix)); },
        [&] { minimal.push_back(spawnChild(self.c_str(), "--minimal", prefix)); },
        [&] { reading.push_back(spawnChild(self.c_str(), "--vellorin", prefix, kReadingPause)); },
    };
    for (int i = 0; i < runs; ++i)
        for (int k = 0; k < 3; ++k)
            kinds[(i + k) % 3]();
    fs::remove_all(pattern);
    // What a reading user waits for: the greeting, then the main window after OK.
    for (std::vector<Run>* set : {&ours, &reading})
        for (Run& run : *set) {
            run.marks["after-ok"] = run.marks.at("idle") - run.marks.at("ok");
            run.marks["waited"] = run.marks.at("greeting-idle") + run.marks.at("after-ok");
        }

    std::printf(
        "start to an idle main window, medians of %d runs (ms after spawn), system.reg of "
        "%zu KiB\n",
        runs, registryKiB);
    std::printf("%-20s %12s %14s %10s\n", "milestone", "ours, OK at", "ours, OK after", "minimal");
    std::printf("%-20s %12s %11s ms %10s\n", "", "once idle", kReadingPause, "");
    const auto row = [&](const char* mark, bool mine, bool theirs) {
        std::printf("%-20s", mark);
        if (mine)
            std::printf(" %12.1f %14.1f", medianOf(ours, mark), medianOf(reading, mark));
        else
            std::printf(" %12s %14s", "", "");
        if (theirs)
            std::printf(" %10.1f", medianOf(minimal, mark));
        std::printf("\n");
    };
    for (const char* mark : {"main", "application"})
        row(mark, true, true);
    for (const char* mark :
         {"frmWelcome-shown", "greeting-painted", "greeting-idle", "ok", "frmVellorin-shown"})
        row(mark, true, false);
    for (const char* mark : {"main-painted", "idle"})
        row(mark, true, true);
    std::printf("%-20s %12.1f %14.1f %10.1f\n", "process exit", medianOf(ours, ""),
                medianOf(reading, ""), medianOf(minimal, ""));
    const double theirs = medianOf(minimal, "idle");
    std::printf("\nratios to the minimal window's idle (target <= 1.15):\n");
    std::printf("  first window (the greeting) idle:            %.3f\n",
                medianOf(ours, "greeting-idle") / theirs);
    std::printf("  main window idle, OK pressed at once:         %.3f\n",
                medianOf(ours, "idle") / theirs);
    std::printf(
        "  waited by a user who reads for %s ms:        %.3f  (greeting %.1f + after OK "
        "%.1f ms)\n",
        kReadingPause, medianOf(reading, "waited") / theirs, medianOf(reading, "greeting-idle"),
        medianOf(reading, "after-ok"));
    return 0;
}
