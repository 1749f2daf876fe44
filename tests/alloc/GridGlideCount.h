#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "allocation_counter.h"
#include "engine/testing/harness.h"

namespace Zavel::TestSupport {

struct GridGlideCount {
    // Allocations of the frames in which no cell took another index, nor in the frame before
    // (where a picture asked for by the change may arrive).
    std::uint64_t steadyAllocations = 0;
    int steadyFrames = 0;
    // Allocations of every frame of the counted glides, row changes included.
    std::uint64_t allAllocations = 0;
    int rowChanges = 0;
    std::int32_t deepest = 0;
    bool warmedToTheEnd = false;
};

// Flings `grid` (a fixture with Fling, ToTop, Shown and IsAtEnd) to its end once to warm the
// engine's lists, back to the top, then to its end again counting every frame of the glides.
template <class Grid>
GridGlideCount CountGlidesToTheEnd(engine::testing::Harness& h, Grid& grid) {
    for (int fling = 0; fling < 40 && !grid.IsAtEnd(); ++fling) {
        grid.Fling(300);
        h.StepFrames(30);
    }
    GridGlideCount count;
    count.warmedToTheEnd = grid.IsAtEnd();
    grid.ToTop();
    auto before = grid.Shown();
    for (int fling = 0; fling < 40 && !grid.IsAtEnd(); ++fling) {
        grid.Fling(300);
        bool changedBefore = true;
        for (int frame = 0; frame < 30; ++frame) {
            const std::uint64_t at = bench::AllocationCount();
            h.StepFrames(1);
            const std::uint64_t allocated = bench::AllocationCount() - at;
            count.allAllocations += allocated;
            const auto after = grid.Shown();
            const bool changed = after != before;
            if (!changed && !changedBefore) {
                count.steadyAllocations += allocated;
                ++count.steadyFrames;
            }
            count.rowChanges += changed ? 1 : 0;
            count.deepest =
                std::max(count.deepest,
                         static_cast<std::int32_t>(*std::max_element(after.begin(), after.end())));
            changedBefore = changed;
            before = after;
        }
    }
    return count;
}

// Glides through a grid of `items`: no frame allocates, not even one in which the cells take
// other items, the glides went through the rows to the last item, and no cell was made on the
// way.
template <class Grid>
void ExpectSteadyGlidesToTheEnd(engine::testing::Harness& h, Grid& grid, std::int32_t items) {
    const std::size_t cells = grid.Shown().size();
    const GridGlideCount count = CountGlidesToTheEnd(h, grid);
    EXPECT_TRUE(count.warmedToTheEnd) << "flung to the end";
    EXPECT_EQ(count.steadyAllocations, 0u);
    EXPECT_EQ(count.allAllocations, 0u) << "row changes included";
    EXPECT_GT(count.steadyFrames, 100);
    EXPECT_GT(count.rowChanges, 20);
    EXPECT_EQ(count.deepest, items - 1) << "the glides reached the last item";
    EXPECT_EQ(grid.Shown().size(), cells) << "no cell was made on the way";
}

}  // namespace Zavel::TestSupport
