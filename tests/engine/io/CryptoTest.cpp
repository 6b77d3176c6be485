/*
 * Pins the hashing, key derivation, hex and comparison helpers to known answers and to the inputs
 * they refuse.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Crypto.h"

namespace engine {
namespace {

TEST(CryptoTest, HmacAndPbkdf2MatchPublishedVectors) {
    EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256("key", "The quick brown fox jumps over the lazy dog")),
              "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
    struct Case {
        int iterations;
        const char* hex;
    };
    for (const Case& c : {Case{1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
                          Case{4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"}})
        EXPECT_EQ(Crypto::ToHex(Crypto::Pbkdf2HmacSha256("password", "salt", c.iterations, 32)), c.hex) << c.iterations;
    // Zero iterations or a zero key length throws instead of returning an empty or unstretched
    // key.
    EXPECT_THROW(Crypto::Pbkdf2HmacSha256("password", "salt", 0, 32), std::invalid_argument);
    EXPECT_THROW(Crypto::Pbkdf2HmacSha256("password", "salt", 1, 0), std::invalid_argument);
}

TEST(CryptoTest, HexReadsBothCasesAndRefusesTheRest) {
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(Crypto::FromHex("00aBfF", bytes));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x00, 0xab, 0xff}));
    EXPECT_EQ(Crypto::ToHex(bytes), "00abff");
    // One input per reason: odd length, letters past f, an x prefix, and a space in a string of
    // even length. The buffer still holds three bytes before the first call, so a failed read has
    // to clear it.
    for (const char* bad : {"abc", "zz", "0x12", "12 4"}) {
        EXPECT_FALSE(Crypto::FromHex(bad, bytes)) << bad;
        EXPECT_TRUE(bytes.empty()) << bad;
    }
}

TEST(CryptoTest, ConstantTimeEqualsComparesWholeContentsAndLengths) {
    // The last vector is a prefix of the first, so a comparison over just the common length would
    // call them equal.
    const std::vector<std::uint8_t> a{1, 2, 3}, b{1, 2, 3}, c{1, 2, 4}, d{1, 2};
    EXPECT_TRUE(Crypto::ConstantTimeEquals(a, b));
    EXPECT_FALSE(Crypto::ConstantTimeEquals(a, c));
    EXPECT_FALSE(Crypto::ConstantTimeEquals(a, d));
}

}  // namespace
}  // namespace engine
