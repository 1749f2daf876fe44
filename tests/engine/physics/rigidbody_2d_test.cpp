/*
 * Covers how a body's switches, velocities, forces and sleep act on its object, and how moves made
 * by code reach the body. Tests of falling use Box2D with a floor whose top is at y = 0. The
 * parameterised ones run on both drivers and expect motion only from Box2D, because the null
 * driver leaves bodies where they are. Most of these turn gravity off, so that a changed position
 * can only come from what is being tested. The last test checks how frame time is turned into
 * fixed steps.
 */
#include "engine/physics/rigidbody_2d.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace engine {
namespace {

class BodyTest : public ::testing::TestWithParam<Driver> {
protected:
    PhysicsWorld w{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Drivers, BodyTest, ::testing::Values(Driver::Box2D, Driver::Null),
                         [](const auto& info) { return DriverName(info.param); });

// A floor at y = 0 (top edge) and a body resting one unit above it.
class FallTest : public ::testing::Test {
protected:
    FallTest() { w.MakeBox("floor", {0, -0.5f}, 20, 1, false); }
    PhysicsWorld w{Driver::Box2D};
};

TEST_F(FallTest, SwitchesDecideWhetherABodyMoves) {
    struct Case {
        const char* name;
        void (*set)(Rigidbody2D&);
        bool falls;
    };
    const Case cases[] = {
        {"dynamic", [](Rigidbody2D&) {}, true},
        {"unsimulated", [](Rigidbody2D& b) { b.SetSimulated(false); }, false},
        {"asleep", [](Rigidbody2D& b) { b.Sleep(); }, false},
        {"kinematic", [](Rigidbody2D& b) { b.SetKinematic(true); }, false},
        {"frozen", [](Rigidbody2D& b) { b.SetConstraints(FreezeAll); }, false},
        {"frozen in X only", [](Rigidbody2D& b) { b.SetConstraints(FreezePositionX); }, true},
        {"no gravity", [](Rigidbody2D& b) { b.SetGravityScale(0); }, false},
    };
    // Seven unit boxes 2.5 apart take x from -8 to 7, which keeps them clear of each other and
    // above the 20-wide floor.
    float x = -8;
    for (const Case& c : cases) {
        auto* box = w.MakeBox(c.name, {x, 3});
        // Applied before the first step, so a switched-off box has had no chance to move and must
        // still be at exactly 3.
        c.set(*box->AttachedRigidbody());
        x += 2.5f;
    }
    w.Steps(60);
    x = -8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vec2 at = PhysicsWorld::At(w.harness.Find(c.name)->GetComponent<Rigidbody2D>());
        // No case may drift sideways, including the one that is free to fall with X frozen.
        EXPECT_FLOAT_EQ(at.x, x);
        if (c.falls) {
            EXPECT_LT(at.y, 1.0f);  // resting on the floor
        } else {
            EXPECT_FLOAT_EQ(at.y, 3.0f);
        }
        x += 2.5f;
    }
}

TEST_F(FallTest, AFrozenBodyIsNotPushedByOneFallingOntoIt) {
    auto* frozen = w.MakeBox("frozen", {0, 2});
    frozen->AttachedRigidbody()->SetConstraints(FreezeAll);
    auto* falling = w.MakeBox("falling", {0, 4});
    // A heavy load, so that a frozen body which gave way even a little would be noticed. The
    // frozen box's top is at 2.5, which puts the resting one at 3.
    falling->AttachedRigidbody()->SetMass(50);
    w.Steps(120);
    EXPECT_FLOAT_EQ(PhysicsWorld::At(frozen).y, 2.0f);
    EXPECT_NEAR(PhysicsWorld::At(falling).y, 3.0f, 0.05f);  // resting on it
}

TEST_F(FallTest, SleepAndWakeKeepThePlaceAndGiveBackNothingButGravity) {
    auto* box = w.MakeBox("box", {0, 5});
    // Lets the box pick up speed first, so that it is put to sleep in the middle of a fall.
    w.Steps(10);
    Rigidbody2D* body = box->AttachedRigidbody();
    Vec2 before = PhysicsWorld::At(box);
    body->Sleep();
    w.Steps(30);
    // Compared exactly: a sleeping body must not creep, even after 30 steps.
    EXPECT_EQ(PhysicsWorld::At(box), before);
    EXPECT_FALSE(body->IsAwake());
    body->WakeUp();
    w.Steps(1);
    EXPECT_LT(PhysicsWorld::At(box).y, before.y);
}

TEST_F(FallTest, AnUnsimulatedBodyTouchesNothing) {
    auto* below = w.MakeBox("below", {0, 2});
    below->AttachedRigidbody()->SetSimulated(false);
    auto* above = w.MakeBox("above", {0, 4});
    w.Steps(90);
    // Had the lower box been solid, the upper one would have come to rest at 3 instead of 0.5.
    EXPECT_FLOAT_EQ(PhysicsWorld::At(below).y, 2.0f);
    EXPECT_NEAR(PhysicsWorld::At(above).y, 0.5f, 0.05f);  // fell through onto the floor
}

TEST_P(BodyTest, SettingsAndVelocitiesReadBack) {
    auto* box = w.MakeBox("box", {1, 2});
    Rigidbody2D* b = box->AttachedRigidbody();
    b->SetGravityScale(0);
    b->SetMass(3);
    b->SetVelocity({1.5f, -2});
    b->SetAngularVelocity(90);
    EXPECT_FLOAT_EQ(b->Mass(), 3);
    EXPECT_FLOAT_EQ(b->Velocity().x, 1.5f);
    EXPECT_FLOAT_EQ(b->Velocity().y, -2);
    EXPECT_NEAR(b->AngularVelocity(), 90, 1e-3f);
    // Velocities are cleared first, so that what is read after the step comes from the impulses
    // alone: 6 / 3 = 2 upwards.
    b->SetVelocity({});
    b->SetAngularVelocity(0);
    b->AddForce({0, 6}, ForceMode2D::Impulse);
    b->AddTorque(1, ForceMode2D::Impulse);
    w.Steps(1);
    if (GetParam() == Driver::Box2D) {
        EXPECT_NEAR(b->Velocity().y, 2.0f, 1e-4f);  // impulse / mass
        EXPECT_GT(b->AngularVelocity(), 0);
    } else {
        // The null driver is asked only to keep the box in place, and its velocity after an
        // impulse is left open.
        EXPECT_EQ(PhysicsWorld::At(box), (Vec2{1, 2}));
    }
}

// The world turns bodies about z only: a tilt about another axis stays, and a plain turn reads
// back as the body's angle.
TEST_P(BodyTest, TurningKeepsATiltAboutOtherAxes) {
    w.world.SetGravity({0, 0});
    auto* tilted = w.MakeBox("tilted", {-3, 0});
    auto* flat = w.MakeBox("flat", {3, 0});
    tilted->Owner().GetTransform().SetEulerAngles({30, 0, 0});
    for (auto* box : {tilted, flat}) {
        box->AttachedRigidbody()->SetAngularVelocity(90);
    }
    w.Steps(30);
    Quat turned = flat->Owner().GetTransform().Rotation();
    // Exactly zero: a body turned about z alone must not pick up any x or y part.
    EXPECT_EQ(turned.x, 0);
    EXPECT_EQ(turned.y, 0);
    const float z = flat->Owner().GetTransform().EulerAngles().z;
    Quat tilt = tilted->Owner().GetTransform().Rotation();
    // Built from the flat box's measured angle, not from a fixed 45, so the comparison holds on
    // both drivers.
    Quat want = Quat::FromEuler({30, 0, z});
    EXPECT_NEAR(tilt.x, want.x, 1e-4f);
    EXPECT_NEAR(tilt.y, want.y, 1e-4f);
    EXPECT_NEAR(tilt.z, want.z, 1e-4f);
    EXPECT_NEAR(tilt.w, want.w, 1e-4f);
    if (GetParam() == Driver::Box2D) {
        // 90 degrees per second for 30 steps of 1/60 second is 45 degrees.
        EXPECT_NEAR(z, 45, 0.5f);
    }
}

TEST_P(BodyTest, CodeMovingTheObjectTeleportsTheBodyUnderAMovedParent) {
    w.world.SetGravity({0, 0});
    SceneObject* parent = SceneObject::Create("board");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    auto* box = w.MakeBox("box", {10, 0}, 1, 1, true, parent);
    // The parent stands at (10, 0) turned by 90 degrees, so local +x points up in the world and
    // (2, 0) becomes (10, 0 + 2).
    box->Owner().GetTransform().SetLocalPosition({2, 0, 0});  // world (10, 2)
    w.Steps(1);
    EXPECT_EQ(w.world.OverlapPoint({10, 2}), box);
    box->AttachedRigidbody()->SetVelocity({1, 0});
    w.Steps(60);
    // One world unit to the right is one local unit down under the turned parent.
    Vec3 local = box->Owner().GetTransform().LocalPosition();
    if (GetParam() == Driver::Box2D) {
        EXPECT_NEAR(local.x, 2, 1e-3f);
        EXPECT_NEAR(local.y, -1, 2e-2f);
    } else {
        EXPECT_NEAR(local.x, 2, 1e-5f);
        EXPECT_NEAR(local.y, 0, 1e-5f);
    }
    // Moving the parent carries the body along.
    Vec3 world = box->Owner().GetTransform().Position();
    parent->GetTransform().SetPosition({10, 5, 0});
    // Without this, the body would travel on during the step and blur where the parent's move put
    // it.
    box->AttachedRigidbody()->SetVelocity({});
    w.Steps(1);
    EXPECT_EQ(w.world.OverlapPoint({world.x, world.y + 5}), box);
    // The old place must be empty, which shows that the shape moved along with the transform.
    EXPECT_EQ(w.world.OverlapPoint({world.x, world.y}), nullptr);
}

TEST_P(BodyTest, SleepingAndUnsimulatedBodiesMovedByCodeStayWhereTheyWerePut) {
    w.world.SetGravity({0, 0});
    struct Case {
        const char* name;
        void (*set)(Rigidbody2D&);
        void (*unset)(Rigidbody2D&);
    };
    const Case cases[] = {
        {"asleep", [](Rigidbody2D& b) { b.Sleep(); }, [](Rigidbody2D& b) { b.WakeUp(); }},
        {"unsimulated", [](Rigidbody2D& b) { b.SetSimulated(false); },
         [](Rigidbody2D& b) { b.SetSimulated(true); }},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = w.MakeBox(c.name, {x, 0});
        c.set(*box->AttachedRigidbody());
        w.Steps(1);
        // Moved while the body is asleep or unsimulated. On waking, the body must take this place
        // over and not pull the object back to y = 0.
        box->Owner().GetTransform().SetPosition({x, 4, 0});
        w.Steps(1);
        c.unset(*box->AttachedRigidbody());
        // A second step would reveal a late correction towards the old place.
        w.Steps(2);
        EXPECT_EQ(PhysicsWorld::At(box), (Vec2{x, 4}));
        EXPECT_EQ(w.world.OverlapPoint({x, 4}), box);
        x += 3;
    }
}

TEST_P(BodyTest, MovePositionReachesTheTargetInOneStep) {
    w.world.SetGravity({0, 0});
    auto* box = w.MakeBox("box", {0, 0});
    box->AttachedRigidbody()->SetKinematic(true);
    box->AttachedRigidbody()->MovePosition({0.5f, 0.25f});
    w.Steps(1);
    // A requested move is carried out by stepping, so under the null driver the box stays at the
    // origin.
    Vec2 expected = GetParam() == Driver::Box2D ? Vec2{0.5f, 0.25f} : Vec2{0, 0};
    EXPECT_NEAR(PhysicsWorld::At(box).x, expected.x, 1e-5f);
    EXPECT_NEAR(PhysicsWorld::At(box).y, expected.y, 1e-5f);
    // If the move were made by giving the body a velocity that then remained, these extra steps
    // would carry it past the target.
    w.Steps(5);
    EXPECT_NEAR(PhysicsWorld::At(box).x, expected.x, 1e-5f);  // no speed left over
}

TEST(PhysicsStepTest, FixedStepsFromTheAccumulatorAtMostTheCapPerFrame) {
    PhysicsWorld w{Driver::Box2D};
    w.world.SetGravity({0, 0});
    auto* box = w.MakeBox("box", {0, 0});
    box->AttachedRigidbody()->SetVelocity({60, 0});  // one unit per fixed step
    struct Case {
        double frame;
        float moved;
    };
    // With 60 steps to the second, the first 1/120 is too short for a step and the second
    // completes one; 1/30 holds two. A full second would be 60 steps but is cut to 3. The last
    // frame moves one unit, not three, so the time beyond the cap is dropped and not carried over.
    const Case cases[] = {{1.0 / 120, 0}, {1.0 / 120, 1}, {1.0 / 30, 2}, {1.0, 3}, {1.0 / 60, 1}};
    float x = 0;
    for (const Case& c : cases) {
        w.harness.StepFrames(1, c.frame);
        // Expected positions add up from frame to frame: 0, 1, 3, 6, 7.
        x += c.moved;
        EXPECT_NEAR(PhysicsWorld::At(box).x, x, 1e-3f) << "frame " << c.frame;
    }
}

}  // namespace
}  // namespace engine
