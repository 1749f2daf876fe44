#include "engine/net/post_slots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace engine {
namespace {

bool InSlots(const PostSlots& slots, const void* p) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    const auto first = reinterpret_cast<std::uintptr_t>(&slots);
    return at >= first && at < first + sizeof(PostSlots);
}

// Every slot is handed out once; work beyond them, larger than a slot or more aligned than one
// takes the heap; a slot given back is handed out again. The sanitizers check that heap work
// goes back to the heap.
TEST(PostSlots, HandsOutEachSlotOnceAndTakesTheHeapBeyondThem) {
    PostSlots slots;
    std::vector<void*> taken;
    for (std::size_t i = 0; i < PostSlots::kSlotCount; ++i) {
        taken.push_back(slots.Allocate(PostSlots::kSlotBytes, alignof(std::max_align_t)));
        EXPECT_TRUE(InSlots(slots, taken.back())) << i;
    }
    EXPECT_EQ(std::set<void*>(taken.begin(), taken.end()).size(), taken.size());
    void* beyond = slots.Allocate(8, 8);
    EXPECT_FALSE(InSlots(slots, beyond));
    slots.Free(taken[5], PostSlots::kSlotBytes, alignof(std::max_align_t));
    void* again = slots.Allocate(40, 8);
    EXPECT_EQ(again, taken[5]);
    taken[5] = again;
    slots.Free(taken[0], PostSlots::kSlotBytes, alignof(std::max_align_t));
    void* large = slots.Allocate(PostSlots::kSlotBytes + 1, 8);
    void* aligned = slots.Allocate(64, 4 * alignof(std::max_align_t));
    EXPECT_FALSE(InSlots(slots, large));
    EXPECT_FALSE(InSlots(slots, aligned));
    EXPECT_TRUE(InSlots(slots, slots.Allocate(8, 8))) << "the slot given back";
    slots.Free(beyond, 8, 8);
    slots.Free(large, PostSlots::kSlotBytes + 1, 8);
    slots.Free(aligned, 64, 4 * alignof(std::max_align_t));
}

}  // namespace
}  // namespace engine
