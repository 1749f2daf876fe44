/*
 * Checks what point, ray, circle and box queries find, then whether whole simulation runs repeat
 * exactly. The query tests share a layout of two overlapping boxes and a wall and run on both
 * drivers, so the answers must not depend on which one is in use. The determinism tests drop
 * seeded blocks in a new world per run and compare the resulting positions and angles.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/ui/collider_picker.h"
#include "physics_fixture.h"

namespace engine {
namespace {

class QueryTest : public ::testing::TestWithParam<Driver> {
protected:
    QueryTest() {
        w.world.SetGravity({0, 0});
        // Along y = 0, a covers x from -1 to 1, b from 0.5 to 2.5 and the wall from 5.5 to 6.5.
        // The expected hits below follow from these edges.
        a = w.MakeBox("a", {0, 0}, 2, 2);
        b = w.MakeBox("b", {1.5f, 0}, 2, 2);
        b->Owner().SetLayer(5);
        // Kinematic, so that the overlapping pair is not pushed apart.
        a->AttachedRigidbody()->SetKinematic(true);
        b->AttachedRigidbody()->SetKinematic(true);
        wall = w.MakeBox("wall", {6, 0}, 1, 10, false);
        w.Steps(1);
    }
    PhysicsWorld w{GetParam()};
    PolygonCollider2D *a, *b, *wall;
};

INSTANTIATE_TEST_SUITE_P(Drivers, QueryTest, ::testing::Values(Driver::Box2D, Driver::Null),
                         [](const auto& info) { return DriverName(info.param); });

TEST_P(QueryTest, PicksHonourTheMaskAndUnsimulatedBodies) {
    const ColliderPicker* picker = ColliderPicker::Installed();
    // Creating the world has installed it as the picker, with no further call by the test.
    ASSERT_EQ(picker, &w.world);
    using Objects = std::vector<SceneObject*>;
    SceneObject* oa = &a->Owner();
    SceneObject* ob = &b->Owner();
    // x = 0.75 lies in the strip from 0.5 to 1 that both boxes cover. The lists are ordered, so a
    // must also come before b.
    EXPECT_EQ(picker->Pick({0.75f, 0}, ~0u), (Objects{oa, ob}));
    EXPECT_EQ(picker->Pick({0.75f, 0}, ~(1u << 5)), (Objects{oa}));
    EXPECT_EQ(picker->Pick({0.75f, 0}, 1u << 5), (Objects{ob}));
    EXPECT_EQ(picker->Pick({4, 4}, ~0u), Objects{});
    // No step follows, so switching a body or a collider off must show in the very next query.
    a->AttachedRigidbody()->SetSimulated(false);
    EXPECT_EQ(picker->Pick({0.75f, 0}, ~0u), (Objects{ob}));
    a->AttachedRigidbody()->SetSimulated(true);
    a->SetEnabled(false);
    EXPECT_EQ(picker->Pick({0.75f, 0}, ~0u), (Objects{ob}));
}

TEST_P(QueryTest, RaysCirclesAndBoxesFindTheShapesWhereTheyStand) {
    RaycastHit2D hit = w.world.Raycast({-5, 0}, {1, 0}, 20);
    EXPECT_EQ(hit.collider, a);
    // From x = -5 to a's left edge at -1 is 4 units. That is also why a reach of 3 finds nothing
    // below.
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    hit = w.world.Raycast({-5, 0}, {1, 0}, 20, ~1u);  // past layer 0
    EXPECT_EQ(hit.collider, b);
    EXPECT_NEAR(hit.point.x, 0.5f, 1e-4f);
    EXPECT_EQ(w.world.Raycast({-5, 0}, {1, 0}, 3).collider, nullptr);
    // A zero direction gives no hit, not an error.
    EXPECT_EQ(w.world.Raycast({-5, 0}, {0, 0}, 20).collider, nullptr);

    using Colliders = std::vector<Collider2D*>;
    // The centre is 1.5 away from both b's right edge (2.5) and the wall's left edge (5.5), so
    // radius 1.6 touches both and 1.4 neither.
    EXPECT_EQ(w.world.OverlapCircleAll({4, 0}, 1.6f), (Colliders{b, wall}));
    EXPECT_EQ(w.world.OverlapCircleAll({4, 0}, 1.4f), Colliders{});
    EXPECT_EQ(w.world.OverlapBoxAll({4, 0}, {3.2f, 1}, 0), (Colliders{b, wall}));
    // Unturned, the box spans x from 2.4 to 5.6. Turned by 90 degrees it is only 1 wide, from 3.5
    // to 4.5, and fits in the gap.
    EXPECT_EQ(w.world.OverlapBoxAll({4, 0}, {3.2f, 1}, 90), Colliders{});
    EXPECT_EQ(w.world.OverlapBoxAll({4, 0}, {3.2f, 1}, 0, 1u << 5), (Colliders{b}));
}

TEST_P(QueryTest, AMovedObjectIsFoundAtItsNewPlace) {
    a->Owner().GetTransform().SetPosition({-10, 10, 0});
    w.Steps(1);
    EXPECT_EQ(w.world.OverlapPoint({-10, 10}), a);
    // This point was inside a alone, since b starts at 0.5, so a hit would mean that the old place
    // was kept.
    EXPECT_EQ(w.world.OverlapPoint({-0.5f, 0}), nullptr);
}

// 150 blocks dropped at seeded places onto a frozen centre: equal inputs, equal runs.
std::vector<Vec3> DropBlocks(Driver driver, std::uint64_t seed, bool moveThemFirst = false) {
    PhysicsWorld w{driver};
    w.world.SetGravity({0, -9.81f});
    auto* centre = w.MakeBox("centre", {0, 0}, 2, 2);
    centre->AttachedRigidbody()->SetConstraints(FreezeAll);
    Random random(seed);
    std::vector<PolygonCollider2D*> blocks;
    for (int i = 0; i < 150; ++i) {
        // Braces evaluate x before y, and the angle is drawn after both. The null driver test
        // replays this order, so another draw in the loop must be added there too.
        Vec2 at{random.Range(-6.0f, 6.0f), random.Range(2.0f, 40.0f)};
        auto* block = w.MakeBox("block", at, 0.6f, 0.6f);
        std::vector<Vec2> octagon;
        for (int k = 0; k < 8; ++k) {
            float t = 6.2831853f * k / 8;
            octagon.push_back({0.3f * std::cos(t), 0.3f * std::sin(t)});
        }
        block->SetPoints(octagon);
        block->Owner().GetTransform().SetEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
        blocks.push_back(block);
    }
    if (moveThemFirst) {
        for (auto* block : blocks) {
            block->AttachedRigidbody()->SetVelocity({1, 1});
        }
    }
    w.Steps(600);
    std::vector<Vec3> out;
    for (auto* block : blocks) {
        const Transform& t = block->Owner().GetTransform();
        // Two entries for a block: position first, then angles.
        out.push_back(t.Position());
        out.push_back(t.EulerAngles());
    }
    return out;
}

TEST(DeterminismTest, EqualDropsGiveEqualRunsBitForBit) {
    std::vector<Vec3> first = DropBlocks(Driver::Box2D, 7);
    std::vector<Vec3> second = DropBlocks(Driver::Box2D, 7);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i], second[i]) << i;
    }
    // A different seed must give a different result, or equal runs would prove nothing.
    EXPECT_NE(first, DropBlocks(Driver::Box2D, 8));
}

TEST(DeterminismTest, TheNullDriverLeavesEveryBodyWhereItWasPut) {
    std::vector<Vec3> moved = DropBlocks(Driver::Null, 7, true);
    Random random(7);
    for (std::size_t i = 0; i < moved.size(); i += 2) {
        Vec2 at{random.Range(-6.0f, 6.0f), random.Range(2.0f, 40.0f)};
        // Drawn after x and y, as in DropBlocks, so the same seed yields the same block again.
        float angle = random.Range(0.0f, 360.0f);
        ASSERT_EQ(moved[i].x, at.x);
        ASSERT_EQ(moved[i].y, at.y);
        // The angle may read back as negative, so it is brought into 0 to 360: -90 becomes 270. It
        // is compared with a tolerance, while the positions must match exactly.
        ASSERT_NEAR(std::fmod(moved[i + 1].z + 360.0f, 360.0f), angle, 1e-3f);
    }
}

}  // namespace
}  // namespace engine
