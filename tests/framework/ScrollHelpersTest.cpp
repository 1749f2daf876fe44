/*
 * Drives scroll views with simulated touches and checks which view moves, when a scrollbar handle
 * is visible and when the end-of-list callback runs. Views are built in code on a fresh canvas,
 * and a frame is stepped before the first touch so that layout and components have run. Drag plays
 * a whole gesture, while the handle tests send down, move and up themselves because they look at
 * the state in between.
 */
#include <gtest/gtest.h>

#include "Common/UIComponents/UINestedScrollRect/UINestedScrollRect.h"
#include "Common/UIComponents/UIScrollChecker/UIScrollChecker.h"
#include "Common/UIComponents/UIScrollRect/UIScrollRect.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "tests/framework/FrameworkFixture.h"

using engine::SceneObject;
using Zavel::Common::UIComponents::UINestedScrollRect;
using Zavel::Common::UIComponents::UIScrollChecker;

namespace {

// The middle of the 640 by 1136 reference screen. The gestures start here, so a view under test
// has to cover this point.
constexpr engine::Vec2 kCentre{320, 568};

SceneObject* MakeCanvas() {
    auto* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

// A 640 × 400 view with a touchable background and a content of `content` size, its top
// edge at the view's top.
template <class Scroll>
Scroll* MakeView(SceneObject* parent, engine::Vec2 content, bool horizontal, bool vertical,
                 SceneObject** contentOut = nullptr) {
    auto* view = SceneObject::Create("View", parent);
    engine::RectTransform::Of(*view).SetSizeDelta({640, 400});
    view->AddComponent<engine::Image>();
    auto* contentObject = SceneObject::Create("Content", view);
    auto& rect = engine::RectTransform::Of(*contentObject);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(content);
    // The scroll component is added and set up while its view is inactive, so when the view is
    // activated again the content and the axes are already in place.
    view->SetActive(false);
    auto* scroll = view->AddComponent<Scroll>();
    scroll->SetContent(&rect);
    scroll->SetHorizontal(horizontal);
    scroll->SetVertical(vertical);
    // Without inertia the content does not glide on after the release, so its position comes from
    // the drag alone.
    scroll->SetInertia(false);
    if (contentOut) {
        *contentOut = contentObject;
    }
    view->SetActive(true);
    return scroll;
}

struct ScrollTest : framework_test::FrameworkFixture {
    // Moves in equal steps with a frame after each, so the views see a gradual drag and not one
    // jump: {-80, 20} in four steps advances by {-20, 5} a frame. The release is at the final
    // point and gets a frame of its own; steps must be at least 1 for the finger to move before it
    // lifts.
    void Drag(engine::Vec2 by, int steps = 4) {
        h.TouchDown(0, kCentre);
        h.StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            h.TouchMove(0, {kCentre.x + by.x * i / steps, kCentre.y + by.y * i / steps});
            h.StepFrames(1);
        }
        h.TouchUp(0, {kCentre.x + by.x, kCentre.y + by.y});
        h.StepFrames(1);
    }
};

}  // namespace

// A vertical list inside a horizontal pager.
TEST_F(ScrollTest, NestedDragsGoToTheViewOfTheirDirection) {
    const struct {
        engine::Vec2 drag;
        // The larger component of the drag decides: {-80, 20} goes to the pager and {-20, 80} to
        // the list. The tie {-60, 60} belongs to the list.
        bool pagerMoves;
    } kCases[] = {{{-80, 20}, true}, {{-20, 80}, false}, {{-60, 60}, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.drag.x << ", " << c.drag.y);
        auto* canvas = MakeCanvas();
        SceneObject* pagerContent = nullptr;
        auto* pager = MakeView<engine::ScrollRect>(canvas, {1920, 400}, true, false, &pagerContent);
        // The drags also head towards hidden content, 1280 units of it in the pager and 800 in the
        // list, so neither view is stopped by an end.
        pager->SetMovementType(engine::ScrollRect::Movement::Unrestricted);
        SceneObject* listContent = nullptr;
        auto* list =
            MakeView<UINestedScrollRect>(pagerContent, {640, 1200}, false, true, &listContent);
        list->SetMovementType(engine::ScrollRect::Movement::Unrestricted);
        // Pins the list to the top left of the 1920-wide page, whose first 640 units are the ones
        // in view, so that the touch lands on the list and the pager at once.
        engine::RectTransform::Of(list->Owner()).SetAnchors({0, 1}, {0, 1});
        engine::RectTransform::Of(list->Owner()).SetPivot({0, 1});
        engine::RectTransform::Of(list->Owner()).SetAnchoredPosition({0, 0});
        h.StepFrames(1);
        const engine::Vec2 pagerStart = engine::RectTransform::Of(*pagerContent).AnchoredPosition();
        const engine::Vec2 listStart = engine::RectTransform::Of(*listContent).AnchoredPosition();

        Drag(c.drag);
        // Each view is measured along its own axis, the one it is allowed to scroll.
        const bool pagerMoved =
            engine::RectTransform::Of(*pagerContent).AnchoredPosition().x != pagerStart.x;
        const bool listMoved =
            engine::RectTransform::Of(*listContent).AnchoredPosition().y != listStart.y;
        EXPECT_EQ(pagerMoved, c.pagerMoves);
        EXPECT_EQ(listMoved, !c.pagerMoves);
        // The next case builds its canvas over the same spot, so this one is destroyed and a frame
        // is run first.
        SceneObject::Destroy(canvas);
        h.StepFrames(1);
    }
}

namespace {

// The pointers are null until MakeList has run, and the objects behind them belong to the scene.
struct HandleTest : ScrollTest {
    UIScrollRect* scroll = nullptr;
    engine::Image* handle = nullptr;

    // The view is 400 high: a contentHeight of 300 leaves nothing to scroll, one of 2000 leaves
    // 1600 hidden.
    void MakeList(float contentHeight) {
        auto* canvas = MakeCanvas();
        auto* barObject = SceneObject::Create("Bar", canvas);
        auto* bar = barObject->AddComponent<engine::Scrollbar>();
        handle = SceneObject::Create("Handle", barObject)->AddComponent<engine::Image>();
        // The handle must not catch the touches meant for the list.
        handle->SetRaycastTarget(false);
        auto* view = SceneObject::Create("View", canvas);
        engine::RectTransform::Of(*view).SetSizeDelta({640, 400});
        view->AddComponent<engine::Image>();
        auto* content = SceneObject::Create("Content", view);
        auto& rect = engine::RectTransform::Of(*content);
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({640, contentHeight});
        view->SetActive(false);
        scroll = view->AddComponent<UIScrollRect>();
        scroll->SetContent(&rect);
        scroll->SetHorizontal(false);
        scroll->SetVerticalScrollbar(bar);
        view->SetActive(true);
        h.StepFrames(1);
    }
    // Visible alpha is the product of the image's own colour and its fade tint, so a zero in
    // either one hides the handle.
    float Shown() const { return handle->GetColor().a * handle->FadeTint().a; }
};

}  // namespace

TEST_F(HandleTest, AShortListKeepsItsHandleHidden) {
    MakeList(300);
    EXPECT_EQ(Shown(), 0);
    h.TouchDown(0, kCentre);
    h.StepFrames(1);
    h.TouchMove(0, {kCentre.x, kCentre.y + 60});
    // The finger stays down for these frames, which gives a handle that wrongly fades in the time
    // to become visible.
    h.StepFrames(20);
    EXPECT_EQ(Shown(), 0);
    h.TouchUp(0, {kCentre.x, kCentre.y + 60});
    h.StepFrames(1);
}

TEST_F(HandleTest, TheHandleShowsWhileDraggedAndFadesOnUnscaledTime) {
    MakeList(2000);
    EXPECT_EQ(scroll->VerticalHandle().IsExists, true);
    // MakeList attaches a vertical scrollbar and no horizontal one, and the two handles report
    // just that.
    EXPECT_EQ(scroll->HorizontalHandle().IsExists, false);
    h.TouchDown(0, kCentre);
    h.StepFrames(1);
    h.TouchMove(0, {kCentre.x, kCentre.y + 60});
    h.StepFrames(30);
    EXPECT_NEAR(Shown(), 1, 1e-3);
    // Stopped before the release: a fade that ran on scaled time would now stay at full alpha and
    // fail the last check.
    engine::Time::SetTimeScale(0);
    h.TouchUp(0, {kCentre.x, kCentre.y + 60});
    h.StepFrames(1);
    EXPECT_GT(Shown(), 0.5f) << "the fade has only begun";
    h.StepFrames(20);
    EXPECT_NEAR(Shown(), 0, 1e-3) << "0.25 s on unscaled time, whatever the time scale";
    // The scale is set through a static call and does not end with this scope, so it is put back.
    engine::Time::SetTimeScale(1);
}

TEST_F(ScrollTest, TheEndOfListCallsOnlyOnAReleasePastTheBottom) {
    const struct {
        float drag;
        bool called;
    } kCases[] = {{140, false}, {400, true}};  // 200 of a 600 list in a 400 view are hidden
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.drag);
        auto* canvas = MakeCanvas();
        auto* scroll = MakeView<engine::ScrollRect>(canvas, {640, 600}, false, true);
        auto* checker = scroll->Owner().AddComponent<UIScrollChecker>();
        int calls = 0;
        // The lambda refers to the local counter, so the canvas holding the checker is destroyed
        // before the iteration ends.
        checker->SetScrollEndPositionCallback([&] { ++calls; });
        h.StepFrames(1);
        Drag({0, c.drag});
        // The long drag has touch points at 100, 200, 300 and 400, more than one of them beyond
        // the 200 hidden units. A count of exactly one shows that the release triggers the call
        // and the moves do not.
        EXPECT_EQ(calls, c.called ? 1 : 0);
        SceneObject::Destroy(canvas);
        h.StepFrames(1);
    }
}
