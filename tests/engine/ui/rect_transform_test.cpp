/*
 * Checks the arithmetic that turns anchors, pivot, size delta and anchored position into a
 * rectangle, and the way back from screen points to local ones. Most tests hang their rectangles
 * on the 200 × 100 parent from MakeParent, whose pivot lies at the world origin, so expected
 * corners can be worked out by hand from its edges. Each test sets up a Harness or UiFixture
 * before its first scene object.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::RectTransform;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using ui_test::ExpectNear;

namespace {

struct Placement {
    const char* name;
    Vec2 parentPivot;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vec2 localPosition;
    engine::Rect rect;
};

RectTransform& MakeParent(Vec2 pivot) {
    SceneObject* parent = SceneObject::Create("parent");
    auto& rect = RectTransform::Of(*parent);
    rect.SetPivot(pivot);
    rect.SetSizeDelta({200, 100});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

}  // namespace

TEST(RectTransform, AnchorsPivotAndParentSizePlaceTheRectangle) {
    // Size is the anchor span plus sizeDelta, and the pivot sits at its matching point of that
    // span plus the anchored position. In the last row the parent covers x 0 to 200 and y 0 to
    // 100: the anchors span 50 to 150 and 0 to 100, giving 100 + 0 by 100 - 20, with the pivot at
    // 50 + 3 and 0 + 4.
    const Placement cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {50, 20},
         {0, 0},
         {-25, -10, 50, 20}},
        {"lower-left corner",
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 5},
         {50, 20},
         {-90, -45},
         {0, 0, 50, 20}},
        {"stretched with margins",
         {0.5f, 0.5f},
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {0, 0},
         {-90, -45, 180, 90}},
        {"upper-right corner, pivot there",
         {0.5f, 0.5f},
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {30, 30},
         {95, 45},
         {-30, -30, 30, 30}},
        {"top bar",
         {0.5f, 0.5f},
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 40},
         {0, 50},
         {-100, -40, 200, 40}},
        {"parent pivoted at its corner",
         {0, 0},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {10, 10},
         {100, 50},
         {-5, -5, 10, 10}},
        {"stretched, pivot off-centre",
         {0, 0},
         {0.25f, 0},
         {0.75f, 1},
         {0, 0},
         {3, 4},
         {0, -20},
         {53, 4},
         {0, 0, 100, 80}},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        RectTransform& parent = MakeParent(c.parentPivot);
        SceneObject* child = SceneObject::Create("child", &parent.Owner());
        auto& rect = RectTransform::Of(*child);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchored);

        Vec3 local = child->GetTransform().LocalPosition();
        ExpectNear(Vec2{local.x, local.y}, c.localPosition);
        ExpectNear(rect.GetRect(), c.rect);
        ExpectNear(rect.AnchoredPosition(), c.anchored);
        auto corners = rect.WorldCorners();
        ExpectNear(corners[0], {c.localPosition.x + c.rect.x, c.localPosition.y + c.rect.y, 0});
        ExpectNear(corners[2],
                   {c.localPosition.x + c.rect.XMax(), c.localPosition.y + c.rect.YMax(), 0});
    }
}

TEST(RectTransform, ResizingTheParentKeepsChildOffsetsAndStretches) {
    engine::testing::Harness h;
    RectTransform& parent = MakeParent({0.5f, 0.5f});
    auto& corner = RectTransform::Of(*SceneObject::Create("corner", &parent.Owner()));
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetSizeDelta({10, 10});
    corner.SetAnchoredPosition({-5, -5});
    auto& fill = RectTransform::Of(*SceneObject::Create("fill", &parent.Owner()));
    fill.SetAnchors({0, 0}, {1, 1});
    fill.SetSizeDelta({-10, -10});
    auto& inFill = RectTransform::Of(*SceneObject::Create("in fill", &fill.Owner()));
    inFill.SetAnchors({0, 0}, {0, 0});
    inFill.SetAnchoredPosition({2, 2});

    // Resizing comes after the children are placed, so the new size has to reach them and, through
    // fill, the grandchild. The parent's upper-right corner moves to (200, 150), and corner's
    // offset of -5 still counts from there.
    parent.SetSizeDelta({400, 300});

    ExpectNear(corner.AnchoredPosition(), {-5, -5});
    Vec3 p = corner.Owner().GetTransform().LocalPosition();
    ExpectNear(Vec2{p.x, p.y}, {195, 145});
    ExpectNear(fill.Size(), {390, 290});
    ExpectNear(inFill.AnchoredPosition(), {2, 2});
    // Fill's lower-left corner is at (-195, -145). The child keeps its default size, and the two
    // 50s are the part of it left of and below its pivot.
    ExpectNear(inFill.WorldCorners()[0], {-195 + 2 - 50, -145 + 2 - 50, 0});
}

TEST(RectTransform, PivotChangesMoveTheRectangleUnlessMadeInPlace) {
    engine::testing::Harness h;
    SceneObject* o = SceneObject::Create("o");
    auto& rect = RectTransform::Of(*o);
    rect.SetSizeDelta({100, 50});

    // Moving the pivot from the centre to the lower-left corner shifts the position by half the
    // size, while the rectangle stays where it was.
    rect.SetPivotInPlace({0, 0});
    Vec3 p = o->GetTransform().LocalPosition();
    ExpectNear(Vec2{p.x, p.y}, {-50, -25});
    ExpectNear(rect.WorldCorners()[0], {-50, -25, 0});

    // Here the position stays and the rectangle moves instead: its upper-right corner lands on
    // (-50, -25), so the lower-left one is a full 100 × 50 further back.
    rect.SetPivot({1, 1});
    ExpectNear(rect.AnchoredPosition(), {-50, -25});
    ExpectNear(rect.WorldCorners()[0], {-150, -75, 0});
}

TEST(RectTransform, EdgesInsetsAndSizesAgainstTheParent) {
    engine::testing::Harness h;
    RectTransform& parent = MakeParent({0.5f, 0.5f});
    auto& rect = RectTransform::Of(*SceneObject::Create("r", &parent.Owner()));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -5});
    // The parent runs from (-100, -50) to (100, 50); adding the two offsets gives these corners
    // and a size of 160 × 75.
    ExpectNear(rect.WorldCorners()[0], {-90, -30, 0});
    ExpectNear(rect.WorldCorners()[2], {70, 45, 0});

    rect.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, 50);
    ExpectNear(rect.Size(), {50, 75});

    // An inset counts inwards from the named edge: the top lands at 50 - 10 = 40 and the bottom 30
    // lower. The later call for the left edge does the same in x, from -100 + 5 = -95 to -75.
    rect.SetInsetAndSizeFromParentEdge(engine::RectEdge::Top, 10, 30);
    auto corners = rect.WorldCorners();
    EXPECT_NEAR(corners[1].y, 40, 1e-3);
    EXPECT_NEAR(corners[0].y, 10, 1e-3);
    rect.SetInsetAndSizeFromParentEdge(engine::RectEdge::Left, 5, 20);
    EXPECT_NEAR(rect.WorldCorners()[0].x, -95, 1e-3);
    EXPECT_NEAR(rect.WorldCorners()[2].x, -75, 1e-3);
}

TEST(RectTransform, ScreenPointsFallOnTheRectanglePlane) {
    ui_test::UiFixture f;
    auto& rect = f.Rect(SceneObject::Create("turned", f.root), {100, 0}, {100, 40});
    rect.Owner().GetTransform().SetLocalEulerAngles({0, 0, 90});
    Vec2 local;
    // The rectangle's centre is at screen (420, 568); turned a quarter, its local x runs up.
    ASSERT_TRUE(rect.ScreenPointToLocalPoint({420, 598}, nullptr, local));
    ExpectNear(local, {30, 0});
    EXPECT_TRUE(rect.ContainsScreenPoint({430, 600}, nullptr));
    // Unturned, the rectangle would reach from x 370 to 470 and hold this point. Turned, it covers
    // x 400 to 440 on screen.
    EXPECT_FALSE(rect.ContainsScreenPoint({450, 568}, nullptr));

    SceneObject* cameraObject = SceneObject::Create("camera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.68f);  // 100 pixels per world unit
    SceneObject* world = SceneObject::Create("world");
    auto& sign = RectTransform::Of(*world);
    sign.SetSizeDelta({2, 1});
    world->GetTransform().SetLocalPosition({1, 1, 0});
    // An offset of (150, 120) pixels from the screen centre is (1.5, 1.2) units; taking off the
    // sign's position (1, 1) leaves the local point.
    ASSERT_TRUE(sign.ScreenPointToLocalPoint({320 + 150, 568 + 120}, camera, local));
    ExpectNear(local, {0.5f, 0.2f});
}
