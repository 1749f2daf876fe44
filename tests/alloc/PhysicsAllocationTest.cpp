// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box2d_driver.h"
#include "engine/physics/circle_collider_2d.h"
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
    int collisions = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++enters; }
    void OnCollisionEnter2D(engine::Collider2D&) override { ++collisions; }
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

// A block whose scale grows every frame has its shapes rebuilt every frame while it rests on
// the floor and against its neighbour: neither the cut of its outline, nor its shapes in the
// library, nor their ids may allocate. One outline of each kind: cut into several pieces,
// split by its point count, a single piece, a circle.
TEST(PhysicsAllocationTest, ABlockThatGrowsEveryFrameAllocatesNothing) {
    struct Case {
        const char* name;
        std::vector<engine::Vec2> points;  // empty: a circle
    };
    std::vector<engine::Vec2> twelve;
    for (int k = 0; k < 12; ++k) {
        const float t = 6.2831853f * static_cast<float>(k) / 12;
        twelve.push_back({0.5f * std::cos(t), 0.5f * std::sin(t)});
    }
    const std::vector<Case> cases = {
        {"concave L", {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0}, {0, 0}, {0, 0.5f}, {-0.5f, 0.5f}}},
        {"12 points", twelve},
        {"square", {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}},
        {"circle", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        engine::Physics2D world(h.GetRuntime(), engine::MakeBox2DDriver());
        engine::SceneObject* floor = engine::SceneObject::Create("floor");
        floor->AddComponent<engine::PolygonCollider2D>()->SetPoints(
            std::vector<engine::Vec2>{{-20, -1}, {20, -1}, {20, 0}, {-20, 0}});
        Counter* touches = floor->AddComponent<Counter>();
        const auto place = [&](const std::string& name, float x) {
            engine::SceneObject* o = engine::SceneObject::Create(name);
            o->GetTransform().SetPosition({x, 0.5f, 0});
            o->AddComponent<engine::Rigidbody2D>();
            if (c.points.empty()) {
                o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
            } else {
                o->AddComponent<engine::PolygonCollider2D>()->SetPoints(c.points);
            }
            return o;
        };
        engine::SceneObject* grower = place("grower", 0);
        // Upright, so that its box measures its scale alone.
        grower->GetComponent<engine::Rigidbody2D>()->SetConstraints(engine::FreezeRotation);
        place("neighbour", 1.0f);  // touching from the start
        float scale = 1;
        const auto grow = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                scale *= 1.003f;
                grower->GetTransform().SetLocalScale({scale, scale, 1});
                h.StepFrames(1);
            }
        };
        grow(60);
        auto* collider = grower->GetComponent<engine::Collider2D>();
        const float widthBefore = collider->Bounds().width;
        const float scaleBefore = scale;
        const std::uint64_t before = bench::AllocationCount();
        grow(200);
        EXPECT_EQ(bench::AllocationCount() - before, 0u);
        EXPECT_NEAR(collider->Bounds().width / widthBefore, scale / scaleBefore, 0.02f)
            << "the shapes followed the scale";
        EXPECT_GT(touches->collisions, 0);
        EXPECT_GT(grower->GetTransform().Position().y, 0.4f) << "it still rests on the floor";
    }
}

}  // namespace
