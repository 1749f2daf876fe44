/*
 * The constructor spreads a 64-bit seed over four 32-bit words, NextUInt32 advances them, and the
 * other draws shape its output. They all move the same state, so adding or reordering calls
 * changes what follows for a given seed.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <bit>
#include <chrono>

namespace engine {
namespace {

// Advances `x` in place, so the constructor's two calls yield different values.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(std::uint64_t seed) {
    // SplitMix64 spreads even seeds like 0 or 1 over the whole state, which
    // xoshiro must never see all zero.
    const std::uint64_t a = SplitMix64(seed);
    const std::uint64_t b = SplitMix64(seed);
    state = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
             static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
}

std::uint32_t Random::NextUInt32() {
    const std::uint32_t result = std::rotl(state[1] * 5, 7) * 9;
    // Taken before state[1] changes; the lines below each build on words already updated, so their
    // order fixes the sequence.
    const std::uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = std::rotl(state[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened first because the full int range overflows int, while its span of 4294967295 still
    // fits 32 unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    // Lemire's multiply-and-reject: unbiased, and a second draw is rare.
    std::uint64_t product = std::uint64_t{NextUInt32()} * span;
    // The high half is the result and the low half decides rejection: span 6 and draw 3000000000
    // give 18000000000, whose high half is 4.
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span, 4 for a span of 6. It is below span, so the outer test skips the
        // division in most draws.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = std::uint64_t{NextUInt32()} * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float min, float max) {
    // 24 bits over 2^24 - 1 steps, so that both 0 and 1 can come out.
    const double t = static_cast<double>(NextUInt32() >> 8) / 16777215.0;
    const double value = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    // The float rounding of value may step just outside the ends.
    return std::clamp(static_cast<float>(value), std::min(min, max), std::max(min, max));
}

double Random::Value01() {
    // Drawn in its own statement so that the first draw is the high half whatever order operands
    // are evaluated in.
    const std::uint64_t high = NextUInt32();
    const std::uint64_t bits = ((high << 32) | NextUInt32()) >> 11;
    return static_cast<double>(bits) * 0x1.0p-53;
}

Random& Random::Shared() {
    static Random shared(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return shared;
}

void Random::SeedShared(std::uint64_t seed) {
    // Assigns into the same object, so references from Shared() stay valid and follow the new
    // seed.
    Shared() = Random(seed);
}

}  // namespace engine
