// SHA-256, the checksum a backup set keeps of every file it holds: computed by libgcrypt, fed
// in parts as a file is read, and written as the 64 lower-case hexadecimal digits
// that `sha256sum` prints.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellorin::platform {

using Sha256Digest = std::array<std::uint8_t, 32>;

// A digest being computed. Not copyable; one thread at a time.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void add(const void* bytes, std::size_t size);
    void add(std::string_view bytes) { add(bytes.data(), bytes.size()); }

    // The digest of everything added; the hasher starts again from nothing afterwards.
    Sha256Digest finish();

private:
    struct Context;
    Context* context_;
};

// The digest of `bytes` in one call.
Sha256Digest sha256Of(std::string_view bytes);

// The 64 lower-case hexadecimal digits of `digest`.
std::string hexOf(const Sha256Digest& digest);

// The digest that 64 hexadecimal digits (either case) spell; nothing for any other text.
std::optional<Sha256Digest> digestFromHex(std::string_view hex);

}  // namespace vellorin::platform
