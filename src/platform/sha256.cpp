/*
 * Feeds bytes into a libgcrypt SHA-256 handle and converts finished digests to and from
 * hexadecimal text. The constructor sets the library up before opening the handle, add()
 * accumulates input, and finish() copies the result out and resets the handle for the next
 * message.
 */
#include "platform/sha256.h"

#include <gcrypt.h>

#include <cstring>
#include <new>

#include "platform/hex_digits.h"

namespace vellorin::platform {

namespace {

// The library is set up once, before its first digest, from whichever thread asks first; it
// keeps no secrets here, so it needs no secure memory.
void prepareLibrary() {
    // The initialiser of a local static runs once, and threads arriving meanwhile wait for it to
    // end. The version check must come before the other libgcrypt calls.
    static const bool prepared = [] {
        gcry_check_version(GCRYPT_VERSION);
        gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
        gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        return true;
    }();
    (void)prepared;
}

}  // namespace

struct Sha256::Context {
    gcry_md_hd_t md = nullptr;
};

Sha256::Sha256() : context_(new Context) {
    prepareLibrary();
    if (gcry_md_open(&context_->md, GCRY_MD_SHA256, 0) != 0) {
        // The destructor does not run when a constructor throws, so the context is freed here.
        delete context_;
        throw std::bad_alloc();
    }
}

Sha256::~Sha256() {
    gcry_md_close(context_->md);
    delete context_;
}

void Sha256::add(const void* bytes, std::size_t size) {
    // An empty view may carry a null pointer, so nothing is passed on for it.
    if (size != 0)
        gcry_md_write(context_->md, bytes, size);
}

Sha256Digest Sha256::finish() {
    Sha256Digest digest{};
    const unsigned char* computed = gcry_md_read(context_->md, GCRY_MD_SHA256);
    if (computed == nullptr)
        throw std::bad_alloc();
    // The pointer leads into the handle's own buffer, so the bytes are copied before the reset.
    std::memcpy(digest.data(), computed, digest.size());
    gcry_md_reset(context_->md);
    return digest;
}

Sha256Digest sha256Of(std::string_view bytes) {
    Sha256 hasher;
    hasher.add(bytes);
    return hasher.finish();
}

std::string hexOf(const Sha256Digest& digest) {
    std::string hex;
    hex.reserve(2 * digest.size());
    for (const std::uint8_t byte : digest)
        appendHex(byte, 2, hex);
    return hex;
}

std::optional<Sha256Digest> digestFromHex(std::string_view hex) {
    Sha256Digest digest{};
    if (hex.size() != 2 * digest.size())
        return std::nullopt;
    for (std::size_t i = 0; i < digest.size(); ++i) {
        const int high = hexDigitValue(hex[2 * i]);
        const int low = hexDigitValue(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // The first digit is the high half: "a7" gives 10 * 16 + 7 = 167.
        digest[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return digest;
}

}  // namespace vellorin::platform
