// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Scenes/Mission/MissionListItem.h"
#include "Scenes/PresentBox/PresentBoxListItem.h"
#include "allocation_counter.h"
#include "tests/reward/RewardListScroll.h"

namespace Zavel::TestSupport {
namespace {

using Scenes::Mission::MissionListItem;
using Scenes::PresentBox::PresentBoxListItem;

std::int64_t shownRow(const PresentBoxListItem& cell) {
    return cell.ShownPresentId();
}
std::int64_t shownRow(const MissionListItem& cell) {
    return cell.ShownMissionId();
}

struct ScrollCount {
    // Allocations of the frames in which no cell took another row, nor in the frame before
    // (where a row's icon finishes loading).
    std::uint64_t steadyAllocations = 0;
    int steadyFrames = 0;
    int rowChanges = 0;
};

// Scrolls 3 px a frame through every row, back to the top and on, after a first pass that
// warms the engine's lists; the second pass is counted frame by frame.
template <class TCell>
ScrollCount countScroll(RewardListScroll& scroll, int frames) {
    const std::vector<TCell*> cells = scroll.Cells<TCell>();
    for (int frame = 0; frame < frames; ++frame) {
        scroll.ScrollFrame(3);
    }
    std::vector<std::int64_t> rows;
    const auto snapshot = [&] {
        rows.clear();
        for (const TCell* cell : cells) {
            rows.push_back(shownRow(*cell));
        }
        return rows;
    };
    std::vector<std::int64_t> before = snapshot();
    bool changedBefore = true;
    ScrollCount count;
    for (int frame = 0; frame < frames; ++frame) {
        const std::uint64_t at = bench::AllocationCount();
        scroll.ScrollFrame(3);
        const std::uint64_t allocated = bench::AllocationCount() - at;
        const std::vector<std::int64_t> after = snapshot();
        const bool changed = after != before;
        if (!changed && !changedBefore) {
            count.steadyAllocations += allocated;
            ++count.steadyFrames;
        }
        count.rowChanges += changed ? 1 : 0;
        changedBefore = changed;
        before = after;
    }
    return count;
}

// Shows a list, scrolls it through its rows and back, and checks the frames between row changes.
template <class TCell, class TShow>
void expectSteadyScroll(TShow show, int frames, int rows, const char* list) {
    engine::testing::Harness h;
    RewardListScroll scroll(h);
    ASSERT_TRUE(show(scroll)) << list;
    const ScrollCount count = countScroll<TCell>(scroll, frames);
    EXPECT_EQ(count.steadyAllocations, 0u) << list;
    EXPECT_GT(count.rowChanges, rows * 4 / 5) << list << ": the cells went through the rows";
    EXPECT_GT(count.steadyFrames, frames * 3 / 4) << list;
}

// Between the frames that move a cell to another row, the scroll allocates nothing: no text is
// written, no icon asked for, and nothing is built per frame.
TEST(RewardListScrollAllocationTest, FramesBetweenRowChangesAllocateNothing) {
    expectSteadyScroll<PresentBoxListItem>(
        [](RewardListScroll& scroll) { return scroll.ShowPresents() != nullptr; }, 4000, 100,
        "the present box");
    expectSteadyScroll<MissionListItem>(
        [](RewardListScroll& scroll) { return scroll.ShowFullMissionCategory() != nullptr; }, 2000,
        40, "the mission list");
}

// A refresh of the mission list binds each cell again to the row it shows: neither its texts
// nor its icon are made again.
TEST(RewardListScrollAllocationTest, AMissionRowReboundToItsMissionAllocatesNothing) {
    engine::testing::Harness h;
    RewardListScroll scroll(h);
    ASSERT_NE(scroll.ShowFullMissionCategory(), nullptr);
    h.StepFrames(2);
    const std::vector<MissionListItem*> cells = scroll.Cells<MissionListItem>();
    std::vector<std::int64_t> shown;
    for (const MissionListItem* cell : cells) {
        shown.push_back(cell->ShownMissionId());
    }
    const std::uint64_t before = bench::AllocationCount();
    scroll.Grid().UpdateContents(false);
    h.StepFrames(2);
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
    // (The refresh leaves the cell below the last visible row empty, above the first.)
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_TRUE(cells[i]->IsEmpty() || cells[i]->ShownMissionId() == shown[i]) << i;
    }
}

// A box of one kind of present: each cell keeps the one icon it built, whatever row it shows.
TEST(RewardListScrollAllocationTest, RowsOfOneItemKeepTheirCellsIcon) {
    engine::testing::Harness h;
    RewardListScroll scroll(h);
    auto presents = HundredPresents(RewardListScroll::kNow);
    for (std::size_t i = 0; i < presents.size(); ++i) {
        presents[i].itemData = RewardItem(1);
        presents[i].itemData->qty = 100 + static_cast<int>(i);
    }
    ASSERT_NE(scroll.ShowPresents(presents), nullptr);
    h.StepFrames(2);
    const std::vector<PresentBoxListItem*> cells = scroll.Cells<PresentBoxListItem>();
    const auto icons = [&] {
        std::vector<const engine::SceneObject*> shown;
        for (const PresentBoxListItem* cell : cells) {
            const engine::SceneObject& place = *cell->objItemIconParent;
            shown.push_back(place.ChildCount() == 1 ? place.Child(0) : nullptr);
        }
        return shown;
    };
    const auto first = icons();
    std::int64_t lastRow = 0;
    for (int frame = 0; frame < 4500; ++frame) {
        scroll.ScrollFrame(3);
        for (const PresentBoxListItem* cell : cells) {
            lastRow = std::max(lastRow, cell->ShownPresentId());
        }
    }
    EXPECT_EQ(lastRow, presents.back().presentId) << "the scroll reached the last present";
    const auto last = icons();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The cell of the header row had none to keep.
        if (first[i]) {
            EXPECT_EQ(last[i], first[i]) << i;
        }
    }
}

}  // namespace
}  // namespace Zavel::TestSupport
