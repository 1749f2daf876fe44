/*
 * Checks how a collider's shape answers to new points, to its object's scale and to switching the
 * object off and on, as seen through point queries, bounds, mass and logged warnings. The
 * parameterised tests run on both drivers, so they rely on no simulated motion. The wall test
 * needs bodies that really fall and builds its own Box2D world. A change of transform is followed
 * by at least one step before the world is queried.
 */
#include "engine/physics/collider_2d.h"

#include <gtest/gtest.h>

#include "engine/physics/circle_collider_2d.h"
#include "physics_fixture.h"

namespace engine {
namespace {

class ColliderTest : public ::testing::TestWithParam<Driver> {
protected:
    PhysicsWorld w{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Drivers, ColliderTest, ::testing::Values(Driver::Box2D, Driver::Null),
                         [](const auto& info) { return DriverName(info.param); });

TEST_P(ColliderTest, PointSetsAtRunTimeKeepTheMassAndFollowTheScale) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        bool shape;
        Vec2 inside;  // at scale 1
        Vec2 grown;   // outside at scale 1, inside at scale 2
    };
    const std::vector<Case> cases = {
        {"triangle", {{-1, -1}, {1, -1}, {0, 1}}, true, {0, 0}, {0, 1.5f}},
        {"8-gon",
         {{1, 0},
          {0.7f, 0.7f},
          {0, 1},
          {-0.7f, 0.7f},
          {-1, 0},
          {-0.7f, -0.7f},
          {0, -1},
          {0.7f, -0.7f}},
         true,
         {0.5f, 0},
         {1.5f, 0}},
        {"concave L",
         {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
         true,
         {0.5f, 1.5f},
         {0.95f, 2.85f}},
        {"9 points",
         {{1, 0},
          {0.77f, 0.64f},
          {0.17f, 0.98f},
          {-0.5f, 0.87f},
          {-0.94f, 0.34f},
          {-0.94f, -0.34f},
          {-0.5f, -0.87f},
          {0.17f, -0.98f},
          {0.77f, -0.64f}},
         true,
         {0.8f, 0},
         {1.5f, 0}},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}, false, {}, {}},
        {"2 points", {{0, 0}, {1, 1}}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.harness.ClearLogs();
        // The cases share one world and stand at the origin, with gravity off so that the body
        // stays under the queried points.
        auto* box = w.MakeBox(c.name, {0, 0});
        Rigidbody2D* body = box->AttachedRigidbody();
        body->SetGravityScale(0);
        // Set before the points: replacing the shape, and later rebuilding it at another scale,
        // must keep 2.5 instead of deriving a mass from the new area.
        body->SetMass(2.5f);
        box->SetPoints(c.points);
        EXPECT_FLOAT_EQ(body->Mass(), 2.5f);
        EXPECT_EQ(w.harness.LogsOfType(LogType::Warning).size(), c.shape ? 0u : 1u);
        if (!c.shape) {
            EXPECT_EQ(box->Bounds().width, 0);
            // MakeBox already gave the object a unit box around the origin, so finding nothing
            // here shows that refused points also remove the earlier shape.
            EXPECT_EQ(w.world.OverlapPoint({0, 0}), nullptr);
            box->Owner().GetTransform().SetLocalScale({2, 2, 1});
            w.Steps(2);  // the rebuild at the new scale logs nothing more
            EXPECT_EQ(w.harness.LogsOfType(LogType::Warning).size(), 1u);
            SceneObject::Destroy(&box->Owner());
            w.Steps(1);
            continue;
        }
        EXPECT_EQ(w.world.OverlapPoint(c.inside), box);
        Vec2 far = c.grown;
        EXPECT_EQ(w.world.OverlapPoint(far), nullptr);
        float width = box->Bounds().width;
        box->Owner().GetTransform().SetLocalScale({2, 2, 1});
        w.Steps(1);
        // For the L, (0.95, 2.85) is above the top edge at y = 2, but at scale 2 it maps back to
        // (0.475, 1.425), inside the left arm.
        EXPECT_EQ(w.world.OverlapPoint(far), box);
        EXPECT_FLOAT_EQ(box->Bounds().width, width * 2);
        EXPECT_FLOAT_EQ(body->Mass(), 2.5f);
        // Removed, with a step to carry it out, because the next case is queried around the same
        // origin.
        SceneObject::Destroy(&box->Owner());
        w.Steps(1);
    }
}

TEST_P(ColliderTest, CircleRadiusFollowsTheLargerScale) {
    SceneObject* o = SceneObject::Create("ball");
    auto* circle = o->AddComponent<CircleCollider2D>();
    circle->SetRadius(1);
    o->GetTransform().SetLocalScale({0.5f, 3, 1});
    w.Steps(1);
    // The radius becomes 1 * max(0.5, 3) = 3 in both directions, so 2.9 up is inside and 3.1 to
    // the right is outside.
    EXPECT_EQ(w.world.OverlapPoint({0, 2.9f}), circle);
    EXPECT_EQ(w.world.OverlapPoint({3.1f, 0}), nullptr);
}

TEST(ColliderWallTest, DeactivatedWallsLetBodiesThrough) {
    PhysicsWorld w{Driver::Box2D};
    auto* wall = w.MakeBox("wall", {0, 0}, 10, 1, false);
    auto* kept = w.MakeBox("kept", {-3, 2});
    auto* through = w.MakeBox("through", {3, 2});
    w.Steps(60);
    EXPECT_GT(PhysicsWorld::At(through).y, 0.5f);
    wall->Owner().SetActive(false);
    w.Steps(60);
    EXPECT_LT(PhysicsWorld::At(through).y, -1.0f);
    EXPECT_LT(PhysicsWorld::At(kept).y, -1.0f);
    wall->Owner().SetActive(true);  // back, with the bodies below it now
    kept->Owner().GetTransform().SetPosition({-3, 2, 0});
    // The body has been falling for a second, and without this reset it would keep that speed from
    // its new place. It then rests at 0.5 (wall top) + 0.5 (half its height) = 1.
    kept->AttachedRigidbody()->SetVelocity({});
    w.Steps(60);
    EXPECT_NEAR(PhysicsWorld::At(kept).y, 1.0f, 0.05f);
}

}  // namespace
}  // namespace engine
