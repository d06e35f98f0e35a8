/*
 * Computes a 64-bit hash of bytes that may arrive in pieces, and of a whole file read through a
 * buffer. Full 8-byte words are mixed into the state at once, while up to seven left-over bytes
 * wait in a pending word for the next piece. The final value mixes in those bytes and the total
 * length without changing the object.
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
    // `bits` must lie between 1 and 63: with 0 the right shift would be by 64, which is undefined.
    return (x << bits) | (x >> (64 - bits));
}

}  // namespace

void ContentHash::addWord(std::uint64_t word) {
    state_ = rotate(state_ ^ (word * 0x87c37b91114253d5ull), 31) * 0x4cf5ad432745937full;
}

void ContentHash::add(std::string_view bytes) {
    length_ += bytes.size();
    while (pendingBytes_ != 0 && !bytes.empty()) {
        // The first byte goes lowest: with three bytes pending, the next is shifted left by 24.
        pending_ |= std::uint64_t{static_cast<unsigned char>(bytes.front())} << (8 * pendingBytes_);
        bytes.remove_prefix(1);
        if (++pendingBytes_ == 8) {
            addWord(pending_);
            pending_ = 0;
            pendingBytes_ = 0;
        }
    }
    while (bytes.size() >= 8) {
        std::uint64_t word;
        // memcpy allows a word to be read from any alignment.
        std::memcpy(&word, bytes.data(), 8);
        addWord(word);
        bytes.remove_prefix(8);
    }
    for (char c : bytes)
        pending_ |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * pendingBytes_++);
}

std::uint64_t ContentHash::value() const {
    // The length tells apart inputs whose pending words are equal, such as one zero byte and two.
    std::uint64_t h = state_ ^ rotate(pending_ * 0x87c37b91114253d5ull, 31) ^ length_;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

std::optional<std::uint64_t> hashFileContent(const std::filesystem::path& file) {
    // O_NONBLOCK lets the open of a FIFO return at once, so that the regular file check can reject
    // it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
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
            return std::nullopt;
        }
        hash.add(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
    ::close(fd);
    return hash.value();
}

}  // namespace vellorin::platform
