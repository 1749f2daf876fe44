// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cstdint>

#include "allocation_counter.h"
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

}  // namespace
