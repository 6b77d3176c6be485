/*
 * Wraps OpenSSL's keyed hash, key derivation and constant-time comparison, and converts bytes to
 * and from hexadecimal text. No state is kept between calls. A failed hash or derivation throws
 * instead of returning partial bytes, while malformed hexadecimal text is reported through the
 * return value.
 */
#include "engine/io/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <limits>
#include <stdexcept>

namespace engine::Crypto {

Digest HmacSha256(std::string_view key, std::string_view data) {
    Digest digest{};
    unsigned int size = 0;
    // An empty key still needs a valid pointer.
    static const unsigned char kNoKey = 0;
    const void* keyBytes = key.empty() ? static_cast<const void*>(&kNoKey) : key.data();
    // The size is tested before it is narrowed to int, and the short circuit keeps HMAC from being
    // called with a wrapped length.
    if (key.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
             data.size(), digest.data(), &size) == nullptr ||
        size != digest.size())
        throw std::runtime_error("HMAC-SHA256 failed");
    return digest;
}

std::vector<std::uint8_t> Pbkdf2HmacSha256(std::string_view passphrase, std::string_view salt, int iterations,
                                           std::size_t length) {
    if (iterations < 1) throw std::invalid_argument("PBKDF2: at least one iteration is needed");
    // The upper limit is there because OpenSSL takes the length as an int.
    if (length == 0 || length > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::invalid_argument("PBKDF2: the key length must be from 1 byte up");
    constexpr auto kIntMax = static_cast<std::size_t>(std::numeric_limits<int>::max());
    if (passphrase.size() > kIntMax || salt.size() > kIntMax) throw std::invalid_argument("PBKDF2: input too long");
    std::vector<std::uint8_t> out(length);
    if (PKCS5_PBKDF2_HMAC(passphrase.data(), static_cast<int>(passphrase.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), iterations,
                          EVP_sha256(), static_cast<int>(length), out.data()) != 1)
        throw std::runtime_error("PBKDF2-HMAC-SHA256 failed");
    return out;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // The high half comes first: 0xA7 becomes "a7".
        text += kHex[b >> 4];
        text += kHex[b & 0xF];
    }
    return text;
}

bool FromHex(std::string_view hex, std::vector<std::uint8_t>& out) {
    out.clear();
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Tested after the clear, so an odd length also leaves the output empty. Empty text is valid
    // and gives no bytes.
    if (hex.size() % 2 != 0) return false;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = digit(hex[i]);
        const int lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            out.clear();
            return false;
        }
        // "3f" gives 3 * 16 + 15 = 63.
        out.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
    }
    return true;
}

bool ConstantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    // Differing lengths return early, so the length itself is not hidden.
    if (a.size() != b.size()) return false;
    // An empty span may hold a null pointer, which is kept away from the comparison.
    if (a.empty()) return true;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace engine::Crypto
