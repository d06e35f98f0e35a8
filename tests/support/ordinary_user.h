// Running a piece of a test as an ordinary user, so that "the user cannot write" is tested
// against the kernel's own permission checks even when the tests run as root.
#pragma once

#include <functional>

namespace vellorin::testing {

inline constexpr unsigned kOrdinaryUid = 65534;  // "nobody" on Debian

// Runs `body` in a child process: as uid and gid 65534 without supplementary groups when this
// process is root, else as the current (already ordinary) user. Returns what `body` returned,
// 200 when the body threw, 201 when the child could not drop its rights, -1 when no child ran.
int runAsOrdinaryUser(const std::function<int()>& body, unsigned uid = kOrdinaryUid);

}  // namespace vellorin::testing
