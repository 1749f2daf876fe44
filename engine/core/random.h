#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Game-logic randomness, not for secrets. xoshiro128** seeded through
// SplitMix64, implemented here rather than taken from <random> distributions,
// so one seed gives the same sequence with every compiler and library. Not
// thread-safe: one per thread or owner.
class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint32_t NextUInt32();

    // Uniform in [minInclusive, maxExclusive), without modulo bias. An empty or
    // reversed range returns minInclusive and draws nothing.
    int Range(int minInclusive, int maxExclusive);

    // Uniform in [min, max], both ends included (either order of the two).
    float Range(float min, float max);

    // Uniform in [0, 1), 53 random bits.
    double Value01();

    // The generator the game's shuffles and draws share (main thread). Seeded from the
    // clock at start-up; tests seed it to replay a sequence.
    static Random& Shared();
    static void SeedShared(std::uint64_t seed);

private:
    std::array<std::uint32_t, 4> state;
};

}  // namespace engine
