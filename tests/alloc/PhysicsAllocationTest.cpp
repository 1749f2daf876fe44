// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box2d_driver.h"
#include "engine/physics/contact_handler_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/testing/harness.h"

namespace {

class Counter : public engine::Component, public engine::ContactHandler2D {
public:
    int enters = 0;
    int exits = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++enters; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++exits; }
};

// A row of trigger boxes moved by code onto and off a row of fixed ones every other frame, so
// that each step begins or ends a dozen contacts.
TEST(PhysicsAllocationTest, StepsThatBeginAndEndContactsAllocateNothing) {
    engine::testing::Harness h;
    engine::Physics2D world(h.GetRuntime(), engine::MakeBox2DDriver());
    world.SetGravity({0, 0});
    const std::vector<engine::Vec2> box{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    std::vector<engine::SceneObject*> movers;
    Counter* heard = nullptr;
    for (int i = 0; i < 12; ++i) {
        for (bool mover : {false, true}) {
            engine::SceneObject* o = engine::SceneObject::Create(mover ? "mover" : "rest");
            o->GetTransform().SetPosition({static_cast<float>(i) * 3, mover ? 5.0f : 0.0f, 0});
            auto* collider = o->AddComponent<engine::PolygonCollider2D>();
            collider->SetPoints(box);
            if (mover) {
                o->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
                collider->SetTrigger(true);
                movers.push_back(o);
            } else if (!heard) {
                heard = o->AddComponent<Counter>();
            }
        }
    }
    int frame = 0;
    const auto step = [&] {
        const float y = ++frame % 2 ? 0.9f : 5.0f;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            movers[i]->GetTransform().SetPosition({static_cast<float>(i) * 3, y, 0});
            // Awake, as a sleeping body's contacts are not updated.
            movers[i]->GetComponent<engine::Rigidbody2D>()->WakeUp();
        }
        h.StepFrames(1);
    };
    for (int i = 0; i < 60; ++i) {
        step();
    }
    const int entersBefore = heard->enters;
    const std::uint64_t before = bench::AllocationCount();
    for (int i = 0; i < 200; ++i) {
        step();
    }
    EXPECT_EQ(bench::AllocationCount() - before, 0u);
    EXPECT_EQ(heard->enters - entersBefore, 100) << "each touch begun every other frame";
    EXPECT_EQ(heard->exits, heard->enters);
}

}  // namespace
