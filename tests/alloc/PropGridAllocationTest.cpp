// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include "tests/alloc/GridGlideCount.h"
#include "tests/deckedit/PropGridScroll.h"

namespace Zavel::TestSupport {
namespace {

// Flung again and again through 500 props, the prop view's grid allocates nothing in a frame in
// which no cell takes another prop (nor in the frame before): the glide only moves the content,
// and the cells are the ones made at the start.
TEST(PropGridAllocationTest, AGlideBetweenRowChangesAllocatesNothing) {
    engine::testing::Harness h;
    PropGridScroll grid(h, 500);
    ExpectSteadyGlidesToTheEnd(h, grid, 500);
}

}  // namespace
}  // namespace Zavel::TestSupport
