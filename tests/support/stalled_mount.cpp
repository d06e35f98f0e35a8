/*
 * Runs bindfs as a child process and uses signals to freeze and thaw the mount it serves. The
 * constructor checks the requirements, starts the daemon and polls until the mount appears; a
 * failure leaves its reason in why_. The destructor depends on daemon_, not mounted_, so a daemon
 * that never mounted is also ended.
 */
#include "stalled_mount.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace fs = std::filesystem;

namespace vellorin::testing {

namespace {

bool bindfsInstalled() {
    return ::access("/usr/bin/bindfs", X_OK) == 0 || ::access("/bin/bindfs", X_OK) == 0;
}

// Starts `argv` with its output sent to /dev/null; its process id, or -1.
pid_t startQuietly(const char* const* argv) {
    const pid_t pid = ::fork();
    // If exec fails, _exit ends the child without running the test program's exit handlers.
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execvp(argv[0], const_cast<char* const*>(argv));
        ::_exit(127);
    }
    return pid;
}

void runQuietly(const char* const* argv) {
    const pid_t pid = startQuietly(argv);
    if (pid > 0)
        ::waitpid(pid, nullptr, 0);
}

// A mounted folder has another device number than its parent; a failed stat counts as not mounted.
bool mountedAt(const fs::path& folder) {
    struct stat parent {};
    struct stat here {};
    return ::stat(folder.parent_path().c_str(), &parent) == 0 &&
           ::stat(folder.c_str(), &here) == 0 && here.st_dev != parent.st_dev;
}

}  // namespace

StalledMount::StalledMount(const fs::path& shown, fs::path mountPoint)
    : mountPoint_(std::move(mountPoint)) {
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        why_ = "/dev/fuse is not there";
        return;
    }
    if (!bindfsInstalled()) {
        why_ = "bindfs is not installed (scripts/install-deps ci)";
        return;
    }
    fs::create_directories(shown);
    fs::create_directories(mountPoint_);
    const std::string from = shown.string();
    const std::string to = mountPoint_.string();
    // -f keeps bindfs from forking away, so daemon_ stays the process that the signals must reach.
    const char* argv[] = {"bindfs", "-f", from.c_str(), to.c_str(), nullptr};
    daemon_ = startQuietly(argv);
    // Sleeps at most 500 times 10 ms, about 5 seconds.
    for (int i = 0; i < 500 && daemon_ > 0 && !mounted_; ++i) {
        mounted_ = mountedAt(mountPoint_);
        if (!mounted_)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!mounted_)
        why_ = "bindfs did not mount at " + to;
}

StalledMount::~StalledMount() {
    if (daemon_ <= 0)
        return;
    // A stopped daemon would not act on SIGTERM, and the final waitpid would hang.
    resume();
    const std::string point = mountPoint_.string();
    // The tool's name varies between FUSE installations; a missing one just exits with 127. -z
    // detaches even a busy mount.
    for (const char* tool : {"fusermount", "fusermount3"}) {
        const char* unmount[] = {tool, "-u", "-z", point.c_str(), nullptr};
        runQuietly(unmount);
    }
    ::kill(daemon_, SIGTERM);
    ::waitpid(daemon_, nullptr, 0);
}

void StalledMount::stall() {
    ::kill(daemon_, SIGSTOP);
}

void StalledMount::resume() {
    ::kill(daemon_, SIGCONT);
}

}  // namespace vellorin::testing
