// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cstdint>

#include "allocation_counter.h"
#include "tests/alloc/GridGlideCount.h"
#include "tests/deckedit/CharaCardGridScroll.h"

namespace Zavel::TestSupport {
namespace {

// Flung again and again through 500 cards, the chara-card grid allocates nothing in any frame,
// row changes included: the glide only moves the content, and the cells are the ones made at
// the start, redrawn from what they found before.
TEST(CharaCardGridAllocationTest, AGlideThroughTheRowsAllocatesNothing) {
    engine::testing::Harness h;
    CharaCardGridScroll grid(h, 500);
    ASSERT_TRUE(grid.View().IsGridReady());
    ExpectSteadyGlidesToTheEnd(h, grid, 500);
}

// A finger's press on a cell, its drag and its lift allocate nothing either, once every cell has
// been pressed before: the event system keeps the lifted finger's record, and the cell's button
// keeps its hold timer running rather than starting one for each press.
TEST(CharaCardGridAllocationTest, AFlingFromThePressToTheLiftAllocatesNothing) {
    engine::testing::Harness h;
    CharaCardGridScroll grid(h, 500);
    ASSERT_TRUE(grid.View().IsGridReady());
    for (int pass = 0; pass < 2; ++pass) {
        for (int fling = 0; fling < 40 && !grid.IsAtEnd(); ++fling) {
            grid.Fling(300);
            h.StepFrames(30);
        }
        grid.ToTop();
    }
    std::uint64_t allocated = 0;
    int flings = 0;
    for (; flings < 40 && !grid.IsAtEnd(); ++flings) {
        const std::uint64_t before = bench::AllocationCount();
        grid.Fling(300);
        h.StepFrames(30);
        allocated += bench::AllocationCount() - before;
    }
    EXPECT_TRUE(grid.IsAtEnd());
    EXPECT_GT(flings, 5);
    EXPECT_EQ(allocated, 0u) << "over " << flings << " flings";
}

}  // namespace
}  // namespace Zavel::TestSupport
