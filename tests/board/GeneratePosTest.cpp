/*
 * Checks the directions and distances at which new blocks start, by drawing many times from the
 * seeded shared random source and testing the spread against half the fan's angle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Scenes/Game/Blocks/BlockGeneratePos.h"
#include "engine/core/random.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

using namespace BlockGeneratePos;

// Both vectors must have length 1. Rounding can push their dot product just past 1, where acos
// gives NaN, so it is clamped first.
float AngleDeg(engine::Vec2 a, engine::Vec2 b) {
    const float dot = std::clamp(a.x * b.x + a.y * b.y, -1.0f, 1.0f);
    return std::acos(dot) * 180.0f / std::numbers::pi_v<float>;
}

TEST(GeneratePos, UpOrDownSpreadsOverTheFan) {
    engine::Random::SeedShared(5);
    int up = 0;
    for (int i = 0; i < 400; ++i) {
        const auto dir = UpOrDownDirection(60.0f);
        const bool isUp = dir.y > 0.0f;
        up += isUp ? 1 : 0;
        EXPECT_LE(AngleDeg(dir, {0.0f, isUp ? 1.0f : -1.0f}), 30.0f + 1e-3f);
    }
    // About 200 of the 400 should point up, and the fixed seed makes the outcome repeatable.
    EXPECT_GT(up, 150);
    EXPECT_LT(up, 250);
}

TEST(GeneratePos, TowardsABasePointWithinHalfTheFan) {
    engine::Random::SeedShared(6);
    float widest = 0.0f;
    for (int i = 0; i < 400; ++i) {
        const auto dir = DirectionTowards({3.0f, 4.0f, 0.0f}, 40.0f);
        widest = std::max(widest, AngleDeg(dir, {0.6f, 0.8f}));
        EXPECT_NEAR(std::hypot(dir.x, dir.y), 1.0f, 1e-5f);
    }
    // Half of the 40 degree fan is the bound, and passing 15 shows that the draws use most of it.
    EXPECT_LE(widest, 20.0f + 1e-3f);
    EXPECT_GT(widest, 15.0f);
}

TEST(GeneratePos, TheExactOriginGivesARandomDirectionNotTheFan) {
    engine::Random::SeedShared(8);
    float widest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        const auto dir = DirectionTowards({0.0f, 0.0f, 0.0f}, 10.0f);
        EXPECT_NEAR(std::hypot(dir.x, dir.y), 1.0f, 1e-5f);
        widest = std::max(widest, AngleDeg(dir, {0.0f, 1.0f}));
    }
    // The origin gives no direction to aim at. A 10 degree fan about straight up would stay within
    // 5 degrees.
    EXPECT_GT(widest, 150.0f);
}

TEST(GeneratePos, DistanceIsTheBaseAndARandomExtra) {
    engine::Random::SeedShared(9);
    for (int i = 0; i < 100; ++i) {
        const auto p = Position({0.0f, -1.0f}, 5.0f, 2.0f);
        EXPECT_NEAR(p.x, 0.0f, 1e-6f);
        // -5 is the base alone, and the extra stays below its full 2, so -7 is not reached.
        EXPECT_LE(p.y, -5.0f);
        EXPECT_GT(p.y, -7.0f);
    }
    EXPECT_EQ(Position({1.0f, 0.0f}, 5.0f, 0.0f).x, 5.0f);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
