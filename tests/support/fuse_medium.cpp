/*
 * Puts a file system of a chosen kind at a folder, using FUSE programs run as child processes, and
 * takes it down again. The constructor checks for /dev/fuse, lets mount() prepare an image and
 * start the program, then polls until the mount shows up; the outcome is kept in mounted_, with
 * the reason for a failure in why_. The members image_, loopDevice_ and daemon_ record what has
 * been set up so far, so the destructor can also clear away a setup that stopped halfway.
 */
#include "fuse_medium.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace vellorin::testing {

namespace {

// Runs `argv` (found on PATH), with standard input and error from /dev/null; its standard output
// is returned when `output` is given, else dropped. Returns the exit status, or -1.
int runTool(const std::vector<std::string>& argv, std::string* output = nullptr) {
    // The close-on-exec flag is not copied by dup2, so the tool keeps just its standard output,
    // and both original pipe ends close at exec.
    int pipeFds[2] = {-1, -1};
    if (output != nullptr && ::pipe2(pipeFds, O_CLOEXEC) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(output != nullptr ? pipeFds[1] : null, 1);
        ::dup2(null, 2);
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    // The parent must close its own writing end, or the read loop would never see the end of the
    // output. Reading comes before waitpid because a tool that fills the pipe would otherwise
    // block and never exit.
    if (output != nullptr) {
        ::close(pipeFds[1]);
        char buffer[256];
        ssize_t n = 0;
        while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
            output->append(buffer, static_cast<std::size_t>(n));
        ::close(pipeFds[0]);
    }
    int status = 0;
    // A tool ended by a signal gives -1; one that could not be executed gives 127 from the child's
    // _exit.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Looks in four fixed folders rather than on PATH, which is what runTool and startDaemon search.
bool toolAvailable(const std::string& name) {
    for (const char* folder : {"/usr/bin/", "/usr/sbin/", "/bin/", "/sbin/"})
        if (::access((std::string(folder) + name).c_str(), X_OK) == 0)
            return true;
    return false;
}

// Waits until a file system is mounted at `folder` (its device differs from its parent's).
bool waitForMount(const fs::path& folder) {
    // The parent's device is read once, before polling. The test relies on the folder sharing its
    // parent's file system until the mount is made.
    struct stat parent {};
    if (::stat(folder.parent_path().c_str(), &parent) != 0)
        return false;
    // 500 rounds of 10 ms give the mount about five seconds. A failing stat counts as not mounted
    // yet.
    for (int i = 0; i < 500; ++i) {
        struct stat here {};
        if (::stat(folder.c_str(), &here) == 0 && here.st_dev != parent.st_dev)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Extending the empty file with ftruncate sets its size without writing data, so it starts as a
// hole that reads as zeros.
bool makeImage(const fs::path& image, std::uint64_t bytes) {
    const int fd = ::open(image.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool sized = ::ftruncate(fd, static_cast<off_t>(bytes)) == 0;
    ::close(fd);
    return sized;
}

}  // namespace

// Serves messages and also names the image file, as in "FAT32.img", so the kinds that use an image
// do not share one within a work folder.
std::string mediumName(MediumKind kind) {
    switch (kind) {
        case MediumKind::Fat:
            return "FAT32";
        case MediumKind::ExFat:
            return "exFAT";
        case MediumKind::Ntfs:
            return "NTFS";
        case MediumKind::ChmodDenied:
            return "chmod-denied folder";
        case MediumKind::ReadOnlyFat:
            return "read-only FAT";
    }
    return "?";
}

bool underContinuousIntegration() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::strcmp(ci, "true") == 0;
}

FuseMedium::FuseMedium(MediumKind kind, fs::path mountPoint, const fs::path& workFolder,
                       std::uint64_t bytes, std::string label)
    : mountPoint_(std::move(mountPoint)), label_(std::move(label)) {
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        why_ = "/dev/fuse is not there";
        return;
    }
    // Starting the program does not mean the mount is ready, hence the wait. A more exact reason
    // already left in why_ by mount() is kept.
    mounted_ = mount(kind, workFolder, bytes) && waitForMount(mountPoint_);
    if (!mounted_ && why_.empty())
        why_ = mediumName(kind) + " did not mount at " + mountPoint_.string();
}

// For kinds served through startDaemon, true means only that the child was forked; waitForMount
// decides whether the mount worked.
bool FuseMedium::mount(MediumKind kind, const fs::path& workFolder, std::uint64_t bytes) {
    const std::vector<std::string> tools = [kind]() -> std::vector<std::string> {
        switch (kind) {
            case MediumKind::Fat:
            case MediumKind::ReadOnlyFat:
                return {"mkfs.vfat", "fusefat"};
            case MediumKind::ExFat:
                return {"mkfs.exfat", "mount.exfat-fuse", "losetup"};
            case MediumKind::Ntfs:
                return {"mkntfs", "ntfs-3g"};
            case MediumKind::ChmodDenied:
                return {"bindfs"};
        }
        return {};
    }();
    for (const std::string& tool : tools) {
        if (!toolAvailable(tool)) {
            why_ = tool + " is not installed (scripts/install-deps ci)";
            return false;
        }
    }
    const std::string point = mountPoint_.string();
    if (kind == MediumKind::ChmodDenied) {
        image_ = workFolder / "shown-by-bindfs";
        fs::create_directories(image_);
        // bindfs puts itself in the background once mounted, so runTool returns and daemon_ is not
        // set for this kind. Here image_ is a folder, which the destructor's remove_all handles as
        // well as a file.
        return runTool({"bindfs", "--chmod-deny", image_.string(), point}) == 0;
    }
    image_ = workFolder / (mediumName(kind) + ".img");
    if (!makeImage(image_, bytes)) {
        why_ = "cannot make " + image_.string();
        return false;
    }
    const std::string image = image_.string();
    switch (kind) {
        case MediumKind::Fat:
        case MediumKind::ReadOnlyFat: {
            std::vector<std::string> format{"mkfs.vfat"};
            // From 64 MiB (67,108,864 bytes) up, FAT32 is forced; below that, mkfs.vfat chooses
            // the FAT width itself.
            if (bytes >= (64u << 20))
                format.insert(format.end(), {"-F", "32"});
            if (!label_.empty())
                format.insert(format.end(), {"-n", label_});
            format.push_back(image);
            // Plain "rw" mounts read-only.
            const char* access = kind == MediumKind::Fat ? "rw+" : "ro";
            return runTool(format) == 0 &&
                   startDaemon({"fusefat", "-f", "-o", access, image, point});
        }
        case MediumKind::ExFat: {
            if (runTool({"mkfs.exfat", image}) != 0)
                return false;
            // exfat-fuse wants a block device.
            std::string device;
            // losetup attaches the image to the first free loop device and prints its path;
            // "/dev/loop0" plus a newline is trimmed to the bare path below.
            if (runTool({"losetup", "-f", "--show", image}, &device) != 0) {
                why_ = "no loop device for exFAT";
                return false;
            }
            while (!device.empty() && device.back() == '\n')
                device.pop_back();
            // Recorded before the program starts, so the destructor detaches the device even if
            // mounting fails.
            loopDevice_ = device;
            // -d keeps it in the foreground (with debug lines, which go nowhere).
            return startDaemon({"mount.exfat-fuse", "-d", loopDevice_, point});
        }
        case MediumKind::Ntfs:
            // The no_detach option keeps ntfs-3g in the foreground, so daemon_ is the process that
            // serves the mount.
            return runTool({"mkntfs", "-F", "-f", "-q", image}) == 0 &&
                   startDaemon({"ntfs-3g", "-o", "no_detach", image, point});
        case MediumKind::ChmodDenied:
            break;
    }
    return false;
}

// Does not wait for the child. A program that cannot be executed still gives true here and shows
// only when waitForMount runs out of time.
bool FuseMedium::startDaemon(std::vector<std::string> argv) {
    std::vector<char*> args;
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    daemon_ = ::fork();
    if (daemon_ < 0)
        return false;
    if (daemon_ == 0) {
        // Its debug lines and warnings go nowhere.
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    return true;
}

// SIGKILL gives the program no chance to unmount or write back, so the mount point stays but
// nothing answers behind it. The child is reaped in the destructor, which keeps its process id
// from being reused until then.
void FuseMedium::pullOut() {
    if (daemon_ > 0)
        ::kill(daemon_, SIGKILL);
}

// The order matters: unmount first, so the program can finish its writes, then end and reap it,
// then free the loop device it had open, and last delete the image beneath. If the plain unmount
// fails, for example because a file is still open, the lazy one detaches the folder at once.
FuseMedium::~FuseMedium() {
    if (mounted_ && runTool({"fusermount", "-u", mountPoint_.string()}) != 0)
        runTool({"fusermount", "-u", "-z", mountPoint_.string()});
    if (daemon_ > 0) {
        ::kill(daemon_, SIGTERM);
        ::waitpid(daemon_, nullptr, 0);
    }
    if (!loopDevice_.empty())
        runTool({"losetup", "-d", loopDevice_});
    // With an error code, a failed removal is reported there rather than thrown out of the
    // destructor.
    std::error_code ignored;
    if (!image_.empty())
        fs::remove_all(image_, ignored);
}

}  // namespace vellorin::testing
