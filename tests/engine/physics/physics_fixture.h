/*
 * Shared ground for the physics tests: it pairs a test harness with a physics world on a chosen
 * driver and builds box objects in it. Tests set up objects, advance frames and then read
 * positions or query the world.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box2d_driver.h"
#include "engine/physics/null_physics_driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/testing/harness.h"

namespace engine {

enum class Driver { Box2D, Null };

inline std::unique_ptr<PhysicsDriver> MakeDriver(Driver driver) {
    return driver == Driver::Box2D ? MakeBox2DDriver() : MakeNullPhysicsDriver();
}

inline std::string DriverName(Driver driver) {
    return driver == Driver::Box2D ? "Box2D" : "Null";
}

// Corners run counterclockwise around the origin: Box(2, 1) spans (-1, -0.5) to (1, 0.5).
inline std::vector<Vec2> Box(float w, float h) {
    return {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
}

// A harness with a physics world on the given driver, and makers of boxes.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Driver driver) : world(harness.GetRuntime(), MakeDriver(driver)) {}

    // A dynamic box body (or static: no rigidbody) of w × h at `at`.
    PolygonCollider2D* MakeBox(std::string name, Vec2 at, float w = 1, float h = 1,
                               bool dynamic = true, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(std::move(name), parent);
        // A world position, so `at` holds even under a moved or turned parent.
        o->GetTransform().SetPosition({at.x, at.y, 0});
        if (dynamic) {
            o->AddComponent<Rigidbody2D>();
        }
        auto* c = o->AddComponent<PolygonCollider2D>();
        c->SetPoints(Box(w, h));
        return c;
    }

    static Vec2 At(const Component* c) {
        Vec3 p = c->Owner().GetTransform().Position();
        return {p.x, p.y};
    }

    void Steps(int frames) { harness.StepFrames(frames); }

    // Must stay declared before the world, which is constructed from the harness's runtime and
    // destroyed before it.
    testing::Harness harness;
    Physics2D world;
};

}  // namespace engine
