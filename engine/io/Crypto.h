#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Crypto {

using Digest = std::array<std::uint8_t, 32>;

// HMAC-SHA256 of `data` under `key` (both taken as bytes).
Digest HmacSha256(std::string_view key, std::string_view data);

// PBKDF2 with HMAC-SHA256: `length` bytes derived from the pass phrase and salt. Throws
// std::invalid_argument for fewer than 1 iteration or a length of 0.
std::vector<std::uint8_t> Pbkdf2HmacSha256(std::string_view passphrase, std::string_view salt, int iterations,
                                           std::size_t length);

// Lower-case hexadecimal digits, two per byte.
std::string ToHex(std::span<const std::uint8_t> bytes);
// False (and `out` empty) unless the text is an even number of hexadecimal digits of either case.
bool FromHex(std::string_view hex, std::vector<std::uint8_t>& out);

// Compares in time that depends on the lengths only, so that a comparison with a secret does not
// tell how many leading bytes matched.
bool ConstantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

}  // namespace engine::Crypto
