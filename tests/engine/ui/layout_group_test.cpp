/*
 * Lays out small groups of children and compares their corners and sizes with values worked out by
 * hand. Container and Child build the tree, and TopLeft reads a child's place as an offset from
 * its parent's upper-left corner, so places further down have smaller y values. Children are laid
 * out in sibling order, which is the order of creation unless a test changes it. Some tests ask
 * for the layout with RebuildLayoutNow; those about the size fitter and about change detection
 * step frames instead, to check that a frame runs the layout by itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::Alignment;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vec2;
using ui_test::ExpectNear;

namespace {

// A group's object 300 × 200 with its pivot at the upper-left corner, so children's corners
// read as offsets from that corner (y negative downwards).
RectTransform& Container(ui_test::UiFixture& f) {
    SceneObject* o = SceneObject::Create("group", f.root);
    auto& rect = RectTransform::Of(*o);
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({300, 200});
    return rect;
}

RectTransform& Child(RectTransform& parent, const char* name, Vec2 size) {
    auto& rect = RectTransform::Of(*SceneObject::Create(name, &parent.Owner()));
    // A group that controls the child's size on an axis overwrites this value; otherwise the child
    // keeps it.
    rect.SetSizeDelta(size);
    return rect;
}

// The child's upper-left corner relative to the parent's upper-left corner.
Vec2 TopLeft(const RectTransform& child) {
    // Index 1 is the upper-left corner. Comparing corners rather than positions makes the result
    // independent of the child's pivot. The child must have a parent rectangle.
    auto corners = child.WorldCorners();
    auto parent = child.ParentRect()->WorldCorners();
    return {corners[1].x - parent[1].x, corners[1].y - parent[1].y};
}

}  // namespace

TEST(LayoutGroup, HorizontalRowWithoutChildControl) {
    struct Case {
        Alignment alignment;
        float spacing;
        Vec2 first, second;
    };
    // Children 50 × 20 and 80 × 40, padding 10 left, 20 right, 5 top, 15 bottom, no expansion:
    // the row is 50 + spacing + 80 wide inside 270 of room.
    const Case cases[] = {
        {Alignment::UpperLeft, 0, {10, -5}, {60, -5}},
        {Alignment::UpperLeft, 12, {10, -5}, {72, -5}},
        {Alignment::MiddleCenter, 10, {10 + 65, -5 - (180 - 20) / 2.0f}, {75 + 60, -5 - 70}},
        {Alignment::LowerRight, 0, {10 + 140, -185 + 20}, {200, -185 + 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        ui_test::UiFixture f;
        RectTransform& group = Container(f);
        auto* layout = group.Owner().AddComponent<engine::HorizontalLayoutGroup>();
        layout->SetPadding({10, 20, 5, 15});
        layout->SetSpacing(c.spacing);
        layout->SetChildAlignment(c.alignment);
        // With control and expansion off, the children keep 50 × 20 and 80 × 40, and padding,
        // spacing and alignment alone place them.
        layout->SetChildControlWidth(false);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandWidth(false);
        layout->SetChildForceExpandHeight(false);
        RectTransform& a = Child(group, "a", {50, 20});
        RectTransform& b = Child(group, "b", {80, 40});
        engine::RebuildLayoutNow(group);
        // Centred with spacing 10, the row is 140 wide and leaves (270 - 140) / 2 = 65 on its
        // left, so it starts at 75 and the second child at 75 + 50 + 10 = 135. Heights are aligned
        // child by child: (180 - 20) / 2 = 80 for the first, 70 for the second.
        ExpectNear(TopLeft(a), c.first);
        ExpectNear(TopLeft(b), c.second);
        ExpectNear(b.Size(), {80, 40});
        EXPECT_NEAR(layout->PreferredWidth(), 30 + 130 + c.spacing, 1e-3);
        // Padding 5 + 15 plus the tallest child, not the sum of both.
        EXPECT_NEAR(layout->PreferredHeight(), 20 + 40, 1e-3);
    }
}

TEST(LayoutGroup, VerticalColumnSharesSpareRoomByFlexibleSize) {
    ui_test::UiFixture f;
    RectTransform& group = Container(f);
    auto* layout = group.Owner().AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(10);
    // Off, so that the fixed child, which has no flexible height, gets no share of the spare room.
    layout->SetChildForceExpandHeight(false);
    RectTransform& fixed = Child(group, "fixed", {0, 0});
    auto* fixedSize = fixed.Owner().AddComponent<engine::LayoutElement>();
    fixedSize->SetPreferredHeight(40);
    RectTransform& grow = Child(group, "grow", {0, 0});
    auto* growSize = grow.Owner().AddComponent<engine::LayoutElement>();
    growSize->SetPreferredHeight(20);
    growSize->SetFlexibleHeight(1);
    RectTransform& hidden = Child(group, "hidden", {0, 0});
    hidden.Owner().SetActive(false);
    RectTransform& ignored = Child(group, "ignored", {33, 33});
    ignored.Owner().AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);

    engine::RebuildLayoutNow(group);

    ExpectNear(TopLeft(fixed), {0, 0});
    ExpectNear(fixed.Size(), {300, 40});
    ExpectNear(TopLeft(grow), {0, -50});
    // 200 − 40 − 10 − 20 = 130 spare, all to the only flexible child.
    ExpectNear(grow.Size(), {300, 150});
    ExpectNear(ignored.Size(), {33, 33});
    // 40 + 10 + 20: neither the inactive child nor the one that ignores the layout takes room, and
    // neither adds a gap of 10.
    EXPECT_NEAR(layout->PreferredHeight(), 70, 1e-3);
}

TEST(LayoutGroup, VerticalColumnShrinksTowardsMinimumSizes) {
    ui_test::UiFixture f;
    RectTransform& group = Container(f);
    group.SetSizeDelta({100, 60});
    auto* layout = group.Owner().AddComponent<engine::VerticalLayoutGroup>();
    layout->SetChildForceExpandHeight(false);
    RectTransform* rows[2];
    for (RectTransform*& row : rows) {
        row = &Child(group, "row", {0, 0});
        auto* e = row->Owner().AddComponent<engine::LayoutElement>();
        e->SetMinHeight(20);
        e->SetPreferredHeight(40);
    }
    engine::RebuildLayoutNow(group);
    // 60 lies halfway between the minimum (40) and preferred (80) totals.
    ExpectNear(rows[0]->Size(), {100, 30});
    // (60 - 40) / (80 - 40) = 0.5, so each row gets 20 + 0.5 × 20 = 30 and the second starts where
    // the first ends.
    ExpectNear(TopLeft(*rows[1]), {0, -30});
}

TEST(LayoutGroup, GridPlacesCellsByConstraintAndCorner) {
    struct Case {
        const char* name;
        engine::GridLayoutGroup::Constraint constraint;
        int count;
        engine::GridLayoutGroup::Corner corner;
        engine::Axis startAxis;
        // The fourth of six cells tells the cases apart: with three columns it is the first of the
        // second row, and with two rows filled downwards it is the second cell of the second
        // column.
        Vec2 fourth;  // the upper-left corner of the fourth cell
        float preferredHeight;
    };
    using G = engine::GridLayoutGroup;
    // Cells 60 × 40 with spacing (10, 5) in 300 of width: four fit in a row.
    const Case cases[] = {
        {"flexible",
         G::Constraint::Flexible,
         1,
         G::Corner::UpperLeft,
         engine::Axis::Horizontal,
         {210, 0},
         85},
        {"three columns",
         G::Constraint::FixedColumnCount,
         3,
         G::Corner::UpperLeft,
         engine::Axis::Horizontal,
         {0, -45},
         85},
        {"two rows, down first",
         G::Constraint::FixedRowCount,
         2,
         G::Corner::UpperLeft,
         engine::Axis::Vertical,
         {70, -45},
         85},
        {"from the upper right",
         G::Constraint::FixedColumnCount,
         3,
         G::Corner::UpperRight,
         engine::Axis::Horizontal,
         {140, -45},
         85},
        {"from the lower left",
         G::Constraint::FixedColumnCount,
         3,
         G::Corner::LowerLeft,
         engine::Axis::Horizontal,
         {0, 0},
         85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui_test::UiFixture f;
        RectTransform& group = Container(f);
        auto* grid = group.Owner().AddComponent<G>();
        grid->SetCellSize({60, 40});
        // Four cells with their gaps take 4 × 60 + 3 × 10 = 270 of 300 and a fifth would need 340,
        // so the flexible grid puts the fourth at 3 × 70 = 210.
        grid->SetSpacing({10, 5});
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        // The corner changes the order inside the block of cells, not where the block stands.
        // Three columns are 200 wide from the left edge, so from the upper right the fourth cell
        // is the rightmost of the second row, at 140. From the lower left, the second row is the
        // upper one, at 0.
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.startAxis);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 6; ++i) {
            cells.push_back(&Child(group, "cell", {1, 1}));
        }
        engine::RebuildLayoutNow(group);
        ExpectNear(TopLeft(*cells[3]), c.fourth);
        ExpectNear(cells[3]->Size(), {60, 40});
        // Six cells make two rows in each case: 40 + 5 + 40 = 85.
        EXPECT_NEAR(grid->PreferredHeight(), c.preferredHeight, 1e-3);
    }
}

TEST(LayoutGroup, SizeFitterFollowsTheGroupAndTheFrameRunsLayouts) {
    ui_test::UiFixture f;
    RectTransform& group = Container(f);
    auto* layout = group.Owner().AddComponent<engine::VerticalLayoutGroup>();
    layout->SetPadding({0, 0, 10, 10});
    layout->SetSpacing(4);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    auto* fitter = group.Owner().AddComponent<engine::ContentSizeFitter>();
    // Only the height is fitted; the width of 300 stays.
    fitter->SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
    Child(group, "a", {10, 30});
    RectTransform& b = Child(group, "b", {10, 50});

    f.h.StepFrames(1);
    ExpectNear(group.Size(), {300, 10 + 30 + 4 + 50 + 10});
    ExpectNear(TopLeft(b), {0, -44});

    b.Owner().SetActive(false);
    f.h.StepFrames(1);
    // 10 + 30 + 10: the hidden child takes its gap of 4 with it.
    ExpectNear(group.Size(), {300, 50});
}

namespace {
// Sizes itself to its children's extent around its pivot, forcing a rebuild of its own rectangle
// from inside the layout's request, as screens' fitters do; a flag refuses the nested requests.
struct ChildrenFitter : engine::Component, engine::LayoutInput, engine::LayoutController {
    void CalculateLayoutInputHorizontal() override { measure(); }
    void CalculateLayoutInputVertical() override { measure(); }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    float PreferredWidth() const override { return size.x; }
    float PreferredHeight() const override { return size.y; }
    void measure() {
        // RebuildLayoutNow below calls back into this method through the CalculateLayoutInput
        // functions. Without the flag those calls would never end; with it the inner ones return
        // at once and the outer one goes on to measure.
        if (busy) {
            return;
        }
        busy = true;
        ++measured;
        auto& self = RectTransform::Of(Owner());
        engine::RebuildLayoutNow(self);
        Vec2 lo, hi;
        for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
            engine::Rect r = RectTransform::Of(*Owner().Child(i)).GetRect();
            lo = {std::min(lo.x, r.x), std::min(lo.y, r.y)};
            hi = {std::max(hi.x, r.XMax()), std::max(hi.y, r.YMax())};
        }
        size = hi - lo;
        self.SetSizeDelta(size);
        busy = false;
    }
    bool busy = false;
    int measured = 0;
    Vec2 size;
};
}  // namespace

TEST(LayoutGroup, AnInputMayRebuildItsOwnLayoutFromInsideTheRequest) {
    ui_test::UiFixture f;
    RectTransform& group = Container(f);
    auto* fitter = group.Owner().AddComponent<ChildrenFitter>();
    Child(group, "a", {100, 40});
    RectTransform& b = Child(group, "b", {200, 10});
    // With the pivot at the lower-left corner this rectangle reaches from 0 to 200 instead of -100
    // to 100. Together with the first child that gives -50 to 200, or 250, across and -20 to 20,
    // or 40, in height.
    b.SetPivot({0, 0});
    engine::RebuildLayoutNow(group);
    // (-50..50, -20..20) and (0..200, 0..10) around their pivots.
    ExpectNear(group.Size(), {250, 40});
    // One measure for the horizontal input and one for the vertical; nested requests return before
    // the counter.
    EXPECT_EQ(fitter->measured, 2);
}

// Layouts run again only after something changed; each kind of change must count as one, so
// that a frame with no other change still lays it out.
TEST(LayoutGroup, EachKindOfChangeIsLaidOutWithoutAnyOther) {
    struct Case {
        const char* name;
        std::function<void(RectTransform& group, RectTransform& b)> change;
        float height;
        Vec2 topLeftOfB;
    };
    const std::vector<Case> cases = {
        {"nothing", [](RectTransform&, RectTransform&) {}, 104, {0, -44}},
        {"a child's size",
         [](RectTransform&, RectTransform& b) {
             b.SetSizeDelta({10, 70});
         },
         124,
         {0, -44}},
        {"a child deactivated",
         [](RectTransform& group, RectTransform&) { group.Owner().Child(0)->SetActive(false); },
         70,
         {0, -10}},
        {"a child added",
         [](RectTransform& group, RectTransform&) {
             // Adds its 20 and one more gap of 4: 104 + 24 = 128.
             Child(group, "c", {10, 20});
         },
         128,
         {0, -44}},
        {"a child destroyed",
         [](RectTransform& group, RectTransform&) { SceneObject::Destroy(group.Owner().Child(0)); },
         70,
         {0, -10}},
        {"the sibling order",
         [](RectTransform&, RectTransform& b) { b.Owner().SetAsFirstSibling(); },
         104,
         {0, -10}},
        {"a child moved away",
         [](RectTransform& group, RectTransform&) {
             // The first child takes its 30 and the gap of 4 out of the group: 104 - 34 = 70, the
             // same as when it is deactivated or destroyed.
             group.Owner().Child(0)->SetParent(group.Owner().Parent());
         },
         70,
         {0, -10}},
        {"the spacing",
         [](RectTransform& group, RectTransform&) {
             group.Owner().GetComponent<engine::VerticalLayoutGroup>()->SetSpacing(10);
         },
         110,
         {0, -50}},
        {"the padding",
         [](RectTransform& group, RectTransform&) {
             // Without the padding of 10 at either end the height drops to 84 and the second child
             // moves up by 10.
             group.Owner().GetComponent<engine::VerticalLayoutGroup>()->SetPadding({});
         },
         84,
         {0, -34}},
        {"the fitter switched off",
         [](RectTransform& group, RectTransform&) {
             group.Owner().GetComponent<engine::ContentSizeFitter>()->SetEnabled(false);
             // With the fitter off this height holds; with it on, the group would be fitted to 104
             // again.
             group.SetSizeDelta({300, 200});
         },
         200,
         {0, -44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui_test::UiFixture f;
        RectTransform& group = Container(f);
        auto* layout = group.Owner().AddComponent<engine::VerticalLayoutGroup>();
        layout->SetPadding({0, 0, 10, 10});
        layout->SetSpacing(4);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandHeight(false);
        group.Owner().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
            engine::ContentSizeFitter::Fit::PreferredSize);
        Child(group, "a", {10, 30});
        RectTransform& b = Child(group, "b", {10, 50});
        // Lets the first layout settle, at 10 + 30 + 4 + 50 + 10 = 104 with the second child at
        // -44, so that what moves afterwards comes from the change alone.
        f.h.StepFrames(2);
        c.change(group, b);
        // Two frames: a destruction takes effect at the end of the first.
        f.h.StepFrames(2);
        EXPECT_NEAR(group.Size().y, c.height, 1e-3f);
        ExpectNear(TopLeft(b), c.topLeftOfB);
    }
}
