// A stand-in for a running Wine server: a child process that holds the write lock on byte 0 of
// `lock` in a server folder, as a real server does, until the object is destroyed. With
// serverFolderName it builds the folder a server for a given prefix would use.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vellorin::testing {

class FakeWineServer {
public:
    explicit FakeWineServer(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        const std::string lockFile = (folder / "lock").string();
        int ready[2];
        if (::pipe(ready) != 0)
            throw std::runtime_error("pipe");
        child_ = ::fork();
        if (child_ == 0) {
            const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            lock.l_len = 1;
            const char ok = (fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0) ? 'y' : 'n';
            [[maybe_unused]] auto written = ::write(ready[1], &ok, 1);
            ::pause();
            ::_exit(0);
        }
        char ok = 'n';
        [[maybe_unused]] auto got = ::read(ready[0], &ok, 1);
        ::close(ready[0]);
        ::close(ready[1]);
        if (ok != 'y')
            throw std::runtime_error("could not lock " + lockFile);
    }
    ~FakeWineServer() {
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
    }
    FakeWineServer(const FakeWineServer&) = delete;
    FakeWineServer& operator=(const FakeWineServer&) = delete;

private:
    pid_t child_ = -1;
};

// "server-<device>-<inode>" of the prefix folder: the name of its server's folder.
inline std::string serverFolderName(const std::filesystem::path& prefixRoot) {
    struct stat status {};
    ::stat(prefixRoot.c_str(), &status);
    char name[64];
    std::snprintf(name, sizeof name, "server-%llx-%llx",
                  static_cast<unsigned long long>(status.st_dev),
                  static_cast<unsigned long long>(status.st_ino));
    return name;
}

}  // namespace vellorin::testing
