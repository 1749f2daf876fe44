#include "engine/effects/trail_renderer.h"

#include <gtest/gtest.h>

#include "effects_fixture.h"

namespace engine {
namespace {

class TrailTest : public ::testing::Test, public EffectsFixture {
protected:
    TrailTest() {
        trail = SceneObject::Create("donut")->AddComponent<TrailRenderer>();
        trail->SetTime(0.5f);
        trail->SetMinVertexDistance(0.5f);
        trail->SetWidths(1, 0);
        trail->SetColors({1, 1, 1, 1}, {1, 1, 1, 0});
    }
    void MoveTo(float x) { trail->Owner().GetTransform().SetPosition({x, 0, 0}); }
    TrailRenderer* trail;
};

TEST_F(TrailTest, KeepsPointsApartByTheMinimumDistanceAndDropsOldOnes) {
    std::vector<float> xs = {0, 0.2f, 0.6f, 1.2f, 1.3f};  // one per frame of 1/60 s
    for (float x : xs) {
        MoveTo(x);
        harness.StepFrames(1);
    }
    EXPECT_EQ(trail->Positions(), (std::vector<Vec3>{{1.2f, 0, 0}, {0.6f, 0, 0}, {0, 0, 0}}));
    harness.StepFrames(27);  // the first point is now 31 frames old, past half a second
    EXPECT_EQ(trail->Positions(), (std::vector<Vec3>{{1.2f, 0, 0}, {0.6f, 0, 0}}));
    trail->SetEmitting(false);
    MoveTo(5);
    harness.StepFrames(60);
    EXPECT_TRUE(trail->Positions().empty());
    trail->SetEmitting(true);
    harness.StepFrames(1);
    EXPECT_EQ(trail->Positions(), (std::vector<Vec3>{{5, 0, 0}}));
    trail->Clear();
    EXPECT_TRUE(trail->Positions().empty());
}

TEST_F(TrailTest, NarrowsAndFadesFromTheHeadToThePointsAge) {
    MoveTo(0);
    harness.StepFrames(1);
    MoveTo(2);
    harness.StepFrames(14);
    // Drawn in the next frame: the point at 0 is then 15 frames (a quarter second) old, halfway
    // through its life; the point at 2 lies under the head, so only one segment has a length.
    const DrawList& list = Frame();
    ASSERT_EQ(list.commands.size(), 1u);
    const auto& v = list.commands[0].vertices;
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(v[1].color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(v[1].position.x, Screen({0, 0.25f}).x, 1e-3f);  // width 0.5 at the old point
    EXPECT_NEAR(v[1].position.y, Screen({0, 0.25f}).y, 1e-3f);
    EXPECT_NEAR(v[0].color.a, 1 - 14.0f / 30, 1e-4f);
}

TEST_F(TrailTest, SwitchedBackOnItStartsAfresh) {
    MoveTo(0);
    harness.StepFrames(1);
    trail->SetEnabled(false);
    MoveTo(3);
    trail->SetEnabled(true);
    harness.StepFrames(1);
    EXPECT_EQ(trail->Positions(), (std::vector<Vec3>{{3, 0, 0}}));
}

}  // namespace
}  // namespace engine
