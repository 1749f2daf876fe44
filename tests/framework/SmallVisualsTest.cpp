/*
 * Checks three small visual components by the values they produce: the vertices an outline adds to
 * a graphic's mesh, the sprite a two-state switch selects, and the position of a scrolling ticker
 * over time. A harness is made first in each test, and scene objects are created under it. The
 * mesh and sprite checks read results directly, while the ticker checks step frames of 0.1 s, so
 * frame counts translate into seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Common/UIComponents/UIFlowingObject/UIFlowingObject.h"
#include "Common/UIComponents/UIOutline/UIOutline.h"
#include "Common/UIComponents/UISwitchSprite/UISwitchImage.h"
#include "Common/UIComponents/UISwitchSprite/UISwitchSprite.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using engine::SceneObject;
using namespace Zavel::Common::UIComponents;

TEST(UIOutline, CopiesLieOnACircleUnderTheGraphic) {
    engine::testing::Harness h;
    auto* o = SceneObject::Create("Label");
    engine::RectTransform::Of(*o).SetSizeDelta({10, 10});
    auto* image = o->AddComponent<engine::Image>();
    // A copy, since the mesh is read again after the outline has changed it and the two are
    // compared.
    const engine::UiMesh original = image->Mesh();
    ASSERT_EQ(original.size(), 6u);
    auto* outline = o->AddComponent<UIOutline>();
    outline->SetEffectNumber(8);
    outline->SetEffectDistance(2);

    const engine::UiMesh& mesh = image->Mesh();
    // Eight copies and the graphic itself, at 6 vertices each, make 54.
    ASSERT_EQ(mesh.size(), 6u * 9);
    for (int layer = 0; layer < 8; ++layer) {
        // The copies are spread evenly over a full turn, starting on the positive x axis: layer 0
        // is shifted by (2, 0) and layer 2, at 90 degrees, by (0, 2).
        const float angle = static_cast<float>(layer) * 6.2831855f / 8;
        for (int v = 0; v < 6; ++v) {
            SCOPED_TRACE(testing::Message() << "layer " << layer << " vertex " << v);
            // Vertices are grouped by layer, so vertex 2 of layer 3 is at index 20.
            const engine::UiVertex& copy = mesh[layer * 6 + v];
            EXPECT_NEAR(copy.position.x, original[v].position.x + 2 * std::cos(angle), 1e-4);
            EXPECT_NEAR(copy.position.y, original[v].position.y + 2 * std::sin(angle), 1e-4);
            // No effect colour was set, so this is the outline's default, opaque black.
            EXPECT_EQ(copy.color, (engine::Color{0, 0, 0, 1}));
            EXPECT_EQ(copy.uv, original[v].uv);
        }
    }
    // The original quad follows the copies, at indices 48 to 53.
    for (int v = 0; v < 6; ++v) {
        EXPECT_EQ(mesh[48 + v].position, original[v].position) << "the graphic is drawn last";
        EXPECT_EQ(mesh[48 + v].color, original[v].color);
    }
}

TEST(UIOutline, CopyAlphaFollowsTheGraphic) {
    engine::testing::Harness h;
    const struct {
        int graphicAlpha, effectAlpha;
        // When set, the two alphas are multiplied; when clear, the effect's alpha is used alone.
        // Results are whole 8-bit steps: 128 * 128 / 255 is 64.25, and 64 is expected with a
        // tolerance far below that quarter.
        bool useGraphicAlpha;
        int copyAlpha;
    } kCases[] = {{128, 255, true, 128},
                  {128, 128, true, 64},
                  {128, 128, false, 128},
                  {0, 255, true, 0},
                  {255, 255, true, 255}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.graphicAlpha << " x " << c.effectAlpha);
        auto* o = SceneObject::Create("Label");
        auto* image = o->AddComponent<engine::Image>();
        image->SetColor({1, 1, 1, c.graphicAlpha / 255.0f});
        auto* outline = o->AddComponent<UIOutline>();
        outline->SetEffectColor({1, 0, 0, c.effectAlpha / 255.0f});
        outline->SetUseGraphicAlpha(c.useGraphicAlpha);
        // Copies come before the graphic in the mesh, so vertex 0 belongs to the first copy.
        EXPECT_NEAR(image->Mesh()[0].color.a * 255, c.copyAlpha, 1e-3);
        outline->SetEnabled(false);
        EXPECT_EQ(image->Mesh().size(), 6u) << "a disabled outline adds nothing";
    }
}

TEST(UISwitchSprite, FlipsBetweenItsSprites) {
    engine::testing::Harness h;
    // Two texels side by side, one for each sprite.
    auto texture = std::make_shared<engine::Texture>(2, 1);
    auto on = engine::CreateSprite(texture, {0, 0, 1, 1}, {0.5f, 0.5f});
    auto off = engine::CreateSprite(texture, {1, 0, 1, 1}, {0.5f, 0.5f});
    auto* o = SceneObject::Create("Marker");
    auto* switchSprite = o->AddComponent<UISwitchSprite>();
    switchSprite->Init(on, off, false);
    EXPECT_EQ(switchSprite->CurrentSprite(), off);
    // The return value is the state after the flip, here on.
    EXPECT_TRUE(switchSprite->SwitchState());
    EXPECT_EQ(switchSprite->CurrentSprite(), on);

    auto* switchImage = o->AddComponent<UISwitchImage>();
    switchImage->image = o->AddComponent<engine::Image>();
    switchImage->switchSprite = switchSprite;
    // The switch was left on above, so getting the off sprite shows that the argument picks it and
    // not the current state.
    switchImage->ChangeImage(false);
    EXPECT_EQ(o->GetComponent<engine::Image>()->GetSprite(), off);
}

namespace {

// A 300-wide frame holding a target of `width` at its left edge, under a centred camera.
struct Ticker {
    // Declared first so that it is built before the scene objects and outlives the two pointers
    // below, which refer to objects in the scene.
    engine::testing::Harness h;
    UIFlowingObject* ticker = nullptr;
    engine::RectTransform* target = nullptr;

    explicit Ticker(float width, bool loop = false) {
        auto* eye = SceneObject::Create("Main Camera");
        eye->GetTransform().SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetTaggedMain(true);
        auto* frame = SceneObject::Create("Frame");
        auto& frameRect = engine::RectTransform::Of(*frame);
        frameRect.SetPivot({0, 0.5f});
        frameRect.SetSizeDelta({300, 40});
        auto* content = SceneObject::Create("Title", frame);
        target = &engine::RectTransform::Of(*content);
        target->SetPivot({0, 0.5f});
        target->SetSizeDelta({width, 40});
        // The component gets its target and timings before any frame is stepped, so its first
        // update already sees them.
        ticker = frame->AddComponent<UIFlowingObject>();
        ticker->target = target;
        ticker->coolTime = 2;
        ticker->isAutoAnimation = true;
        ticker->isLoopAnimation = loop;
    }
    float X() const { return target->Owner().GetTransform().LocalPosition().x; }
};

}  // namespace

// The 600 units take 8 s, or 75 a second.
TEST(UIFlowingObject, APassScrollsTheWidthAtItsSpeedPausesAndJumpsBack) {
    Ticker t(600);
    t.h.StepFrames(1, 0.1);
    ASSERT_TRUE(t.ticker->IsAnimation());
    t.h.StepFrames(40, 0.1);  // 4 s of the 8 s pass
    // The tolerance of 8 is just over the 7.5 units covered in one 0.1 s frame.
    EXPECT_NEAR(t.X(), -300, 8);
    t.h.StepFrames(40, 0.1);
    EXPECT_NEAR(t.X(), -600, 1e-3);
    t.h.StepFrames(15, 0.1);
    EXPECT_NEAR(t.X(), -600, 1e-3) << "pauses for the cool time";
    // Called during the 2 s pause, when the pass still counts as running, so it must have no
    // effect. Had it begun a new pass, the ticker would still be animating ten frames later.
    t.ticker->PlayAnimation();
    t.h.StepFrames(10, 0.1);
    EXPECT_EQ(t.X(), 0);
    EXPECT_FALSE(t.ticker->IsAnimation());
    t.h.StepFrames(20, 0.1);
    EXPECT_EQ(t.X(), 0) << "without the loop flag one pass is all";
}

TEST(UIFlowingObject, FittingTargetsNeverMoveAndStopPutsBack) {
    {
        // The target is exactly as wide as the frame, the largest width that still counts as
        // fitting.
        Ticker t(300);
        t.h.StepFrames(30, 0.1);
        EXPECT_FALSE(t.ticker->IsAnimation());
        EXPECT_EQ(t.X(), 0);
        t.ticker->StopAnimation();
        EXPECT_EQ(t.X(), 0);
    }
    // The first Ticker has left its scope, so its harness is gone before this one is made.
    Ticker t(600, true);
    t.h.StepFrames(30, 0.1);
    // At 75 units a second, 3 s bring the target to about -225, so -100 leaves plenty of room.
    ASSERT_LT(t.X(), -100);
    t.ticker->StopAnimation();
    EXPECT_EQ(t.X(), 0);
    // These 3 s are longer than the 2 s cool time, so a loop that was still alive would have moved
    // the target by now.
    t.h.StepFrames(30, 0.1);
    EXPECT_EQ(t.X(), 0) << "a stopped loop does not start again";
}
