// A 64-bit hash of a file's bytes, fed in pieces of any size, for telling whether a file still
// holds what it held: another program may rewrite it in place with the same size within one
// tick of the file system's clock, which its times do not show. Not for security.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace vellorin::platform {

class ContentHash {
public:
    void add(std::string_view bytes);
    std::uint64_t value() const;

private:
    void addWord(std::uint64_t word);

    // Four independent lanes, the words going to them in turn: a system.reg is hashed several
    // times a run, and one chain of multiplications is four times slower.
    static constexpr unsigned kLanes = 4;
    std::uint64_t state_[kLanes] = {0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full,
                                    0x165667b19e3779f9ull, 0x27d4eb2f165667c5ull};
    unsigned lane_ = 0;
    std::uint64_t pending_ = 0;  // bytes not yet making a whole word
    unsigned pendingBytes_ = 0;
    std::uint64_t length_ = 0;
};

// The hash of the file's bytes; nullopt when it cannot be read. Opens without waiting (a FIFO
// in the file's place gives nullopt).
std::optional<std::uint64_t> hashFileContent(const std::filesystem::path& file);

}  // namespace vellorin::platform
