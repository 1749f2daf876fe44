/*
 * Checks PBKDF2 with HMAC-SHA1 in three ways: known answers compared as hex text, a short output
 * compared with the start of a longer one, and counts below one, which must throw. Every test
 * calls the same free function on Bytes built from text. The tests share no state, so their order
 * does not matter.
 */
#include "engine/crypto/pbkdf2.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/crypto/crypto_error.h"
#include "engine/crypto/hex.h"

namespace engine {
namespace {

struct Pbkdf2Case {
    // A view keeps its own length, so a case can hold a zero byte: "pass\0word"sv is nine bytes,
    // where the same literal without the suffix would end after four.
    std::string_view password;
    std::string_view salt;
    int iterations;
    std::size_t length;
    std::string derived;
};

// RFC 6070, without its 16,777,216-iteration case, which takes seconds.
TEST(Pbkdf2HmacSha1, MatchesRfc6070Vectors) {
    using namespace std::string_view_literals;
    const Pbkdf2Case kCases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"sv, "sa\0lt"sv, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
        {"", "", 1, 20, "1e437a1c79d75be61e91141dae20affc4892cc99"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ToHex(Pbkdf2HmacSha1(BytesFromString(c.password), BytesFromString(c.salt),
                                       c.iterations, c.length)),
                  c.derived)
            << c.password << " x" << c.iterations;
    }
}

// Key then IV come from one 32-byte derivation; its start is the shorter derivation.
TEST(Pbkdf2HmacSha1, LongerOutputExtendsShorterOne) {
    const Bytes password = BytesFromString("password");
    const Bytes salt = BytesFromString("salt");
    const Bytes twenty = Pbkdf2HmacSha1(password, salt, 1000, 20);
    // SHA-1 yields 20 bytes a block, so 32 bytes take a second block cut to 12.
    const Bytes thirtyTwo = Pbkdf2HmacSha1(password, salt, 1000, 32);
    // Stops here on a wrong size, because std::equal below reads 20 bytes without checking the
    // second range.
    ASSERT_EQ(thirtyTwo.size(), 32u);
    EXPECT_TRUE(std::equal(twenty.begin(), twenty.end(), thirtyTwo.begin()));
}

TEST(Pbkdf2HmacSha1, RefusesNonPositiveCounts) {
    const Bytes password = BytesFromString("password");
    const Bytes salt = BytesFromString("salt");
    EXPECT_THROW(Pbkdf2HmacSha1(password, salt, 0, 20), CryptoError);
    EXPECT_THROW(Pbkdf2HmacSha1(password, salt, -1, 20), CryptoError);
    EXPECT_THROW(Pbkdf2HmacSha1(password, salt, 1, 0), CryptoError);
}

}  // namespace
}  // namespace engine
