// The buffer each thread of the process reads files into, to copy, hash or read them back: one
// per thread, kept from one file to the next, as large as the largest part a thread asked for
// (from 64 KiB to 1 MiB).
//
// Its pages are made present in one call as it grows. Taken one fault at a time, each fault of a
// copying thread waited for the process's memory map, which the threads starting beside it were
// changing: the first read of a 480 KiB file took four times as long as the same read again.
#pragma once

#include <cstddef>

namespace vellorin::platform {

// The largest buffer a thread is given.
inline constexpr std::size_t kThreadBufferBytes = std::size_t{1} << 20;

struct ThreadBuffer {
    char* bytes;
    std::size_t size;  // at least what was asked, at most kThreadBufferBytes
};

// This thread's buffer, grown to `atLeast` bytes (at most kThreadBufferBytes) when it is smaller.
ThreadBuffer threadBuffer(std::size_t atLeast);

}  // namespace vellorin::platform
