#include "platform/wine/thread_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace vellorin::platform {

namespace {

constexpr std::size_t kSmallestBuffer = std::size_t{64} << 10;

// Makes the whole pages of `length` bytes at `start` present at once; where the kernel cannot
// (before Linux 5.14), they come as they are touched.
void makePresent(char* start, std::size_t length) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(start);
    const std::size_t head = (page - address % page) % page;
    const std::size_t tail = (address + length) % page;
    if (length > head + tail)
        ::madvise(start + head, length - head - tail, MADV_POPULATE_WRITE);
#else
    (void)start;
    (void)length;
#endif
}

struct HeldBuffer {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
};

}  // namespace

ThreadBuffer threadBuffer(std::size_t atLeast) {
    thread_local HeldBuffer held;
    const std::size_t wanted = std::min(atLeast, kThreadBufferBytes);
    if (wanted > held.size) {
        std::size_t grown = std::max(kSmallestBuffer, held.size);
        while (grown < wanted)
            grown *= 2;
        held.bytes.reset();  // the smaller one goes first
        held.bytes = std::make_unique_for_overwrite<char[]>(grown);
        held.size = grown;
        makePresent(held.bytes.get(), grown);
    }
    return {held.bytes.get(), held.size};
}

}  // namespace vellorin::platform
