/*
 * Wraps an OpenSSL digest context that is ready for input from construction on. Finishing a digest
 * restarts the context, so one hasher can serve several inputs in turn.
 */
#include "platform/base/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Base {

struct Sha256::Context {
    EVP_MD_CTX* md = nullptr;
    // Freeing null is allowed, which covers a failed allocation in the constructor.
    ~Context() { EVP_MD_CTX_free(md); }
};

namespace {

void Restart(EVP_MD_CTX* md) {
    if (EVP_DigestInit_ex(md, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
}

}  // namespace

Sha256::Sha256() : context_(std::make_unique<Context>()) {
    context_->md = EVP_MD_CTX_new();
    if (!context_->md)
        throw std::bad_alloc();
    Restart(context_->md);
}

// Defaulted here because the owning pointer needs the complete context type. A moved-from hasher
// holds no context and may only be destroyed or assigned to.
Sha256::~Sha256() = default;
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

void Sha256::Update(std::span<const std::uint8_t> bytes) {
    if (!bytes.empty())
        EVP_DigestUpdate(context_->md, bytes.data(), bytes.size());
}

void Sha256::Update(std::string_view text) {
    Update(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Sha256::Digest Sha256::Finish() {
    Digest digest{};
    unsigned int size = 0;
    EVP_DigestFinal_ex(context_->md, digest.data(), &size);
    // A finalised context takes no more data until it is initialised again.
    Restart(context_->md);
    return digest;
}

Sha256::Digest Sha256::Of(std::span<const std::uint8_t> bytes) {
    Sha256 hasher;
    hasher.Update(bytes);
    return hasher.Finish();
}

std::string Sha256::ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High half first: the byte 0x3f becomes "3f".
        text += digits[b >> 4];
        text += digits[b & 0xF];
    }
    return text;
}

}  // namespace Base
