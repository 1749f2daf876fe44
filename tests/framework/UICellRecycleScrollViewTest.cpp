/*
 * Checks a scroll view that shows long lists with a small pool of cells, rebinding them to other
 * rows as the content moves. The delegate supplies numbered labels, and a test cell stores the
 * label it was last given, so a cell's data index, text and position can be compared. Tests build
 * a view, hand it a delegate through initWith, move the content directly and step a frame for the
 * view to react. With cells 100 high and a margin of 10, rows repeat every 110 units, which the
 * expected positions are built on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/log_capture.h"

using engine::SceneObject;
using namespace Zavel::Common::UIComponents::UICellRecycleScrollView;

namespace {

struct Item : IRecycleCellData {
    explicit Item(std::string label) : label(std::move(label)) {}
    std::string label;
};

// Delegate over a fixed list. The view receives pointers into `items`, so the vector must not grow
// after initWith and the delegate must outlive the view's use of it.
struct Items : ICellRecycleScrollViewDelegate {
    std::vector<Item> items;
    explicit Items(int count) {
        for (int i = 0; i < count; ++i) {
            items.emplace_back("item" + std::to_string(i));
        }
    }
    std::int32_t CalcDrawGridCount() override { return static_cast<std::int32_t>(items.size()); }
    // `at` throws on an index outside the list, so a view asking for a row that does not exist
    // fails the test instead of reading stray memory.
    IRecycleCellData* FindCellDataAt(std::int32_t index) override { return &items.at(index); }
    void OnGridViewCellSelected(std::int32_t) override {}
};

// Records what the view bound to it. The initial "unbound" tells a cell that was never updated
// from one that was deliberately emptied.
class LabelCell : public UIRecycleCell {
public:
    // The cast holds because the delegate in these tests hands out nothing but Item objects.
    void UpdateContent(IRecycleCellData* data) override { shown = static_cast<Item*>(data)->label; }
    void UpdateContentOnEmpty() override { shown.clear(); }
    std::string shown = "unbound";

protected:
    void initCell() override {}
};

// A 400-wide view with cells 100 × 100 anchored at the content's top-left.
struct RecycleTest : framework_test::FrameworkFixture {
    UICellRecycleScrollView* view = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;

    // Builds a fresh canvas, scroll rect, template cell and view, and repoints the fixture's
    // members to them. Earlier views stay in the scene, so tests that loop switch the old one off
    // first.
    void MakeView(float viewHeight, int columns, float cellHeight = 100, float margin = 10) {
        auto* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* scrollObject = SceneObject::Create("Scroll", canvas);
        engine::RectTransform::Of(*scrollObject).SetSizeDelta({400, viewHeight});
        scroll = scrollObject->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        // Without inertia or movement limits the content stays exactly where a test puts it, even
        // beyond its ends.
        scroll->SetInertia(false);
        scroll->SetMovementType(engine::ScrollRect::Movement::Unrestricted);
        auto* contentObject = SceneObject::Create("Content", scrollObject);
        content = &engine::RectTransform::Of(*contentObject);
        // With anchor and pivot at the top left, row positions are negative y values, and a
        // positive content y scrolls down the list.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({400, 0});
        scroll->SetContent(content);

        auto* base = SceneObject::Create("Cell", canvas);
        auto& baseRect = engine::RectTransform::Of(*base);
        baseRect.SetAnchors({0, 1}, {0, 1});
        baseRect.SetSizeDelta({100, cellHeight});
        auto* cell = base->AddComponent<LabelCell>();
        cell->cellWidth = 100;
        cell->cellHeight = cellHeight;

        view = canvas->AddComponent<UICellRecycleScrollView>();
        view->scrollView = scroll;
        view->cellBase = base;
        view->horizontalCellCount = columns;
        view->cellMarginHeight = margin;
        // Left 4, right 4, top 5, bottom 7. Top and bottom differ, so a first row placed by the
        // wrong one would miss y = -5.
        view->padding = {4, 4, 5, 7};
        // The view needs a frame to become ready, and initWith is called only after that. A failed
        // ASSERT returns from this helper alone, not from the calling test.
        h.StepFrames(1);
        ASSERT_TRUE(view->IsReady());
    }

    std::vector<LabelCell*> Cells() const {
        std::vector<LabelCell*> out;
        for (const auto& ref : view->Cells()) {
            out.push_back(static_cast<LabelCell*>(ref.Get()));
        }
        return out;
    }
};

}  // namespace

TEST_F(RecycleTest, RowsFitTheViewPlusTwo) {
    const struct {
        float height;
        int columns;
        int visibleRow;
    } kCases[] = {{600, 1, 6}, {560, 1, 5}, {600, 3, 6}, {50, 2, 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.height);
        MakeView(c.height, c.columns);
        Items items(100);
        view->initWith(&items);
        EXPECT_EQ(view->VisibleRow(), c.visibleRow);
        // Two spare rows are pooled beyond the visible ones: 600 high with 3 columns gives (6 + 2)
        // * 3 = 24 cells, the last with data index 23.
        EXPECT_EQ(view->Cells().size(), static_cast<std::size_t>((c.visibleRow + 2) * c.columns));
        // Row-major, the first column one and a half left paddings in.
        const auto cells = Cells();
        EXPECT_EQ(cells[0]->shown, "item0");
        // The 50 is half the cell width, as x is measured at the cell's middle: 4 * 1.5 + 50 = 56.
        EXPECT_FLOAT_EQ(cells[0]->Top().x, 4 * 1.5f + 50);
        EXPECT_FLOAT_EQ(cells[0]->Top().y, -5);
        // The last pooled row has index visibleRow + 1. For 6 visible rows that is row 7, at -5 -
        // 770 = -775.
        EXPECT_FLOAT_EQ(cells.back()->Top().y, -5 - 110.0f * (c.visibleRow + 1));
        EXPECT_EQ(cells.back()->DataIndex, (c.visibleRow + 2) * c.columns - 1);
        // `items` is destroyed at the end of this pass while the view object remains, so the view
        // is switched off first.
        view->Owner().SetActive(false);
    }
}

TEST_F(RecycleTest, ContentHeightCountsRowsMarginsAndPaddings) {
    // Height is rows * 100, plus a margin between rows, plus paddings of 5 + 7. Seven items in 3
    // columns round up to 3 rows, 332 high; six make 2 rows, 222 high. With no items the margin
    // term is -1 * 10, which leaves 2.
    const struct {
        int items, columns;
        float height;
    } kCases[] = {{7, 3, 3 * 100 + 2 * 10 + 12}, {6, 3, 2 * 100 + 10 + 12}, {0, 1, 12 - 10}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.items);
        MakeView(600, c.columns);
        Items items(c.items);
        view->initWith(&items);
        EXPECT_FLOAT_EQ(content->SizeDelta().y, c.height);
        view->Owner().SetActive(false);
    }
}

TEST_F(RecycleTest, FewItemsLeaveSurplusCellsEmptyAndNeverRecycle) {
    MakeView(600, 1);
    Items items(3);
    view->initWith(&items);
    const auto cells = Cells();
    EXPECT_EQ(cells[2]->shown, "item2");
    // The pool holds 8 cells for 3 items. The surplus ones must have been told that they are
    // empty, or this would read "unbound".
    EXPECT_EQ(cells[3]->shown, "");
    // Row 0 ends at 105, so an offset of 200 moves it out of sight. With no further item to show,
    // the cells must still keep their order and data.
    content->SetAnchoredPosition({0, 200});
    h.StepFrames(2);
    EXPECT_EQ(Cells(), cells);
    EXPECT_EQ(cells[0]->DataIndex, 0);
}

// A jump of 40 rows in one frame is caught up at once: every visible row has its cell.
TEST_F(RecycleTest, AFastFlingLeavesNoBlankRowAndMakesNoCell) {
    MakeView(600, 2);
    Items items(1000);
    view->initWith(&items);
    h.StepFrames(1);
    // Taken after the pool is built; the same count at the end proves that scrolling rebinds cells
    // and creates none.
    const std::size_t objects = content->Owner().ChildCount();
    // Jumps far down, then by part of a row, then back up, then further down than before, to cover
    // both directions and an offset that is not on a row boundary.
    for (float y : {40 * 110.0f, 40 * 110.0f + 57, 3 * 110.0f, 200 * 110.0f}) {
        SCOPED_TRACE(y);
        content->SetAnchoredPosition({0, y});
        h.StepFrames(1);
        // Rows with any part inside the 600 visible units below y.
        const int firstRow = static_cast<int>(std::ceil((y - 105) / 110));
        // Row r covers 5 + 110r to 105 + 110r. At y = 4400 the first row is ceil(4295 / 110) = 40
        // and the last floor(4995 / 110) = 45.
        const int lastRow = static_cast<int>(std::floor((y + 595) / 110));
        for (int row = std::max(firstRow, 0); row <= lastRow; ++row) {
            for (int column = 0; column < 2; ++column) {
                const int index = row * 2 + column;
                const auto cells = Cells();
                // Cells are looked up by data index, because recycling may leave them in any order
                // within the pool.
                auto it = std::find_if(cells.begin(), cells.end(),
                                       [&](LabelCell* c) { return c->DataIndex == index; });
                ASSERT_NE(it, cells.end()) << "row " << row;
                EXPECT_EQ((*it)->shown, "item" + std::to_string(index));
                EXPECT_FLOAT_EQ((*it)->Top().y, -5 - 110.0f * row);
            }
        }
    }
    EXPECT_EQ(content->Owner().ChildCount(), objects);
}

TEST_F(RecycleTest, JumpsIgnoreOutOfRangeAndReachTheLastRows) {
    MakeView(600, 1);
    Items items(50);
    view->initWith(&items);
    // Positions run from 0 at the bottom to 1 at the top; 1.2 lies outside and must change
    // nothing.
    view->ChangeScrollPosition(1.2f);
    EXPECT_EQ(Cells()[0]->DataIndex, 0);
    view->ChangeScrollPosition(0);
    h.StepFrames(1);
    const auto cells = Cells();
    const bool lastShown =
        std::any_of(cells.begin(), cells.end(), [](LabelCell* c) { return c->shown == "item49"; });
    EXPECT_TRUE(lastShown);
    // Passing true sends the list back to its top, so item0 has to be bound again at the first
    // row's position.
    view->UpdateContents(true);
    const auto top = Cells();
    auto first =
        std::find_if(top.begin(), top.end(), [](LabelCell* c) { return c->DataIndex == 0; });
    ASSERT_NE(first, top.end());
    EXPECT_EQ((*first)->shown, "item0");
    EXPECT_FLOAT_EQ((*first)->Top().y, -5);
}

// Fewer than one column, or a row pitch of 0, leaves nothing to divide by. The pitch is cell
// height plus margin, so 10 with -10 is refused just like 0 with 0. Each of the four cases logs
// one error and makes no cell.
TEST_F(RecycleTest, GridsWithoutColumnsOrPitchAreRefused) {
    Zavel::TestSupport::LogCapture log;
    const struct {
        int columns;
        float cellHeight, margin;
    } kCases[] = {{0, 100, 10}, {-1, 100, 10}, {1, 0, 0}, {1, 10, -10}};
    for (const auto& c : kCases) {
        MakeView(600, c.columns, c.cellHeight, c.margin);
        Items items(10);
        view->initWith(&items);
        EXPECT_TRUE(view->Cells().empty());
        view->Owner().SetActive(false);
    }
    EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 4u);
}
