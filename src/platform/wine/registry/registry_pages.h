// Large blocks of memory for a registry file held in memory, in huge pages where the kernel has
// them.
//
// A process pays a page fault for the first write to each fresh 4 KiB page: on the machine
// measured about 1.2 µs, so that a fresh process that read a 1.7 MB system.reg spent more time
// on the 600 pages of its text and arrays than on reading and parsing them. A block is a mapping
// of its own, aligned to and made of whole 2 MiB pages, which the kernel backs with transparent
// huge pages where the system offers them, one fault for each 2 MiB; elsewhere it is ordinary
// memory, each page coming as it is first touched. Where the kernel has no huge page free, the
// fault waits for one to be made (compaction, or in a virtual machine the host backing it):
// now and then milliseconds, against the hundreds of microseconds saved in every run.
#pragma once

#include <cstddef>
#include <memory>

namespace vellorin::platform {

// From this size on a block is worth its rounding up to whole huge pages: it takes at most
// twice what it needs, and less the larger it is. Smaller arrays belong on the heap.
inline constexpr std::size_t kPageBlockFrom = std::size_t{1} << 20;

class PageBlock {
public:
    PageBlock() = default;
    // A block of at least `bytes` bytes, rounded up to whole huge pages. Throws std::bad_alloc
    // when the memory cannot be had.
    explicit PageBlock(std::size_t bytes);

    char* data() const { return pages_.get(); }
    std::size_t size() const { return pages_.get_deleter().length; }

    // Makes the first `bytes` present in one call, instead of one fault for each ordinary page
    // as it is first written: for a block that is about to be filled, where the kernel gave no
    // huge pages.
    void populate(std::size_t bytes);

private:
    struct Unmap {
        std::size_t length;
        void operator()(char* pages) const;
    };
    std::unique_ptr<char, Unmap> pages_;
};

}  // namespace vellorin::platform
