#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "Scenes/DeckEdit/Prop/PropSettingModeController.h"
#include "Scenes/DeckEdit/Prop/UIPropInfoDetail.h"
#include "Scenes/DeckEdit/Prop/UIPropMenuBar.h"
#include "engine/ui/image.h"
#include "tests/deckedit/PropGridScroll.h"

namespace Zavel::TestSupport {
namespace {

using Scenes::DeckEdit::Prop::PropSettingMode;

constexpr int kProps = 500;
constexpr int kColumns = 3;
constexpr float kRowPitch = 120;
constexpr float kTopPadding = 10;

// Every cell that shows a prop shows the prop of its index in the list's order, at that prop's
// row and column, with its name, rank and marks; the shown indices run on without a gap.
void expectCellsTrue(const PropGridScroll& grid, std::int64_t marked, const std::string& where) {
    SCOPED_TRACE(where);
    std::set<std::int32_t> shown;
    std::vector<float> columnX(kColumns);
    for (const PropGridScroll::Cell* cell : grid.Cells()) {
        ASSERT_NE(cell, nullptr);
        if (!cell->Prop()) {
            continue;
        }
        const std::int32_t index = cell->DataIndex;
        ASSERT_GE(index, 0);
        ASSERT_LT(index, kProps);
        const auto& prop = *grid.Props()[static_cast<std::size_t>(index)];
        EXPECT_EQ(cell->Prop(), &prop) << index;
        EXPECT_EQ(cell->nameText->GetText(), prop.DisplayName()) << index;
        EXPECT_EQ(cell->propInfo->propLevelText->GetText(),
                  std::to_string(prop.Data->rankData->current))
            << index;
        EXPECT_FLOAT_EQ(cell->Top().y,
                        -kTopPadding - static_cast<float>(index / kColumns) * kRowPitch)
            << index;
        columnX[static_cast<std::size_t>(index % kColumns)] = cell->Top().x;
        const bool isMarked = prop.Data->propSeq == marked;
        EXPECT_EQ(cell->chosenFrame->GetColor() == Scenes::DeckEdit::DeckEditLook::CellChosen,
                  isMarked)
            << index;
        EXPECT_TRUE(shown.insert(index).second) << "two cells show " << index;
    }
    ASSERT_GE(shown.size(), 15u) << "the rows in view are filled";
    EXPECT_EQ(*shown.rbegin() - *shown.begin() + 1, static_cast<std::int32_t>(shown.size()));
    EXPECT_LT(columnX[0], columnX[1]);
    EXPECT_LT(columnX[1], columnX[2]);
}

const PropGridScroll::Cell* cellShowing(const PropGridScroll& grid, std::int32_t index) {
    for (const PropGridScroll::Cell* cell : grid.Cells()) {
        if (cell->Prop() && cell->DataIndex == index) {
            return cell;
        }
    }
    return nullptr;
}

// 500 props on seven rows of three cells: a finger drags the grid through to the last prop and
// back, and on the way every reused cell shows the prop of its place. A drag chooses nothing; a
// tap after it on the cell of the last prop takes that prop, as the mode does, and the mark goes
// round with it: only the cell showing it is marked.
TEST(PropGridScrollTest, DragsBindEachReusedCellToThePropOfItsPlaceAndATapTakesThatProp) {
    struct Case {
        const char* name;
        bool sell;
    };
    for (const Case& c :
         {Case{"equip into the chosen slot", false}, Case{"choose for sale", true}}) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        PropGridScroll grid(h, kProps);
        auto& view = grid.View();
        if (c.sell) {
            grid.Tap(grid.ScreenPoint(view.menuBar->sellModeButton->Owner()));
            ASSERT_EQ(view.Mode(), PropSettingMode::Sell);
        }
        const std::size_t cells = grid.Cells().size();
        EXPECT_EQ(cells, 21u) << "five rows in view and two more";
        ASSERT_NO_FATAL_FAILURE(expectCellsTrue(grid, -1, "at the top"));
        EXPECT_EQ(cellShowing(grid, kProps - 1), nullptr) << "the last prop has no cell yet";

        for (int drag = 0; drag < 60 && !grid.IsAtEnd(); ++drag) {
            grid.Drag(400, 8, 6);
            h.StepFrames(20);
            ASSERT_NO_FATAL_FAILURE(expectCellsTrue(grid, -1, "on the way down"));
        }
        ASSERT_TRUE(grid.IsAtEnd()) << "dragged to the end";
        h.StepFrames(30);
        EXPECT_EQ(cellShowing(grid, 0), nullptr) << "the first row's cells went round";
        EXPECT_TRUE(view.SelectedPropSeqs().empty()) << "a drag chooses nothing";
        EXPECT_FALSE(view.SettingSlotSet().PropSlots[0].Prop) << "a drag equips nothing";

        const PropGridScroll::Cell* last = cellShowing(grid, kProps - 1);
        ASSERT_NE(last, nullptr);
        const std::int64_t lastSeq = last->Prop()->Data->propSeq;
        grid.Tap(grid.ScreenPoint(last->Owner()));
        if (c.sell) {
            EXPECT_EQ(view.SelectedPropSeqs(), std::vector<std::int64_t>{lastSeq});
        } else {
            ASSERT_TRUE(view.SettingSlotSet().PropSlots[0].Prop);
            EXPECT_EQ(view.SettingSlotSet().PropSlots[0].Prop->Data->propSeq, lastSeq);
            EXPECT_TRUE(last->equippedMark->ActiveSelf()) << "the cell shows it set in the slot";
        }
        ASSERT_NO_FATAL_FAILURE(expectCellsTrue(grid, lastSeq, "chosen at the end"));

        for (int drag = 0; drag < 60 && !grid.IsAtTop(); ++drag) {
            grid.Drag(-400, 8, 6);
            h.StepFrames(20);
            ASSERT_NO_FATAL_FAILURE(expectCellsTrue(grid, lastSeq, "on the way up"));
            for (const PropGridScroll::Cell* cell : grid.Cells()) {
                if (cell->Prop() && cell->Prop()->Data->propSeq != lastSeq) {
                    EXPECT_FALSE(cell->equippedMark->ActiveSelf()) << cell->DataIndex;
                }
            }
        }
        ASSERT_TRUE(grid.IsAtTop()) << "dragged back to the top";
        EXPECT_EQ(cellShowing(grid, kProps - 1), nullptr);
        EXPECT_EQ(grid.Cells().size(), cells) << "no cell was made on the way";
    }
}

// The empty text shows only for a player who owns no prop; the cells in view take what there is.
TEST(PropGridScrollTest, TheEmptyTextShowsOnlyWithoutPropsAndTheCellsTakeWhatThereIs) {
    const struct {
        int props;
        bool empty;
        std::size_t shown;
    } cases[] = {{0, true, 0}, {1, false, 1}, {kProps, false, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.props);
        engine::testing::Harness h;
        PropGridScroll grid(h, c.props);
        EXPECT_EQ(grid.View().propListController->emptyObject->ActiveSelf(), c.empty);
        std::size_t shown = 0;
        for (const std::int32_t index : grid.Shown()) {
            shown += index >= 0 ? 1 : 0;
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(grid.Cells().size(), 21u) << "the cells are made for the view, not the props";
    }
}

}  // namespace
}  // namespace Zavel::TestSupport
