/*
 * Places small blocks around a field centred at (0, 1) and judges the force by how their distance
 * to that centre changes over a few steps. The fixture sets up the pull with magnitude 10, and the
 * tests then vary one setting at a time. Box2D drives the world, since the blocks have to move.
 */
#include "engine/physics/point_effector_2d.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace engine {
namespace {

// The play field: no world gravity and none on the blocks, so the field force is the only pull,
// whether a block enters from above or from below.
class FieldForceTest : public ::testing::Test {
protected:
    FieldForceTest() {
        w.world.SetGravity({0, 0});
        SceneObject* centre = SceneObject::Create("field");
        centre->GetTransform().SetPosition({0, 1, 0});
        field = centre->AddComponent<PointEffector2D>();
        field->SetForceMagnitude(10);
    }
    PolygonCollider2D* Block(const char* name, Vec2 at) {
        auto* block = w.MakeBox(name, at, 0.5f, 0.5f);
        block->AttachedRigidbody()->SetGravityScale(0);
        return block;
    }
    PhysicsWorld w{Driver::Box2D};
    PointEffector2D* field;
};

TEST_F(FieldForceTest, APositiveMagnitudePullsTowardsTheCentreFromEverySide) {
    struct Case {
        const char* name;
        Vec2 at;
    };
    const Case cases[] = {
        {"above", {0, 5}}, {"below", {0, -3}}, {"left", {-4, 1}}, {"right", {3, 1}}};
    for (const Case& c : cases) {
        Block(c.name, c.at);
    }
    w.Steps(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vec2 now = PhysicsWorld::At(w.harness.Find(c.name)->GetComponent<Rigidbody2D>());
        // Both positions are taken relative to the centre, so their lengths are distances to it.
        Vec2 before = c.at - Vec2{0, 1}, after = now - Vec2{0, 1};
        EXPECT_LT(after.Length(), before.Length() - 0.05f);
        // The cross product of the two offsets is zero when they lie on one line, so a sideways
        // drift would show here.
        EXPECT_NEAR(after.x * before.y - after.y * before.x, 0, 1e-3f);  // straight in
    }
}

TEST_F(FieldForceTest, MaskRadiusSwitchAndSignDecideWhoIsPulled) {
    struct Case {
        // Lambdas without captures convert to this plain pointer, so a case gets the effector and
        // the block as arguments.
        const char* name;
        void (*set)(PointEffector2D&, SceneObject& block);
        float distanceChange;  // sign: < 0 nearer, 0 untouched, > 0 farther
    };
    const Case cases[] = {
        {"pulled", [](PointEffector2D&, SceneObject&) {}, -1},
        {"other layer",
         [](PointEffector2D& e, SceneObject& b) {
             b.SetLayer(4);
             e.SetColliderMask(~(1u << 4));
         },
         0},
        {"outside the radius", [](PointEffector2D& e, SceneObject&) { e.SetRadius(3); }, 0},
        {"switched off", [](PointEffector2D& e, SceneObject&) { e.SetEnabled(false); }, 0},
        {"negative magnitude", [](PointEffector2D& e, SceneObject&) { e.SetForceMagnitude(-10); },
         1},
        {"asleep", [](PointEffector2D&, SceneObject& b) { b.GetComponent<Rigidbody2D>()->Sleep(); },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The field is shared by the cases, so whatever the previous one changed is put back
        // first. The huge radius stands for no limit.
        field->SetEnabled(true);
        field->SetForceMagnitude(10);
        field->SetRadius(1e9f);
        field->SetColliderMask(~0u);
        auto* block = Block(c.name, {0, 5});
        c.set(*field, block->Owner());
        w.Steps(10);
        // The block starts at (0, 5), 4 units from the centre. Radius 3 therefore leaves it out,
        // and subtracting 4 gives a negative change for a pull.
        float change = (PhysicsWorld::At(block) - Vec2{0, 1}).Length() - 4;
        if (c.distanceChange == 0) {
            EXPECT_FLOAT_EQ(change, 0);
        } else {
            // Multiplying by the expected sign lets one check serve both directions: moving 0.1
            // nearer gives -0.1 * -1 = 0.1.
            EXPECT_GT(change * c.distanceChange, 0.05f);
        }
        // Out of the way before the next block appears at the same spot, where the two would push
        // each other.
        block->Owner().SetActive(false);
    }
}

TEST_F(FieldForceTest, DragSlowsABodyWithinTheField) {
    // With no pull, drag is the only thing acting on the moving block.
    field->SetForceMagnitude(0);
    field->SetDrag(5);
    auto* block = Block("block", {0, 1});
    block->AttachedRigidbody()->SetVelocity({4, 0});
    w.Steps(30);
    EXPECT_LT(block->AttachedRigidbody()->Velocity().x, 0.5f);
    // Drag may only slow the block. A value at or below zero would mean that it stopped or
    // reversed it.
    EXPECT_GT(block->AttachedRigidbody()->Velocity().x, 0);
}

}  // namespace
}  // namespace engine
