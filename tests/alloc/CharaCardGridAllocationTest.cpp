// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "allocation_counter.h"
#include "tests/deckedit/CharaCardGridScroll.h"

namespace Zavel::TestSupport {
namespace {

// Flung again and again through 500 cards, the chara-card grid allocates nothing in a frame
// in which no cell takes another card (nor in the frame before): the glide only moves the
// content, and the cells are the ones made at the start.
TEST(CharaCardGridAllocationTest, AGlideBetweenRowChangesAllocatesNothing) {
    engine::testing::Harness h;
    CharaCardGridScroll grid(h, 500);
    ASSERT_TRUE(grid.View().IsGridReady());
    const std::size_t cells = grid.Shown().size();
    // A first pass warms the engine's lists.
    for (int fling = 0; fling < 40 && !grid.IsAtEnd(); ++fling) {
        grid.Fling(300);
        h.StepFrames(30);
    }
    ASSERT_TRUE(grid.IsAtEnd()) << "flung to the end";
    grid.ToTop();

    std::uint64_t steadyAllocations = 0;
    int steadyFrames = 0;
    int rowChanges = 0;
    std::int32_t deepest = 0;
    std::vector<std::int32_t> before = grid.Shown();
    bool changedBefore = true;
    for (int fling = 0; fling < 40 && !grid.IsAtEnd(); ++fling) {
        grid.Fling(300);
        changedBefore = true;
        for (int frame = 0; frame < 30; ++frame) {
            const std::uint64_t at = bench::AllocationCount();
            h.StepFrames(1);
            const std::uint64_t allocated = bench::AllocationCount() - at;
            const std::vector<std::int32_t> after = grid.Shown();
            const bool changed = after != before;
            if (!changed && !changedBefore) {
                steadyAllocations += allocated;
                ++steadyFrames;
            }
            rowChanges += changed ? 1 : 0;
            deepest = std::max(deepest, *std::max_element(after.begin(), after.end()));
            changedBefore = changed;
            before = after;
        }
    }
    EXPECT_EQ(steadyAllocations, 0u);
    EXPECT_GT(steadyFrames, 100);
    EXPECT_GT(rowChanges, 20);
    EXPECT_EQ(deepest, 499) << "the glides reached the last card";
    EXPECT_EQ(grid.Shown().size(), cells) << "no cell was made on the way";
}

}  // namespace
}  // namespace Zavel::TestSupport
