// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include "tests/alloc/GridGlideCount.h"
#include "tests/deckedit/PropGridScroll.h"

namespace Zavel::TestSupport {
namespace {

// Flung again and again through 500 props, the prop view's grid allocates nothing in any frame:
// the glide only moves the content, the cells are the ones made at the start, and a cell that
// takes another prop finds its name, its pictures' paths and the pictures made already. The
// props are of five kinds whose long names wrap, and their ranks and frames differ from cell
// to cell, so a reused cell lays out another name in the room of the one before.
TEST(PropGridAllocationTest, AGlideThroughTheRowsAllocatesNothing) {
    engine::testing::Harness h;
    PropGridScroll grid(h, 500);
    ExpectSteadyGlidesToTheEnd(h, grid, 500);
}

}  // namespace
}  // namespace Zavel::TestSupport
