// Counts, through inotify, how often a file of one name is put in place in a folder: renamed
// there, or written and closed. A test sees how many times a program wrote a file without
// looking inside the program.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace vellorin::testing {

class FileWriteCounter {
public:
    FileWriteCounter(const std::filesystem::path& folder, std::string name)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(std::move(name)) {
        ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FileWriteCounter() { ::close(fd_); }
    FileWriteCounter(const FileWriteCounter&) = delete;
    FileWriteCounter& operator=(const FileWriteCounter&) = delete;

    // The writes since the counter was made or last asked.
    int take() {
        int count = 0;
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got <= 0)
                return count;
            for (ssize_t pos = 0; pos < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + pos);
                if (event->len > 0 && name_ == event->name)
                    ++count;
                pos += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int fd_;
    std::string name_;
};

}  // namespace vellorin::testing
