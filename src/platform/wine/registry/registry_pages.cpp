#include "platform/wine/registry/registry_pages.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace vellorin::platform {

namespace {

// The size of a huge page on the processors the program runs on (x86-64, and arm64 with 4 KiB
// pages); only the blocks' alignment and rounding depend on it.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;

std::size_t roundUp(std::size_t bytes, std::size_t unit) {
    return (bytes + unit - 1) / unit * unit;
}

// `length` bytes of fresh memory aligned to a huge page, or null: a mapping with room for the
// alignment, its ends cut off.
char* mapAligned(std::size_t length) {
    void* mapped = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    char* start = static_cast<char*>(mapped);
    const std::size_t head =
        (kHugePage - reinterpret_cast<std::uintptr_t>(start) % kHugePage) % kHugePage;
    if (head > 0)
        ::munmap(start, head);
    if (const std::size_t tail = kHugePage - head; tail > 0)
        ::munmap(start + head + length, tail);
    return start + head;
}

}  // namespace

void PageBlock::Unmap::operator()(char* pages) const {
    ::munmap(pages, length);
}

PageBlock::PageBlock(std::size_t bytes) {
    const std::size_t length = roundUp(std::max<std::size_t>(bytes, 1), kHugePage);
    char* pages = mapAligned(length);
    if (pages == nullptr)
        throw std::bad_alloc();
    pages_ = std::unique_ptr<char, Unmap>(pages, Unmap{length});
#ifdef MADV_HUGEPAGE
    ::madvise(pages, length, MADV_HUGEPAGE);
#endif
}

void PageBlock::populate(std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    // Where the kernel cannot (before Linux 5.14), the pages come as they are touched.
    ::madvise(data(), std::min(size(), roundUp(bytes, kPage)), MADV_POPULATE_WRITE);
#else
    (void)bytes;
#endif
}

}  // namespace vellorin::platform
