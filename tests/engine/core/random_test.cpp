/*
 * Fixes the behaviour of the seeded generator, from exact sequences to bounds and evenness. Each
 * test builds its own Random from a constant seed, so a run gives the same result each time, the
 * statistical checks included. Draws advance the generator's state, so the order of calls is part
 * of what the pinned values check.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace engine {
namespace {

// A mix of every kind of draw, so that a change in any of them shows.
std::vector<double> Draws(std::uint64_t seed) {
    // Doubles hold each uint32, int and float exactly, so comparing two of these lists loses
    // nothing.
    Random random(seed);
    std::vector<double> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(random.NextUInt32());
        draws.push_back(random.Range(-3, 1000));
        draws.push_back(random.Range(-1.5f, 2.5f));
        draws.push_back(random.Value01());
    }
    return draws;
}

TEST(Random, SameSeedGivesSameSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_EQ(Draws(0), Draws(0));
    EXPECT_NE(Draws(42), Draws(43));
    EXPECT_NE(Draws(0), Draws(1));
}

// Pinned values: a replay recorded by one build must draw the same in the next.
TEST(Random, SequenceIsFixedForASeed) {
    Random random(20240102);
    for (std::uint32_t expected : {3575394982u, 4247224103u, 2491492255u, 2068705707u}) {
        EXPECT_EQ(random.NextUInt32(), expected);
    }
}

TEST(Random, RangesAreFixedForASeed) {
    Random random(20240102);
    // The same seed as above, so these can be traced: 3575394982 / 2^32 is about 0.832, which over
    // 100 values gives 83, and 4247224103 gives 98 in the same way.
    for (int expected : {83, 98, 58, 48, 81, 7}) {
        EXPECT_EQ(random.Range(0, 100), expected);
    }
    // These go on from the state the six integer draws left, so reordering the loops would change
    // them. Nine significant digits identify a float and seventeen a double, which lets the
    // comparisons be exact.
    for (float expected : {-0.0689324811f, 0.189591959f, -0.933339477f}) {
        EXPECT_EQ(random.Range(-1.0f, 1.0f), expected);
    }
    for (double expected : {0.72537326882652153, 0.35835874189139028, 0.020995419479097222}) {
        EXPECT_EQ(random.Value01(), expected);
    }
}

TEST(Random, IntegerRangeStaysInBoundsAndCoversIt) {
    const struct {
        int min;
        int max;
    } kCases[] = {{0, 1},
                  {0, 2},
                  {0, 6},
                  {-5, 5},
                  {1000, 1003},
                  {INT_MIN, INT_MIN + 3},
                  {INT_MAX - 3, INT_MAX}};
    Random random(7);
    for (const auto& c : kCases) {
        // One counter for each possible value, the upper bound being excluded: {-5, 5} has ten,
        // and -5 lands in index 0.
        std::vector<int> hits(static_cast<std::size_t>(c.max - c.min), 0);
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            ++hits[static_cast<std::size_t>(value - c.min)];
        }
        for (int count : hits) {
            EXPECT_GT(count, 0) << c.min << ".." << c.max;
        }
    }
}

// The span from INT_MIN to INT_MAX is 2^32 - 1, more than an int can hold, so a signed subtraction
// inside Range would overflow.
TEST(Random, FullIntegerRangeReachesBothSigns) {
    Random random(11);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 100; ++i) {
        const int value = random.Range(INT_MIN, INT_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST(Random, IntegerRangeIsEven) {
    Random random(3);
    std::array<int, 6> hits{};
    constexpr int kDraws = 60'000;
    for (int i = 0; i < kDraws; ++i) {
        ++hits[static_cast<std::size_t>(random.Range(0, 6))];
    }
    for (int count : hits) {
        // Each value is expected 10,000 times, give or take 1,000. The standard deviation is about
        // 91, so only a real bias fails.
        EXPECT_NEAR(count, kDraws / 6, kDraws / 60);
    }
}

TEST(Random, EmptyIntegerRangeGivesItsMinimumWithoutDrawing) {
    Random random(5);
    Random twin(5);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(9, 2), 9);
    // The twin has drawn nothing, so equal values show that the two empty ranges left the state
    // alone.
    EXPECT_EQ(random.NextUInt32(), twin.NextUInt32());
}

TEST(Random, FloatRangeIncludesBothEnds) {
    const struct {
        float min;
        float max;
    } kCases[] = {{0.0f, 1.0f}, {-2.5f, 2.5f}, {100.0f, 100.5f}, {3.0f, -1.0f}, {1e-30f, 2e-30f}};
    Random random(9);
    for (const auto& c : kCases) {
        // The ends may come in reverse, as in {3, -1}, so they are sorted before checking. Unlike
        // the integer range, the upper end itself is allowed.
        const float low = std::min(c.min, c.max);
        const float high = std::max(c.min, c.max);
        for (int i = 0; i < 2000; ++i) {
            const float value = random.Range(c.min, c.max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
        }
    }
    EXPECT_EQ(random.Range(0.25f, 0.25f), 0.25f);
}

TEST(Random, Value01StaysInTheHalfOpenUnit) {
    Random random(13);
    double sum = 0;
    constexpr int kDraws = 10'000;
    for (int i = 0; i < kDraws; ++i) {
        const double value = random.Value01();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        sum += value;
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.02);
}

}  // namespace
}  // namespace engine
