// Looking at the entries of a large folder on several threads: a listing of thousands of files
// spends most of its time in one lookup per name (a stat, an extended attribute), which the
// kernel answers for many names of one folder at once.
#pragma once

#include <dirent.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "platform/processors.h"
#include "platform/wine/folder_stream.h"

namespace vellorin::platform {

// An entry as the folder listed it.
struct ListedEntry {
    std::string name;
    unsigned char type;  // d_type: DT_REG, DT_LNK, DT_UNKNOWN...
};

// Every entry of `dir` but "." and "..", in directory order.
inline std::vector<ListedEntry> listedEntries(DIR* dir) {
    std::vector<ListedEntry> entries;
    keptEntryNames(dir, [&](const dirent& entry) {
        entries.push_back({entry.d_name, entry.d_type});
        return false;
    });
    return entries;
}

// Calls `look(i)` for every i below `count`, the range cut in contiguous shares, one per thread:
// as many threads as processors (at most 8), and none beside the caller's for fewer than 512
// entries a thread. Returns when every share is done; the first exception a share threw is
// thrown again here.
template <typename Look>
void lookInShares(std::size_t count, Look look) {
    constexpr std::size_t kMinimumShare = 512;
    const std::size_t shares =
        std::clamp<std::size_t>(std::min(usableProcessors(), count / kMinimumShare), 1, 8);
    std::vector<std::exception_ptr> failures(shares);
    const auto lookAtShare = [&](std::size_t share) {
        try {
            for (std::size_t i = count * share / shares; i < count * (share + 1) / shares; ++i)
                look(i);
        } catch (...) {
            failures[share] = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    for (std::size_t share = 1; share < shares; ++share)
        helpers.emplace_back(lookAtShare, share);
    lookAtShare(0);
    for (std::thread& helper : helpers)
        helper.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

}  // namespace vellorin::platform
