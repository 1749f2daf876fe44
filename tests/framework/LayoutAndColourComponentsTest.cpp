/*
 * Checks three UI components on a bare engine harness: a fitter that takes its size from its
 * children, a colour group that tints sprites only for the draw, and a canvas component that picks
 * up the main camera. Each test builds its own small scene, steps frames so the components can
 * run, and reads the result back. The tint cannot be seen between frames, so a spy component
 * records it at the moment of drawing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Common/UIComponents/SpriteRendererColorGroup/SpriteRendererColorGroup.h"
#include "Common/UIComponents/SpriteRendererColorGroup/SpriteRendererColorGroupItem.h"
#include "Common/UIComponents/UICanvas/UICanvas.h"
#include "Common/UIComponents/UIChildrenSizeFitter/UIChildrenSizeFitter.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_observer.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/rect_transform.h"

using engine::SceneObject;
using namespace Zavel::Common::UIComponents;

namespace {

// The camera is owned by its scene object, so callers keep the pointer only for comparison or not
// at all.
engine::Camera* MakeMainCamera() {
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->GetTransform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.68f);
    // The tag is what marks this camera as the main one, which the UICanvas test depends on.
    camera->SetTaggedMain(true);
    return camera;
}

// Reads the renderer's colour as the camera draws, after the item has tinted it.
struct DrawSpy : engine::Component, engine::DrawObserver {
    std::vector<engine::Color> seen;
    void OnWillDraw(engine::Camera&) override {
        seen.push_back(Owner().GetComponent<engine::SpriteRenderer>()->GetColor());
    }
    void OnDrawn(engine::Camera&) override {}
    // Registration follows the enabled state, so a disabled or destroyed spy is not left in the
    // observer list.
    void OnEnable() override { Register(*this, Owner()); }
    void OnDisable() override { Unregister(*this); }
};

}  // namespace

TEST(UIChildrenSizeFitter, SizesToTheChildrenAroundTheirPivots) {
    engine::testing::Harness h;
    const struct {
        const char* name;
        std::vector<engine::Rect> children;  // each child's rectangle around its pivot
        engine::Vec2 size;
    } kCases[] = {
        {"two children", {{-50, -20, 100, 40}, {0, 0, 200, 10}}, {250, 40}},
        {"no children", {}, {0, 0}},
        {"the pivot counts", {{10, 10, 30, 30}}, {40, 40}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* fitterObject = SceneObject::Create("Fitter", canvas);
        auto& fitterRect = engine::RectTransform::Of(*fitterObject);
        fitterObject->AddComponent<UIChildrenSizeFitter>();
        for (const engine::Rect& r : c.children) {
            auto& child = engine::RectTransform::Of(*SceneObject::Create("Child", fitterObject));
            child.SetSizeDelta({r.width, r.height});
            // Turns the rectangle's offset into a pivot: -(-50) / 100 = 0.5 for the first child,
            // and -10 / 30, about -0.33, for the one lying wholly beyond its pivot. Width and
            // height must not be zero.
            child.SetPivot({-r.x / r.width, -r.y / r.height});
        }
        // A plain object among the children has no rectangle and is skipped.
        auto* plain = SceneObject::Create("Plain", fitterObject);
        // Far enough out that counting this object would spoil the size in every case.
        plain->GetTransform().SetLocalPosition({1000, 1000, 0});
        h.StepFrames(1);
        engine::RebuildLayoutNow(fitterRect);
        EXPECT_FLOAT_EQ(fitterRect.SizeDelta().x, c.size.x);
        EXPECT_FLOAT_EQ(fitterRect.SizeDelta().y, c.size.y);
        // Takes the fitter and its children along, so the next case starts with an empty scene.
        SceneObject::Destroy(canvas);
        h.StepFrames(1);
    }
}

TEST(SpriteRendererColorGroup, TintsOnlyWhileDrawn) {
    engine::testing::Harness h;
    engine::RenderSystem render(h.GetRuntime(), std::make_unique<engine::SoftwareBackend>());
    MakeMainCamera();
    auto* group = SceneObject::Create("Group")->AddComponent<SpriteRendererColorGroup>();
    // Over the sprite's white the product is the group's own colour, which makes the expected
    // value below the same four numbers.
    group->color = {1, 0.5f, 0.5f, 0.5f};
    auto* sprite = SceneObject::Create("Sprite", &group->Owner());
    auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::CreateSprite(std::make_shared<engine::Texture>(10, 10)));
    sprite->AddComponent<SpriteRendererColorGroupItem>();
    auto* spy = sprite->AddComponent<DrawSpy>();

    auto* other = SceneObject::Create("Inactive", &group->Owner());
    other->AddComponent<engine::SpriteRenderer>();
    auto* inactiveItem = other->AddComponent<SpriteRendererColorGroupItem>();
    other->SetActive(false);

    h.StepFrames(2);
    ASSERT_FALSE(spy->seen.empty());
    EXPECT_EQ(spy->seen.back(), (engine::Color{1, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(renderer->GetColor(), engine::Color::White()) << "the sprite's own colour is kept";
    // The item that was never active keeps the neutral white even though its group has another
    // colour.
    EXPECT_EQ(inactiveItem->MultipleColor(), engine::Color::White());
}

TEST(UICanvas, TakesTheMainCamera) {
    engine::testing::Harness h;
    engine::Camera* camera = MakeMainCamera();
    auto* canvasObject = SceneObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<UICanvas>();
    // Adding the component does not assign the camera yet; that has happened by the end of the
    // first frame.
    EXPECT_EQ(canvas->WorldCamera(), nullptr);
    h.StepFrames(1);
    EXPECT_EQ(canvas->WorldCamera(), camera);
}
