// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "allocation_counter.h"
#include "tests/chrome/OpenedResult.h"

namespace {

using ResultAllocationTest = chrome_test::OpenedResult;

constexpr std::int64_t kScore = 1234567;

TEST_F(ResultAllocationTest, EveryFrameOfTheScoresCountUpAllocatesNothing) {
    // Looked up once: finding the scene allocates.
    const auto& score = *View().uiScore;
    StepUntil([&] { return score.DispScore() > 0; });
    std::uint64_t allocations = 0;
    int counted = 0;
    // The frame that ends the count starts the next step, which may allocate.
    for (; counted < 600; ++counted) {
        const std::uint64_t before = bench::AllocationCount();
        h.StepFrames(1);
        const std::uint64_t made = bench::AllocationCount() - before;
        if (score.DispScore() >= kScore) {
            break;
        }
        allocations += made;
    }
    EXPECT_GT(counted, 30);  // the count takes 1.2 s
    EXPECT_EQ(allocations, 0u);
}

// A level-up's frame starts its sounds, glow and voice, which may allocate; every other frame
// of the fill allocates nothing, the frames that end those sounds and play the glows included.
TEST_F(ResultAllocationTest, TheGaugesFramesBetweenLevelUpsAllocateNothing) {
    TapNextForTheGrowth();
    const auto& members = View().puzzleMemberResult->Members();
    ASSERT_EQ(members.size(), 4u);
    const auto levels = [&] {
        std::vector<std::int32_t> out;
        for (const auto& member : members) {
            out.push_back(member->fuboExp->LevelCounter());
        }
        return out;
    };
    const auto filling = [&] {
        const auto& gauge = *members.front()->fuboExp;
        return gauge.LevelCounter() < 13 || gauge.Fill() < 0.6f;
    };
    // Once the first level's fill is under way: it starts from 20 %.
    StepUntil([&] { return members.front()->fuboExp->Fill() > 0.3f; });
    std::uint64_t allocations = 0;
    int counted = 0;
    int levelUps = 0;
    for (int i = 0; i < 600 && filling(); ++i) {
        const std::vector<std::int32_t> was = levels();
        const std::uint64_t before = bench::AllocationCount();
        h.StepFrames(1);
        const std::uint64_t made = bench::AllocationCount() - before;
        if (levels() != was) {
            ++levelUps;
        } else if (filling()) {
            allocations += made;
            ++counted;
        }
    }
    EXPECT_EQ(levelUps, 3);  // the four gauges fill side by side
    EXPECT_GT(counted, 120);
    EXPECT_EQ(allocations, 0u);
}

}  // namespace
