/*
 * Exercises ScrollRect by setting the content's position or the velocity, or by sending touches,
 * then stepping frames and reading the result back. List builds the scene that every test starts
 * from: a content 700 longer than its view, with Y() rising as the list moves towards its end.
 * Frames run at 60 a second, which ties the frame counts here to the rates and times they check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::RectTransform;
using engine::SceneObject;
using engine::ScrollRect;
using engine::Vec2;

namespace {

// A vertical list: a 200 × 300 view at the screen centre (y 418–718) over a 1000 high content
// whose top starts at the view's top, so the content's anchored y runs 0 (top) to 700 (end).
struct List : ui_test::UiFixture {
    ScrollRect* scroll;
    RectTransform* content;
    List() {
        engine::Image* view = Box("view", {320, 568}, {200, 300});
        view->Owner().AddComponent<engine::RectMask>();
        scroll = view->Owner().AddComponent<ScrollRect>();
        SceneObject* c = SceneObject::Create("content", &view->Owner());
        content = &RectTransform::Of(*c);
        // Anchored to the view's top edge with its pivot there, so y 0 lines the tops up. The
        // anchors stretch in x and coincide in y, so the size delta below means as wide as the
        // view and 1000 high.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }
    float Y() const { return content->AnchoredPosition().y; }
};

}  // namespace

TEST(ScrollRect, NormalisedPositionRunsFromTopToEnd) {
    List l;
    // The position is 1 - y / 700: 1 at the top, 0.5 at y 350, 0 at 700, and -1/7 at 800.
    EXPECT_NEAR(l.scroll->VerticalNormalizedPosition(), 1, 1e-4);
    l.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(l.Y(), 700, 1e-3);
    l.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(l.Y(), 350, 1e-3);
    // Pulled 100 past the end, the position leaves the range.
    l.content->SetAnchoredPosition({0, 800});
    EXPECT_NEAR(l.scroll->VerticalNormalizedPosition(), -100.0f / 700, 1e-4);
    // A content shorter than the view rests at its pivot's side.
    l.content->SetSizeDelta({0, 100});
    l.content->SetAnchoredPosition({0, 0});
    EXPECT_NEAR(l.scroll->VerticalNormalizedPosition(), 1, 1e-4);
}

TEST(ScrollRect, ElasticContentSpringsBackWithoutOvershoot) {
    struct Case {
        float start;
        float rest;
    };
    for (Case c : {Case{-100, 0}, Case{-250, 0}, Case{850, 700}, Case{701, 700}}) {
        SCOPED_TRACE(c.start);
        List l;
        l.content->SetAnchoredPosition({0, c.start});
        float previous = c.start;
        int frames = 0;
        // The frame limit keeps a spring that never settles from hanging the test.
        while (std::fabs(l.Y() - c.rest) > 1e-3f && frames < 120) {
            l.h.StepFrames(1);
            ++frames;
            float y = l.Y();
            EXPECT_LE(std::fabs(y - c.rest), std::fabs(previous - c.rest) + 1e-4);
            // The starting side decides the bound: from -100, y may not rise above 0; from 850, it
            // may not fall below 700.
            EXPECT_TRUE(c.start < c.rest ? y <= c.rest + 1e-3f : y >= c.rest - 1e-3f)
                << "overshot at frame " << frames;
            previous = y;
        }
        // The elasticity of 0.1 s settles the spring within 0.8 s.
        EXPECT_LE(frames, 48);
        EXPECT_EQ(l.scroll->Velocity().y, 0);
    }
}

TEST(ScrollRect, InertiaDeceleratesByTheRatePerSecond) {
    for (bool inertia : {true, false}) {
        SCOPED_TRACE(inertia);
        List l;
        l.scroll->SetInertia(inertia);
        l.content->SetAnchoredPosition({0, 100});
        l.scroll->SetVelocity({0, 1000});
        l.h.StepFrames(60);
        if (!inertia) {
            EXPECT_EQ(l.scroll->Velocity().y, 0);
            EXPECT_NEAR(l.Y(), 100, 1e-3);
            continue;
        }
        EXPECT_NEAR(l.scroll->Velocity().y, 1000 * 0.135f, 0.5f);
        // Each frame moves by the decayed speed: the sum of a geometric series.
        double r = std::pow(0.135, 1.0 / 60), travelled = 0, v = 1000;
        // Decay comes before the move within a frame. The sum is about 425, and even the full
        // glide is about 491, ending near y 591. That is short of 700, so the spring at the end
        // plays no part.
        for (int i = 0; i < 60; ++i) {
            v *= r;
            travelled += v / 60;
        }
        EXPECT_NEAR(l.Y(), 100 + travelled, 0.5);
        // Decay alone would only approach zero, so the exact comparison requires the slow tail to
        // be cut off, after which the content must not move at all.
        l.h.StepFrames(600);
        EXPECT_EQ(l.scroll->Velocity().y, 0);
        float y = l.Y();
        l.h.StepFrames(5);
        EXPECT_EQ(l.Y(), y);
    }
}

TEST(ScrollRect, DraggingPastTheTopFollowsTheMovementType) {
    struct Case {
        ScrollRect::Movement movement;
        float y;
    };
    // A 100 pixel pull past the top of a 300 high view.
    float rubber = (1 - 1 / (100 * 0.55f / 300 + 1)) * 300;
    // For the elastic case the pull gives 300 × (1 - 1 / 1.1833), about 46.5. It is negative
    // because y falls as the finger moves down.
    for (Case c :
         {Case{ScrollRect::Movement::Elastic, -rubber}, Case{ScrollRect::Movement::Clamped, 0},
          Case{ScrollRect::Movement::Unrestricted, -100}}) {
        SCOPED_TRACE(static_cast<int>(c.movement));
        List l;
        l.scroll->SetMovementType(c.movement);
        l.h.TouchDown(0, {320, 568});
        l.h.StepFrames(1);
        // The first 20 pixels start the drag without moving the content. Distance counts from
        // here, so the next move, 548 to 448, is the pull of 100.
        l.h.TouchMove(0, {320, 548});
        l.h.StepFrames(1);
        EXPECT_TRUE(l.scroll->IsDragging());
        EXPECT_NEAR(l.Y(), 0, 1e-3);
        l.h.TouchMove(0, {320, 448});
        l.h.StepFrames(1);
        EXPECT_NEAR(l.Y(), c.y, 1e-2);
        l.h.TouchUp(0, {320, 448});
        l.h.StepFrames(40);
        EXPECT_FALSE(l.scroll->IsDragging());
        if (c.movement != ScrollRect::Movement::Unrestricted) {
            EXPECT_NEAR(l.Y(), 0, 0.01);
        }
    }
}

TEST(ScrollRect, AFlingGlidesOnAndReportsItsPosition) {
    List l;
    std::vector<Vec2> reported;
    l.scroll->OnValueChanged().AddListener([&](Vec2 p) { reported.push_back(p); });
    l.h.StepFrames(2);
    EXPECT_TRUE(reported.empty());

    l.h.TouchDown(0, {320, 500});
    l.h.StepFrames(1);
    for (int i = 1; i <= 5; ++i) {
        // 20 pixels a frame is 1200 a second, well over the 100 required after release.
        l.h.TouchMove(0, {320, 500.0f + 20 * i});
        l.h.StepFrames(1);
    }
    l.h.TouchUp(0, {320, 600});
    l.h.StepFrames(1);
    float released = l.Y();
    EXPECT_GT(l.scroll->Velocity().y, 100);
    l.h.StepFrames(10);
    EXPECT_GT(l.Y(), released + 10);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, l.scroll->VerticalNormalizedPosition(), 1e-4);
    EXPECT_LT(reported.back().y, 1);

    // With the motion stopped, frames that change nothing must not call the listener.
    l.scroll->StopMovement();
    std::size_t count = reported.size();
    l.h.StepFrames(3);
    EXPECT_EQ(reported.size(), count);
}

TEST(ScrollRect, AScrollbarShowsTheViewAndDragsTheContent) {
    List l;
    // A bar beside the view, as tall as it; its handle's length is the visible fraction.
    engine::Image* track = l.Box("bar", {440, 568}, {20, 300});
    auto* bar = track->Owner().AddComponent<engine::Scrollbar>();
    bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
    RectTransform& handle = l.Child("handle", &track->Owner(), {0, 0}, {0, 0})->GetRectTransform();
    bar->SetHandleRect(&handle);
    l.scroll->SetVerticalScrollbar(bar);
    l.h.StepFrames(1);
    // The view shows 300 of 1000, so the handle is 90 long and has 210 left to travel.
    EXPECT_NEAR(bar->Size(), 0.3f, 1e-4);
    EXPECT_NEAR(bar->Value(), 1, 1e-4);
    auto handleTop = [&] { return handle.WorldCorners()[1].y; };
    EXPECT_NEAR(handleTop(), 718, 1e-2);

    l.content->SetAnchoredPosition({0, 350});
    l.h.StepFrames(1);
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4);
    // Back at the top, the handle covers y 628 to 718, so the touch at 700 lands on it, 18 below
    // its upper edge.
    l.content->SetAnchoredPosition({0, 0});
    l.h.StepFrames(1);

    // The handle keeps where the finger took hold of it, from the first move on.
    l.h.TouchDown(0, {440, 700});
    l.h.StepFrames(1);
    l.h.TouchMove(0, {440, 690});
    l.h.StepFrames(1);
    EXPECT_NEAR(handleTop(), 708, 1e-2);
    // Moving 10 of the 210 free pixels scrolls the same share of 700, about 33.3.
    EXPECT_NEAR(l.Y(), 700 * 10.0f / 210, 1e-2);
    // The finger goes past the bar's lower end at 418, where the value stops at 0 and the content
    // at 700.
    l.h.TouchMove(0, {440, 400});
    l.h.StepFrames(1);
    EXPECT_NEAR(bar->Value(), 0, 1e-4);
    EXPECT_NEAR(l.Y(), 700, 1e-2);
    l.h.TouchUp(0, {440, 400});
    l.h.StepFrames(1);
}
