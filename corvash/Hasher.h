#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvash {

class Hasher {
public:
    // SHA-256 of the text's UTF-8 bytes as 64 lower-case hexadecimal digits. An empty text gives
    // the empty string, not the digest of zero bytes.
    static std::string ComputeSha256Hash(std::string_view text);
    // The raw digest of any bytes (zero bytes included).
    static std::array<std::uint8_t, 32> Sha256(std::string_view bytes);
};

}  // namespace corvash
