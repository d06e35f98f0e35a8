/*
 * Serves requests by advancing an offset through the last block, starting a new block when one
 * does not fit.
 */
#include "platform/wine/registry/registry_arena.h"

#include <algorithm>

namespace vellorin::platform {

RegistryArena::RegistryArena(std::size_t expected) : expected_(expected) {}

void* RegistryArena::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (!blocks_.empty()) {
        // Rounds up to the alignment: 13 used with alignment 8 gives 16. Checking start first
        // keeps the subtraction below from wrapping.
        const std::size_t start = (used_ + alignment - 1) / alignment * alignment;
        if (start <= blocks_.back().size() && bytes <= blocks_.back().size() - start) {
            used_ = start + bytes;
            return blocks_.back().data() + start;
        }
    }
    // Blocks start aligned to a huge page, enough for any array.
    blocks_.emplace_back(std::max(bytes, blocks_.empty() ? expected_ : std::size_t{0}));
    used_ = bytes;
    return blocks_.back().data();
}

}  // namespace vellorin::platform
