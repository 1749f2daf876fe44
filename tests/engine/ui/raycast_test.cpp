/*
 * Pins down which objects a screen point hits, and in what order from front to back. Every test
 * builds its scene on a fresh UiFixture and compares the names that NamesAt reads out of
 * EventSystem::RaycastAll with an exact list, so a wrong order fails as surely as a missing name.
 * The last test also installs a ColliderPicker, which is state outside the fixture and has to be
 * taken out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/collider_picker.h"
#include "engine/ui/mask.h"
#include "engine/ui/physics_2d_raycaster.h"
#include "engine/ui/rect_mask.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::Canvas;
using engine::SceneObject;
using engine::Vec2;

namespace {

std::vector<std::string> NamesAt(Vec2 point) {
    std::vector<std::string> names;
    for (const engine::RaycastHit& hit : engine::EventSystem::RaycastAll(point)) {
        names.push_back(hit.object->Name());
    }
    return names;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(Raycast, LaterSiblingsAreHitFirstUnlessTheyLetTouchesThrough) {
    struct Case {
        const char* name;
        void (*change)(engine::Image& front);
        Names expected;
        // Expected at (120, 500), which the back box covers and the front box does not. Cases that
        // leave back hittable can omit it.
        Names backOnly = {"back"};
    };
    const Case cases[] = {
        {"both targets", [](engine::Image&) {}, {"front", "back"}},
        {"front not a target", [](engine::Image& i) { i.SetRaycastTarget(false); }, {"back"}},
        {"front disabled", [](engine::Image& i) { i.SetEnabled(false); }, {"back"}},
        {"group lets touches through",
         [](engine::Image& i) {
             i.Owner().AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
         },
         {"back"}},
        {"non-interactable group still blocks",
         [](engine::Image& i) {
             i.Owner().AddComponent<engine::CanvasGroup>()->SetInteractable(false);
         },
         {"front", "back"}},
        {"a parent's group that ignores outer groups",
         [](engine::Image& i) {
             // This group sits on holder, the parent of both boxes, so it lets touches through
             // back as well. Front's own group shuts the parent's out, which leaves front hit at
             // the first point and nothing at the second: hence the empty backOnly.
             i.Owner().Parent()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
             auto* own = i.Owner().AddComponent<engine::CanvasGroup>();
             own->SetIgnoreParentGroups(true);
         },
         {"front"},
         {}},
        {"invisible but a target",
         [](engine::Image& i) {
             i.SetColor({1, 1, 1, 0});
         },
         {"front", "back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui_test::UiFixture f;
        SceneObject* holder = SceneObject::Create("holder", f.root);
        engine::RectTransform::Of(*holder);
        f.Box("back", {200, 500}, {200, 200}, holder);
        engine::Image* front = f.Box("front", {250, 500}, {100, 100}, holder);
        c.change(*front);
        // Back spans x 100 to 300 and front x 200 to 300, so the three points lie in both boxes,
        // in back alone and in neither.
        EXPECT_EQ(NamesAt({260, 510}), c.expected);
        EXPECT_EQ(NamesAt({120, 500}), c.backOnly);
        EXPECT_EQ(NamesAt({400, 500}), Names{});
    }
}

TEST(Raycast, MasksClipTouchesToTheirRectangle) {
    ui_test::UiFixture f;
    engine::Image* window = f.Box("window", {200, 500}, {200, 100});
    window->Owner().AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    f.Child("wide", &window->Owner(), {0, 0}, {400, 40});
    engine::Image* viewport = f.Box("viewport", {500, 200}, {100, 100});
    // The viewport takes no touches itself, yet its RectMask still clips, so (520, 200) yields
    // just the row.
    viewport->SetRaycastTarget(false);
    viewport->Owner().AddComponent<engine::RectMask>();
    f.Child("row", &viewport->Owner(), {0, 0}, {300, 20});

    EXPECT_EQ(NamesAt({200, 500}), (Names{"wide", "window"}));
    // Around the window's centre the 400 wide child would reach from x 0 to 400. The mask cuts it
    // at the window's left edge, x 100, so the point at 50 finds nothing.
    EXPECT_EQ(NamesAt({50, 500}), Names{});
    EXPECT_EQ(NamesAt({520, 200}), Names{"row"});
    EXPECT_EQ(NamesAt({600, 200}), Names{});
}

TEST(Raycast, CanvasesOrderBySortingAndNeedARaycaster) {
    ui_test::UiFixture f;
    f.Box("base", {320, 568}, {100, 100});
    auto overlay = [&](const char* name, int order, bool raycaster) {
        SceneObject* o = SceneObject::Create(std::string(name) + " canvas");
        auto* canvas = o->AddComponent<Canvas>();
        canvas->SetSortingOrder(order);
        if (raycaster) {
            o->AddComponent<engine::GraphicRaycaster>();
        }
        canvas->UpdateLayout();
        f.Box(name, {320, 568}, {100, 100}, o);
    };
    overlay("above", 10, true);
    overlay("below", -10, true);
    // The highest order of all, but with no GraphicRaycaster on its canvas the box stays out of
    // the result.
    overlay("effects", 30000, false);
    EXPECT_EQ(NamesAt({320, 568}), (Names{"above", "base", "below"}));

    // A nested canvas that overrides the sorting needs its own raycaster.
    SceneObject* nested = SceneObject::Create("nested", f.root);
    engine::RectTransform::Of(*nested);
    auto* nestedCanvas = nested->AddComponent<Canvas>();
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortingOrder(20);
    f.Box("nested child", {320, 568}, {10, 10}, nested);
    EXPECT_EQ(NamesAt({320, 568}), (Names{"above", "base", "below"}));
    nested->AddComponent<engine::GraphicRaycaster>();
    EXPECT_EQ(NamesAt({320, 568}), (Names{"nested child", "above", "base", "below"}));
}

namespace {
// Stands in for the 2D physics: every listed object contains every point.
struct FakePicker : engine::ColliderPicker {
    std::vector<SceneObject*> objects;
    const std::vector<SceneObject*>& Pick(Vec2, std::uint32_t) const override { return objects; }
};
}  // namespace

TEST(Raycast, ColliderHitsMergeWithCameraCanvasesBySortingLayer) {
    ui_test::UiFixture f;
    f.root->SetActive(false);
    SceneObject* cameraObject = SceneObject::Create("camera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.68f);
    cameraObject->AddComponent<engine::Physics2DRaycaster>();

    SceneObject* hud = SceneObject::Create("hud");
    auto* hudCanvas = hud->AddComponent<Canvas>();
    hudCanvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    hudCanvas->SetWorldCamera(camera);
    // The canvas plane lies 5 units from the camera, while the sprites, at z 0, lie 10 away. The
    // popup sprite still has to come before the button, so the sorting layer outranks distance.
    hudCanvas->SetPlaneDistance(5);
    hudCanvas->SetSortingLayerName("Foreground");
    hud->AddComponent<engine::GraphicRaycaster>();
    hudCanvas->UpdateLayout();
    f.Box("button", {320, 568}, {100, 100}, hud);

    FakePicker picker;
    auto sprite = [&](const char* name, const char* layer, int order) {
        SceneObject* o = SceneObject::Create(name);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        picker.objects.push_back(o);
    };
    // Order 100 does not lift ground above block, whose order is 3, because the layer is compared
    // first.
    sprite("ground", "Background", 100);
    sprite("popup sprite", "Popup", 0);
    sprite("block", "Default", 3);
    engine::ColliderPicker::Install(&picker);
    EXPECT_EQ(NamesAt({320, 568}), (Names{"popup sprite", "button", "block", "ground"}));
    // The installed pointer refers to a local, so it is cleared before picker goes out of scope.
    // With no picker the sprites drop out and the canvas hit stays.
    engine::ColliderPicker::Install(nullptr);
    EXPECT_EQ(NamesAt({320, 568}), Names{"button"});
}
