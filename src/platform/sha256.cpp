#include "platform/sha256.h"

#include <openssl/evp.h>

#include <new>

#include "platform/hex_digits.h"

namespace vellorin::platform {

struct Sha256::Context {
    EVP_MD_CTX* md = nullptr;
};

namespace {

void start(EVP_MD_CTX* md) {
    if (EVP_DigestInit_ex(md, EVP_sha256(), nullptr) != 1)
        throw std::bad_alloc();
}

}  // namespace

Sha256::Sha256() : context_(new Context) {
    context_->md = EVP_MD_CTX_new();
    if (context_->md == nullptr) {
        delete context_;
        throw std::bad_alloc();
    }
    start(context_->md);
}

Sha256::~Sha256() {
    EVP_MD_CTX_free(context_->md);
    delete context_;
}

void Sha256::add(const void* bytes, std::size_t size) {
    if (size != 0 && EVP_DigestUpdate(context_->md, bytes, size) != 1)
        throw std::bad_alloc();
}

Sha256Digest Sha256::finish() {
    Sha256Digest digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context_->md, digest.data(), &length) != 1 || length != digest.size())
        throw std::bad_alloc();
    start(context_->md);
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
        digest[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return digest;
}

}  // namespace vellorin::platform
