// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cstdint>

#include "allocation_counter.h"
#include "engine/core/input.h"
#include "tests/game/SteadyPlay.h"

namespace {

class PlayFrameAllocationTest : public Zavel::Scenes::Game::SteadyPlay,
                                public ::testing::WithParamInterface<int> {};

// Between chains the board, its physics, the HUD, the skills and the effects run every frame;
// none of it may allocate, however many blocks the board holds.
TEST_P(PlayFrameAllocationTest, SteadyFramesAllocateNothing) {
    ASSERT_TRUE(Start(GetParam())) << "the board grew to " << BlockCount() << " blocks";
    const std::uint64_t before = bench::AllocationCount();
    h.StepFrames(300);
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
    EXPECT_EQ(BlockCount(), GetParam()) << "no block left the board";
    EXPECT_EQ(Manager()->State(), Zavel::Scenes::Game::GameManagerSingle::EState::Move);
}

INSTANTIATE_TEST_SUITE_P(Blocks, PlayFrameAllocationTest, ::testing::Values(50, 150, 300));

// A finger held on a drawn chain goes through the touch path every frame (the touches, both
// raycasters, the hits' order), while coins fly to the HUD and a passive runs. A finger that
// wavers on its block also sends a drag each frame.
class PlayFrameBusyAllocationTest : public ::testing::TestWithParam<bool> {};

TEST_P(PlayFrameBusyAllocationTest, BusyFramesWithAFingerDownAllocateNothing) {
    using Zavel::Scenes::Game::SteadyPlay;
    const bool wavers = GetParam();
    SteadyPlay play;
    ASSERT_TRUE(play.Start(150, SteadyPlay::Deck::CoinsAndPassive));
    ASSERT_TRUE(play.HoldAChainUnderThePassive());
    ASSERT_EQ(engine::Input::Touches().size(), 1u);
    const engine::Vec2 held = engine::Input::Touches().front().position;
    auto frame = [&](int i) {
        play.KeepCoinsFlying();
        if (wavers) {
            play.h.TouchMove(0, {held.x + (i % 2 == 0 ? 2.0f : -2.0f), held.y});
        }
        play.h.StepFrames(1);
    };
    // A first flight of coins, so that its pool and the HUD's counters have their room.
    for (int i = 0; i < 120; ++i) {
        frame(i);
    }
    int coinFrames = 0;
    const std::uint64_t before = bench::AllocationCount();
    for (int i = 0; i < 300; ++i) {
        frame(i);
        coinFrames += play.FlyingCoins() > 0 ? 1 : 0;
    }
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
    EXPECT_TRUE(play.IsBusy()) << "the chain stayed held and the passive ran";
    EXPECT_GT(coinFrames, 200) << "coins were in the air";
}

INSTANTIATE_TEST_SUITE_P(Finger, PlayFrameBusyAllocationTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Wavering" : "Still"; });

}  // namespace
