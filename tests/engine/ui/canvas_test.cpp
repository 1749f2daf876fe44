/*
 * Checks the canvas from its scale and layout through to the draw commands it emits and the key it
 * is sorted by. Most tests build a small scene on the fixture's root, run the layout or build a
 * draw list, and compare positions in screen pixels. The screen is shared static state, so a test
 * that resizes it sets 640 by 1136 again at its end. Layout has to run after the screen, camera or
 * scaler is set up, since it reads their settings.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_error.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_effect.h"
#include "engine/ui/mask.h"
#include "engine/ui/safe_area.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::Canvas;
using engine::DrawList;
using engine::SceneObject;
using engine::Vec2;
using ui_test::ExpectNear;

namespace {

// Grows a box around the vertices and returns its corner and size. Starting from opposite
// infinities lets the first vertex set all four edges; a command without vertices would give a box
// that is not finite.
engine::Rect ScreenBox(const engine::DrawCommand& c) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const engine::Vertex& v : c.vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

TEST(CanvasScaler, FitsTheReferenceScreenInside) {
    struct Case {
        int width, height;
        float scale;
    };
    // Narrower than 640:1136 matches by width, anything else by height.
    for (Case c : {Case{640, 1136, 1}, Case{1080, 1920, 1080 / 640.0f},
                   Case{1536, 2048, 2048 / 1136.0f}, Case{320, 568, 0.5f}}) {
        SCOPED_TRACE(c.width);
        ui_test::UiFixture f;
        // The size has to be in place before UpdateLayout, which derives the scale from it.
        engine::Screen::SetSize(c.width, c.height);
        f.root->AddComponent<engine::CanvasScaler>();
        f.canvas->UpdateLayout();
        // The smaller of the two ratios wins. At 1536 by 2048 the width gives 2.4 and the height
        // about 1.803, so the scale is 1.803.
        EXPECT_NEAR(f.canvas->ScaleFactor(), c.scale, 1e-5);
        // The root is measured in canvas units, pixels divided by the scale: 1536 by 2048 becomes
        // 852 by 1136.
        ExpectNear(engine::RectTransform::Of(*f.root).Size(),
                   {c.width / c.scale, c.height / c.scale}, 1e-2f);
        engine::Image* box = f.Box("box", {320, 568}, {100, 100});
        DrawList list;
        f.canvas->Emit(list);
        ASSERT_EQ(list.commands.size(), 1u);
        // The box stays at the centre of each screen while its size scales. At 1536 by 2048 its
        // half width is about 90.1 pixels, so its left edge lies near 677.9.
        ExpectNear(ScreenBox(list.commands[0]),
                   {c.width / 2.0f - 50 * c.scale, c.height / 2.0f - 50 * c.scale, 100 * c.scale,
                    100 * c.scale},
                   1e-2f);
        (void)box;
        engine::Screen::SetSize(640, 1136);
    }
}

TEST(Canvas, EmitsGroupsEffectsAndMasksIntoTheDrawList) {
    ui_test::UiFixture f;
    engine::Image* faded = f.Box("faded", {100, 100}, {50, 50});
    faded->SetColor({1, 0, 0, 0.8f});
    faded->Owner().AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    auto* effect = faded->Owner().AddComponent<engine::GraphicEffect>();
    effect->SetToneLevel(0.75f);
    effect->SetAddColor({0.1f, 0, 0, 0});
    engine::Image* window = f.Box("window", {320, 568}, {100, 100});
    window->Owner().AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    f.Child("inside", &window->Owner(), {0, 0}, {300, 20});
    engine::Image* gone = f.Box("gone", {500, 500}, {10, 10});
    gone->Owner().AddComponent<engine::CanvasGroup>()->SetAlpha(0);

    DrawList list;
    engine::RenderSystem::BuildDrawList(list);
    // Four images give two commands: the window is hidden by its own mask setting, and the image
    // with a group alpha of zero is dropped.
    ASSERT_EQ(list.commands.size(), 2u);
    const engine::DrawCommand& first = list.commands[0];
    EXPECT_EQ(first.greyscale, 0.75f);
    EXPECT_EQ(first.addColor, (engine::Color{0.1f, 0, 0, 0}));
    EXPECT_FALSE(first.clip.has_value());
    // The image's alpha of 0.8 times its group's 0.5.
    EXPECT_NEAR(first.vertices[0].color.a, 0.4f, 1e-6);
    ExpectNear(ScreenBox(first), {75, 75, 50, 50});
    const engine::DrawCommand& clipped = list.commands[1];
    // Has to stop the test on a missing clip, because the next line dereferences it.
    ASSERT_TRUE(clipped.clip.has_value());
    ExpectNear(*clipped.clip, {270, 518, 100, 100});
    // Masking does not trim the vertices. The child keeps its full width of 300, from 170 to 470,
    // and the clip rectangle travels with the command to limit what is drawn.
    ExpectNear(ScreenBox(clipped), {170, 558, 300, 20});
}

TEST(Canvas, CameraCanvasesStandBeforeTheirCamera) {
    ui_test::UiFixture f;
    SceneObject* cameraObject = SceneObject::Create("camera");
    // The x and y away from zero show that the canvas follows its camera and does not stay at the
    // origin.
    cameraObject->GetTransform().SetLocalPosition({3, 2, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.68f);
    camera->SetDepth(-2);
    f.canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    f.canvas->SetWorldCamera(camera);
    f.canvas->SetPlaneDistance(7);
    f.canvas->SetSortingLayerName("Popup");
    f.canvas->SetSortingOrder(42);
    f.canvas->UpdateLayout();

    // The camera's z of -10 plus the plane distance of 7 gives -3. The root lies on the camera's
    // axis, so it maps to the screen centre.
    ExpectNear(f.root->GetTransform().Position(), {3, 2, -3});
    ExpectNear(f.canvas->WorldToScreen(f.root->GetTransform().Position()), {320, 568});
    engine::Image* box = f.Box("box", {100, 200}, {40, 40});
    ExpectNear(f.canvas->WorldToScreen(box->Owner().GetTransform().Position()), {100, 200}, 1e-2f);
    engine::RenderKey key = f.canvas->SortKey();
    EXPECT_FALSE(key.overlay);
    EXPECT_EQ(key.cameraDepth, -2);
    EXPECT_EQ(key.sortingLayerPosition, engine::SortingLayers::ByName("Popup").position);
    EXPECT_EQ(key.sortingOrder, 42);
    EXPECT_EQ(key.distance, 7);
    EXPECT_EQ(f.canvas->RenderCamera(), camera);

    // Its camera gone, the canvas falls back to drawing as an overlay.
    camera->SetEnabled(false);
    // No further UpdateLayout runs in between, so the sort key has to reflect the disabled camera
    // without one.
    EXPECT_TRUE(f.canvas->SortKey().overlay);
    EXPECT_THROW(f.canvas->SetSortingLayerName("NoSuchLayer"), engine::RenderError);
}

TEST(SafeArea, AnchorsItsRectangleToTheSafePart) {
    ui_test::UiFixture f;
    engine::Screen::SetSafeArea({0, 60, 640, 1000});
    SceneObject* panel = SceneObject::Create("panel", f.root);
    panel->AddComponent<engine::SafeArea>();
    // The panel gets its rectangle during a frame, so one has to pass before its corners are read.
    f.h.StepFrames(1);
    auto corners = engine::RectTransform::Of(*panel).WorldCorners();
    ExpectNear(corners[0], {0, 60, 0});
    // The safe part starts at 60 and is 1000 high, so its top edge is at 1060.
    ExpectNear(corners[2], {640, 1060, 0});
    engine::Screen::SetSize(640, 1136);
}
