// A real removable medium for a test: a FAT (FAT32 from 64 MiB on), exFAT or NTFS image made in a
// temporary folder and mounted through FUSE the way these machines reach such media (fusefat,
// exfat-fuse on a loop device, ntfs-3g), an empty FAT medium mounted read-only, or a folder whose
// modes cannot be changed (bindfs --chmod-deny). It is unmounted and its image removed when the
// object goes, also when the test failed. Where /dev/fuse or a tool is missing the medium is not
// mounted and says why; a test then skips, except under CI=true, where it fails (REQUIRE_MEDIUM).
// The FUSE daemon of a FAT, exFAT or NTFS medium runs in the foreground as the test's own child,
// so that pullOut() can end it the way a stick pulled out of its port (or a daemon that crashed)
// ends it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vellorin::testing {

enum class MediumKind { Fat, ExFat, Ntfs, ChmodDenied, ReadOnlyFat };

// "FAT32", "exFAT", "NTFS", "chmod-denied folder", "read-only FAT": for test names and messages.
std::string mediumName(MediumKind kind);

class FuseMedium {
public:
    // Mounts a new medium of `kind` and about `bytes` at the existing empty folder `mountPoint`;
    // its image (or the folder bindfs shows) lies in `workFolder`. A FAT medium gets the volume
    // label `label` when it is not empty.
    FuseMedium(MediumKind kind, std::filesystem::path mountPoint,
               const std::filesystem::path& workFolder, std::uint64_t bytes = 64 << 20,
               std::string label = {});
    ~FuseMedium();
    FuseMedium(const FuseMedium&) = delete;
    FuseMedium& operator=(const FuseMedium&) = delete;

    bool mounted() const { return mounted_; }
    // Why it is not mounted.
    const std::string& why() const { return why_; }

    // Ends the medium's FUSE daemon at once (SIGKILL): every call into the mount fails from then
    // on, the one in flight with ECONNABORTED, the later ones with ENOTCONN.
    void pullOut();

private:
    bool mount(MediumKind kind, const std::filesystem::path& workFolder, std::uint64_t bytes);
    // Starts the daemon `argv` (found on PATH), which stays in the foreground.
    bool startDaemon(std::vector<std::string> argv);

    std::filesystem::path mountPoint_;
    std::string label_;
    std::filesystem::path image_;
    std::string loopDevice_;
    pid_t daemon_ = -1;
    bool mounted_ = false;
    std::string why_;
};

// True when the tests run under CI (CI=true), where a missing medium is a failure.
bool underContinuousIntegration();

}  // namespace vellorin::testing

// Skips the test (fails it under CI=true) when `medium` could not be mounted.
#define REQUIRE_MEDIUM(medium)                                     \
    do {                                                           \
        if (!(medium).mounted()) {                                 \
            if (::vellorin::testing::underContinuousIntegration()) \
                FAIL() << "no medium: " << (medium).why();         \
            GTEST_SKIP() << "no medium: " << (medium).why();       \
        }                                                          \
    } while (false)
