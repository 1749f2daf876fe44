// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Zavel::TestSupport
