/*
 * Computes SHA-256 through OpenSSL's EVP interface; the text form takes the raw digest and spells
 * out its 32 bytes in hexadecimal.
 */
#include "corvash/Hasher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace corvash {

std::array<std::uint8_t, 32> Hasher::Sha256(std::string_view bytes) {
    std::array<std::uint8_t, 32> digest{};
    // The smart pointer frees the context on the throwing path too.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned int size = 0;
    // The context is tested first, and || stops at the first failure, so no later step runs on a
    // null or unprepared context.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest.data(), &size) != 1 || size != digest.size())
        throw std::runtime_error("Hasher: SHA-256 is not available");
    return digest;
}

std::string Hasher::ComputeSha256Hash(std::string_view text) {
    if (text.empty()) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(64);
    for (std::uint8_t b : Sha256(text)) {
        // High half first: the byte 0xAF becomes "af".
        hex += kHex[b >> 4];
        hex += kHex[b & 0xF];
    }
    return hex;
}

}  // namespace corvash
