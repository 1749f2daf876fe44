/*
 * Taps a simulated screen over physics boxes and counts the clicks each box receives, once per
 * driver in the parameter list. A tap runs from the harness through the event system and the
 * camera's raycaster to the box, where the handler adds to its counter.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/physics_2d_raycaster.h"
#include "physics_fixture.h"

namespace engine {
namespace {

struct Tapped : Component, PointerClickHandler {
    void OnPointerClick(PointerEvent&) override { ++clicks; }
    int clicks = 0;
};

class TouchTest : public ::testing::TestWithParam<Driver> {
protected:
    TouchTest() {
        Screen::SetSize(640, 1136);
        SceneObject* eye = SceneObject::Create("camera");
        eye->GetTransform().SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<Camera>();
        camera->SetOrthographicSize(5.68f);  // 100 pixels a unit
        raycaster = eye->AddComponent<Physics2DRaycaster>();
        SceneObject::Create("events")->AddComponent<EventSystem>();
        w.world.SetGravity({0, 0});
    }

    Tapped* Block(const char* name, Vec2 at) {
        auto* box = w.MakeBox(name, at, 1, 1);
        return box->Owner().AddComponent<Tapped>();
    }

    void Tap(Vec2 world) {
        // World (-2, 0.3) becomes pixel (120, 598). This holds only while the camera stays at x =
        // y = 0 with the size set above.
        Vec2 screen{320 + 100 * world.x, 568 + 100 * world.y};
        w.harness.TouchDown(0, screen);
        w.Steps(1);
        w.harness.TouchUp(0, screen);
        w.Steps(1);
    }

    // Members are built before the constructor body runs, so the world and its harness exist when
    // the scene objects are created.
    PhysicsWorld w{GetParam()};
    Physics2DRaycaster* raycaster;
};

INSTANTIATE_TEST_SUITE_P(Drivers, TouchTest, ::testing::Values(Driver::Box2D, Driver::Null),
                         [](const auto& info) { return DriverName(info.param); });

TEST_P(TouchTest, ATapReachesTheBlockUnderTheFingerThroughThePhysics) {
    Tapped* plain = Block("plain", {-2, 0});
    Tapped* masked = Block("masked", {0, 0});
    masked->Owner().SetLayer(5);
    // Clears bit 5 alone, so the other layers still take taps.
    raycaster->SetEventMask(~(1u << 5));
    Tapped* lifted = Block("lifted", {2, 0});
    lifted->Owner().GetComponent<Rigidbody2D>()->SetSimulated(false);
    w.Steps(1);
    Tap({-2, 0.3f});
    Tap({0, 0});
    Tap({2, 0});
    Tap({-3.7f, 0});  // beside every block
    EXPECT_EQ(plain->clicks, 1);
    EXPECT_EQ(masked->clicks, 0);
    EXPECT_EQ(lifted->clicks, 0);
}

}  // namespace
}  // namespace engine
