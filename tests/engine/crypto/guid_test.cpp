/*
 * Checks how a Guid is written as text, that random ones carry the version 4 marks and don't
 * repeat, and that SecureRandomBytes returns the requested length.
 */
#include "engine/crypto/guid.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/crypto/secure_random.h"

namespace engine {
namespace {

TEST(Guid, FormatsBytesInOrder) {
    // The bytes are written in the order given, with no swapping within the first groups as some
    // GUID layouts do.
    const Guid guid({0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc,
                     0xdd, 0xee, 0xff});
    EXPECT_EQ(guid.ToStringN(), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(guid.ToStringD(), "00112233-4455-6677-8899-aabbccddeeff");
}

TEST(Guid, NewRandomIsVersionFour) {
    for (int i = 0; i < 64; ++i) {
        const Guid guid = Guid::NewRandom();
        const std::string n = guid.ToStringN();
        ASSERT_EQ(n.size(), 32u);
        EXPECT_EQ(n.find_first_not_of("0123456789abcdef"), std::string::npos) << n;
        // Digit 12 opens byte 6 and holds the version. Digit 16 opens byte 8, whose top two bits
        // are 10, leaving 8, 9, a or b.
        EXPECT_EQ(n[12], '4') << n;
        EXPECT_NE(std::string("89ab").find(n[16]), std::string::npos) << n;

        const std::string d = guid.ToStringD();
        ASSERT_EQ(d.size(), 36u);
        for (std::size_t at : {8, 13, 18, 23}) {
            EXPECT_EQ(d[at], '-') << d;
        }
        std::string joined = d;
        std::erase(joined, '-');
        // Equality after dropping the hyphens shows that both forms carry the same digits.
        EXPECT_EQ(joined, n);
    }
}

TEST(Guid, NewRandomDoesNotRepeat) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_TRUE(seen.insert(Guid::NewRandom().ToStringN()).second);
    }
}

TEST(SecureRandomBytes, GivesTheCountAskedFor) {
    EXPECT_TRUE(SecureRandomBytes(0).empty());
    const Bytes a = SecureRandomBytes(32);
    const Bytes b = SecureRandomBytes(32);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace engine
