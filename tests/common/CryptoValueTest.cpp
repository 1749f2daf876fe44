/*
 * Checks the masked number and bool types, which keep a value as a stored word plus a seed. One
 * helper writes a value through the constructor and the setter and compares what comes back bit by
 * bit; another watches the seed and the stored word across repeated writes. Both look at the
 * hidden words through a probe type, so the tests depend on the member names and on the seed
 * having the width of the value.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <set>

#include "Common/Utility/CryptoBool.h"
#include "Common/Utility/CryptoDouble.h"
#include "Common/Utility/CryptoFloat.h"
#include "Common/Utility/CryptoInt.h"
#include "Common/Utility/CryptoLong.h"
#include "Common/Utility/CryptoUInt.h"
#include "Common/Utility/CryptoULong.h"

namespace Zavel::Common::Utility {

// Reads the private words of a masked value.
struct CryptoValueProbe {
    // The probe sits outside the unnamed namespace below because a friend declaration names a type
    // in a particular namespace; a type of the same name in there would be a different one without
    // access.
    template <class V>
    static auto Stored(const V& v) {
        return v._value;
    }
    template <class V>
    static auto Seed(const V& v) {
        return v.seed;
    }
};

namespace {

template <class V, class T>
void ExpectReadsBackBitExactly(T value) {
    // Comparing as unsigned integers is what makes this exact: with ==, a NaN would differ from
    // itself and -0 would equal +0. The bit_cast compiles only if the seed is as wide as the
    // value.
    V masked(value);
    EXPECT_EQ(std::bit_cast<std::make_unsigned_t<decltype(CryptoValueProbe::Seed(masked))>>(
                  masked.Value()),
              std::bit_cast<std::make_unsigned_t<decltype(CryptoValueProbe::Seed(masked))>>(value));
    // The second pass takes the setter and Save, so a mask that is renewed there has to leave the
    // value readable and valid.
    masked.Value(value);
    masked.Save();
    EXPECT_EQ(std::bit_cast<std::make_unsigned_t<decltype(CryptoValueProbe::Seed(masked))>>(
                  masked.Value()),
              std::bit_cast<std::make_unsigned_t<decltype(CryptoValueProbe::Seed(masked))>>(value));
    EXPECT_TRUE(masked.IsValid());
}

template <class T>
using Limits = std::numeric_limits<T>;

TEST(CryptoValue, IntegersReadBackAtTheExtremes) {
    // Zero, all bits set and the lone sign bit are the patterns where a sign extension or a lost
    // top bit would show.
    for (std::int32_t v : {0, -1, 1, Limits<std::int32_t>::min(), Limits<std::int32_t>::max()}) {
        ExpectReadsBackBitExactly<CryptoInt>(v);
    }
    for (std::uint32_t v : {0u, 1u, 0x80000000u, Limits<std::uint32_t>::max()}) {
        ExpectReadsBackBitExactly<CryptoUInt>(v);
    }
    for (std::int64_t v : {std::int64_t{0}, std::int64_t{-1}, Limits<std::int64_t>::min(),
                           Limits<std::int64_t>::max()}) {
        ExpectReadsBackBitExactly<CryptoLong>(v);
    }
    for (std::uint64_t v :
         {std::uint64_t{0}, std::uint64_t{1} << 63, Limits<std::uint64_t>::max()}) {
        ExpectReadsBackBitExactly<CryptoULong>(v);
    }
}

TEST(CryptoValue, RealsReadBackBitExactly) {
    // 0xFFBFFFFF is a NaN with its quiet bit clear. Arithmetic or a conversion to another width
    // could set that bit, so the value must travel as raw bits.
    for (std::uint32_t bits : {0x00000000u, 0x80000000u /* -0 */, 0x7F800000u /* +inf */,
                               0xFF800000u, 0x7FC00001u /* NaN payload */, 0xFFBFFFFFu,
                               0x00000001u /* smallest subnormal */, 0x7F7FFFFFu}) {
        ExpectReadsBackBitExactly<CryptoFloat>(std::bit_cast<float>(bits));
    }
    for (std::uint64_t bits : {0x8000000000000000u, 0x7FF0000000000000u, 0xFFF0000000000000u,
                               0x7FF8000000000001u, 0xFFF7FFFFFFFFFFFFu, std::uint64_t{1}}) {
        ExpectReadsBackBitExactly<CryptoDouble>(std::bit_cast<double>(bits));
    }
}

TEST(CryptoValue, BoolKeepsTheLowByteOfTheSeed) {
    for (bool value : {false, true}) {
        CryptoBool masked(value);
        for (int i = 0; i < 8; ++i) {
            // Writing again draws a new seed, so the relation is checked against eight more seeds,
            // not just the constructor's.
            masked.Value(value);
            EXPECT_EQ(masked.Value(), value);
            const auto lowByte = static_cast<std::uint8_t>(CryptoValueProbe::Seed(masked) & 0xFF);
            // The value flips the lowest bit: with a low seed byte of 0x5A, false is stored as
            // 0x5A and true as 0x5B.
            EXPECT_EQ(CryptoValueProbe::Stored(masked), value ? lowByte ^ 1 : lowByte);
        }
    }
}

template <class V, class T>
void ExpectFreshSeedsWithClearTopBits(T value, std::uint64_t clearBits) {
    V masked(value);
    std::set<decltype(CryptoValueProbe::Stored(masked))> stored;
    for (int i = 0; i < 16; ++i) {
        const auto seed = CryptoValueProbe::Seed(masked);
        masked.Value();  // reading draws nothing
        EXPECT_EQ(CryptoValueProbe::Seed(masked), seed);
        masked.Value(value);
        // The value stays the same, so differing stored words can come only from differing seeds.
        stored.insert(CryptoValueProbe::Stored(masked));
        // If the seed type is signed, the cast extends the sign into the upper half, but bit 31
        // itself is unchanged and the test still holds.
        EXPECT_EQ(static_cast<std::uint64_t>(CryptoValueProbe::Seed(masked)) & clearBits, 0u);
    }
    // Sixteen draws below 2^31 that all repeat would be a broken generator.
    EXPECT_GT(stored.size(), 1u);
}

TEST(CryptoValue, EveryWriteDrawsASeedBelowTwoToThe31) {
    const std::uint64_t bit31 = std::uint64_t{1} << 31;
    // The shift binds tighter than the |, so this is bit 31 plus bit 63: in a 64-bit seed, the top
    // bit of either 32-bit half must be clear.
    const std::uint64_t bits31And63 = bit31 | std::uint64_t{1} << 63;
    ExpectFreshSeedsWithClearTopBits<CryptoInt>(std::int32_t{42}, bit31);
    ExpectFreshSeedsWithClearTopBits<CryptoUInt>(std::uint32_t{42}, bit31);
    ExpectFreshSeedsWithClearTopBits<CryptoLong>(std::int64_t{42}, bits31And63);
    ExpectFreshSeedsWithClearTopBits<CryptoULong>(std::uint64_t{42}, bits31And63);
    ExpectFreshSeedsWithClearTopBits<CryptoFloat>(42.0f, bit31);
    ExpectFreshSeedsWithClearTopBits<CryptoDouble>(42.0, bits31And63);
}

}  // namespace
}  // namespace Zavel::Common::Utility
