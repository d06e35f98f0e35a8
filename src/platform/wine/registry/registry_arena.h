// The memory of one registry file's large arrays: its sections, the sections waiting below its
// keys, the headers found while it is read.
//
// Handed out in order from page blocks (registry_pages.h) and given back all at once, when the
// file goes: the arrays are made once, when the file is read, and live as long as it does. The
// first block has room for what the file's size lets expect; a block follows when one is full.
#pragma once

#include <cstddef>
#include <memory_resource>
#include <vector>

#include "platform/wine/registry/registry_pages.h"

namespace vellorin::platform {

class RegistryArena final : public std::pmr::memory_resource {
public:
    // `expected`: about how many bytes the arrays will take.
    explicit RegistryArena(std::size_t expected);

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    // Given back with the arena.
    void do_deallocate(void* /*pointer*/, std::size_t /*bytes*/,
                       std::size_t /*alignment*/) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    std::size_t expected_;
    std::vector<PageBlock> blocks_;
    std::size_t used_ = 0;  // of the last block
};

}  // namespace vellorin::platform
