// The first window: from spawning the program to its first window being mapped on the X display,
// beside a minimal Qt Widgets program (minimal_window, one window with one label), the two taking
// turns in the same run. Prints the medians and the ratio ours/minimal.
//
// The map is seen by an X client of the benchmark's own that listens for MapNotify on the root
// window (no polling): the moment the X server maps the window is the moment the user could
// see it. There must be no window manager (it would reparent the windows and map them itself),
// as under xvfb-run. The program starts as from the desktop's menu, without arguments, on a
// prefix with a generated system.reg of real size (1.7 MB) that registers the messenger.
//
// Usage: xvfb-run -a first_window_bench [runs] [program]   (default 31, this build's vellorin)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "generated_registry.h"

namespace fs = std::filesystem;

extern char** environ;

using vellorin::bench::median;

namespace {

constexpr std::size_t kRegistrySize = 1'700'000;
constexpr int kTimeoutMs = 10'000;

double nowMs() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

fs::path makePrefix(const fs::path& root) {
    const fs::path icq = root / "drive_c" / "Program Files" / "ICQ";
    fs::create_directories(icq);
    fs::create_directories(root / "dosdevices");
    fs::create_symlink("../drive_c", root / "dosdevices" / "c:");
    std::ofstream(icq / "Icq.exe", std::ios::binary) << "MZ";
    std::string text = vellorin::bench::generateRegistry(kRegistrySize).text;
    text +=
        "\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\ICQ.exe] "
        "1797900842\n#time=1dd91aeefee0000\n\"Path\"=\"C:\\\\Program Files\\\\ICQ\"\n";
    std::ofstream(root / "system.reg", std::ios::binary) << text;
    return root;
}

// An X client that hears every window mapped on the root window.
class MapListener {
public:
    MapListener() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            std::fprintf(stderr, "cannot reach the X display (run under xvfb-run -a)\n");
            std::exit(2);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~MapListener() { xcb_disconnect(connection_); }
    MapListener(const MapListener&) = delete;
    MapListener& operator=(const MapListener&) = delete;

    // Waits for the next top-level window to be mapped; returns when it was heard, or a negative
    // value after the time-out.
    double waitForMap() {
        const double deadline = nowMs() + kTimeoutMs;
        while (nowMs() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool mapped =
                    (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                    reinterpret_cast<xcb_map_notify_event_t*>(event)->event == root_;
                std::free(event);
                if (mapped)
                    return nowMs();
            }
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(std::max(1.0, deadline - nowMs())));
        }
        return -1;
    }

    // Forgets what the last program's windows said as they went (a round trip, so all of it
    // has arrived).
    void drain() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
};

std::vector<std::string> childEnvironment(const fs::path& prefix) {
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "WINEPREFIX=", 11) != 0 &&
            std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            environment.emplace_back(*e);
    environment.push_back("WINEPREFIX=" + prefix.string());
    return environment;
}

// Spawns `program`, returns the time from the spawn to its first window's map, and ends it.
double timeToFirstMap(MapListener& listener, const char* program,
                      const std::vector<std::string>& environment) {
    std::vector<char*> envp;
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    listener.drain();
    const double start = nowMs();
    pid_t child = 0;
    if (posix_spawn(&child, program, &actions, nullptr, argv, envp.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    const double mapped = listener.waitForMap();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    if (mapped < 0) {
        std::fprintf(stderr, "%s mapped no window within %d ms\n", program, kTimeoutMs);
        std::exit(1);
    }
    return mapped - start;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf(
            "Usage: xvfb-run -a first_window_bench [runs] [program]\n"
            "  (default 31 runs of this build's vellorin)\n");
        return 0;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const char* program = argc > 2 ? argv[2] : VELLORIN_PROGRAM;
    std::string pattern = (fs::temp_directory_path() / "vellorin-first-window-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return 1;
    const fs::path prefix = makePrefix(fs::path(pattern) / "prefix");
    const std::vector<std::string> environment = childEnvironment(prefix);
    MapListener listener;

    std::vector<double> ours, minimal;
    timeToFirstMap(listener, program, environment);  // warms the caches for both
    timeToFirstMap(listener, MINIMAL_WINDOW, environment);
    vellorin::bench::takeTurns(
        runs, ours, minimal, [&] { return timeToFirstMap(listener, program, environment); },
        [&] { return timeToFirstMap(listener, MINIMAL_WINDOW, environment); });
    fs::remove_all(pattern);
    std::printf("spawn to the first window mapped, medians of %d runs\n", runs);
    std::printf("ours %.1f ms, minimal Qt Widgets window %.1f ms, ratio %.3f\n", median(ours),
                median(minimal), median(ours) / median(minimal));
    return 0;
}
