/*
 * Hashes a stream of bytes so that its split into add() calls does not matter. Bytes are gathered
 * into 8-byte words, and the words are dealt to the lanes in turn; value() folds lanes, leftover
 * bytes and length into one number. hashFileContent feeds a regular file through this block by
 * block.
 */
#include "platform/wine/registry/registry_content_hash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace vellorin::platform {

namespace {

std::uint64_t rotate(std::uint64_t x, int bits) {
    // `bits` must be 1 to 63: with 0 the right shift would be by 64, which is undefined.
    return (x << bits) | (x >> (64 - bits));
}

// One lane's state after taking in `word`.
std::uint64_t absorbed(std::uint64_t state, std::uint64_t word) {
    return rotate(state ^ (word * 0x87c37b91114253d5ull), 31) * 0x4cf5ad432745937full;
}

}  // namespace

void ContentHash::addWord(std::uint64_t word) {
    state_[lane_] = absorbed(state_[lane_], word);
    lane_ = (lane_ + 1) % kLanes;
}

void ContentHash::add(std::string_view bytes) {
    length_ += bytes.size();
    // Completes the word left open by the last call: with 3 bytes pending, the first 5 new ones
    // finish it.
    while (pendingBytes_ != 0 && !bytes.empty()) {
        // The first byte goes lowest, as memcpy loads a word on a little-endian machine; both ways
        // must agree.
        pending_ |= std::uint64_t{static_cast<unsigned char>(bytes.front())} << (8 * pendingBytes_);
        bytes.remove_prefix(1);
        if (++pendingBytes_ == 8) {
            addWord(pending_);
            pending_ = 0;
            pendingBytes_ = 0;
        }
    }
    // The round loop below gives its first word to lane 0, so single words go in until the turn is
    // back there.
    while (lane_ != 0 && bytes.size() >= 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data(), 8);
        addWord(word);
        bytes.remove_prefix(8);
    }
    // Whole rounds of the lanes, each in a register of its own.
    std::uint64_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    const auto step = [](std::uint64_t& state, const char* at) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        state = absorbed(state, word);
    };
    constexpr std::size_t kRoundBytes = std::size_t{8} * kLanes;
    for (; bytes.size() >= kRoundBytes; bytes.remove_prefix(kRoundBytes)) {
        step(a, bytes.data());
        step(b, bytes.data() + 8);
        step(c, bytes.data() + 16);
        step(d, bytes.data() + 24);
    }
    state_[0] = a;
    state_[1] = b;
    state_[2] = c;
    state_[3] = d;
    while (bytes.size() >= 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data(), 8);
        addWord(word);
        bytes.remove_prefix(8);
    }
    for (char c : bytes)
        pending_ |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * pendingBytes_++);
}

std::uint64_t ContentHash::value() const {
    // Works on copies, so more bytes may be added afterwards. The length tells apart endings that
    // leave equal pending bits, such as "a" and "a" followed by a zero byte.
    std::uint64_t h = rotate(pending_ * 0x87c37b91114253d5ull, 31) ^ length_;
    for (const std::uint64_t state : state_)
        h = rotate(h ^ state, 27) * 0x4cf5ad432745937full;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

std::optional<std::uint64_t> hashFileContent(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    // Checks the opened descriptor, not the path, so the file judged is the one read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    ContentHash hash;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            // A read that fails midway gives no hash rather than one of the part read.
            return std::nullopt;
        }
        hash.add(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
    ::close(fd);
    return hash.value();
}

}  // namespace vellorin::platform
