// A folder that stops answering, as a network mount does whose server is gone: `shown` mounted
// at `mountPoint` through FUSE by bindfs, run in the foreground as the test's own child, so that
// stall() can stop it with SIGSTOP. Every look into the mount then waits in the kernel until
// resume(). The object resumes, unmounts and ends the daemon when it goes. Where /dev/fuse or
// bindfs is missing it is not mounted and says why (REQUIRE_MEDIUM of fuse_medium.h applies).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace vellorin::testing {

class StalledMount {
public:
    StalledMount(const std::filesystem::path& shown, std::filesystem::path mountPoint);
    ~StalledMount();
    StalledMount(const StalledMount&) = delete;
    StalledMount& operator=(const StalledMount&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }

    void stall();
    void resume();

private:
    std::filesystem::path mountPoint_;
    pid_t daemon_ = -1;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace vellorin::testing
