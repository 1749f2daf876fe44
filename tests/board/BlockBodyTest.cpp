/*
 * Checks the parts that give a block its body: BlockScale for size, touch radius and spacing,
 * BlockPhysics for the collider, mass and freezing, and BlockOrder for the drawing order. The
 * fixture builds a bare block from these components and a tuning whose numbers differ enough to
 * tell which one entered a result. The tests then call the components directly, without stepping
 * the physics world, so each expected value can be worked out by hand. The order test needs
 * neither a block nor the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Scenes/Game/Blocks/BlockOrder.h"
#include "Scenes/Game/Blocks/BlockPhysics.h"
#include "Scenes/Game/Blocks/BlockScale.h"
#include "engine/physics/null_physics_driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/testing/harness.h"
#include "tests/board/TinyTuning.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

// Scale increments 1, 0.1, 0.1; distance corrections 0, 0.1, 0.1; a scale wait of 0.2 s.
BoardTuning ScaledTuning() {
    using TinyTuning::Replace;
    // The tuning is changed as JSON text before it is parsed, so the values take the same way in
    // as the rest. Each replacement works on the result of the one before it.
    auto manager =
        Replace(TinyTuning::kManager, R"({"param":[1.0,0.1]})", R"({"param":[1,0.1,0.1]})");
    manager = Replace(manager, R"({"param":[0,0,0]})", R"({"param":[0,0.1,0.1]})");
    manager = Replace(manager, R"("touchRadiusNormal":0.45,"touchRadiusSelect":0.6)",
                      R"("touchRadiusNormal":0.5,"touchRadiusSelect":0.8)");
    // A centre distance of 0.7 stands apart from the ordinary 0.58, and a kind scale of 2 shows
    // whether the kind's factor was applied.
    auto types = Replace(TinyTuning::Types(), R"("adjacentDistanceCenter":0.62,)",
                         R"("adjacentDistanceCenter":0.7,"scale":2,)");
    return BoardTuning::Parse(manager, types, TinyTuning::kGenerator);
}

class BlockBody : public ::testing::Test {
protected:
    // The rigidbody and collider are added before BlockPhysics, which works on both. BlockPhysics
    // is left without Init, because each test chooses the freeze argument itself.
    engine::SceneObject* MakeBlock() {
        auto* o = engine::SceneObject::Create("block");
        o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<engine::PolygonCollider2D>()->SetPoints(
            std::vector<engine::Vec2>{{-0.5f, -0.25f}, {0.5f, -0.25f}, {0.5f, 0.25f}});
        o->AddComponent<BlockPhysics>();
        o->AddComponent<BlockScale>()->Init(tuning.managerParam.GetBlockBaseParam());
        return o;
    }

    // The order of these members matters: the world is built from the harness's runtime, and chara
    // refers into tuning, so each must come after what it uses.
    engine::testing::Harness harness;
    engine::Physics2D world{harness.GetRuntime(), engine::MakeNullPhysicsDriver()};
    BoardTuning tuning = ScaledTuning();
    const BlockTypeParam& chara = tuning.typeParams.GetParam(EBlockType::Chara);
};

TEST_F(BlockBody, SizeGivesScaleRadiusAndDistanceUpToTheLastEntry) {
    auto* scale = MakeBlock()->GetComponent<BlockScale>();
    scale->UpdateParam(chara);
    struct Row {
        int size;
        float localScale, adjacent;
    };
    // kind scale 2; adjacent = 0.58 × scale × correction.
    const std::vector<Row> rows = {{1, 2.2f, 0.58f * 2.2f * 1.1f},
                                   {2, 2.4f, 0.58f * 2.4f * 1.2f},
                                   {7, 2.4f, 0.58f * 2.4f * 1.2f}};
    for (const auto& r : rows) {
        scale->SetScale(r.size, false);
        EXPECT_FLOAT_EQ(scale->LocalScale(), r.localScale) << r.size;
        EXPECT_FLOAT_EQ(scale->Owner().GetTransform().LocalScale().y, r.localScale) << r.size;
        EXPECT_FLOAT_EQ(scale->AdjacentDistance(), r.adjacent) << r.size;
        EXPECT_FLOAT_EQ(scale->TouchRadius(), 0.5f * r.localScale) << r.size;
    }
}

TEST_F(BlockBody, ScaleWaitHoldsScaleAndRadiusButNotTheCorrection) {
    auto* scale = MakeBlock()->GetComponent<BlockScale>();
    scale->UpdateParam(chara);
    scale->SetScale(1, false);
    // True picks the selection radius of 0.8 in place of 0.5, and that choice has to last through
    // the size change below.
    scale->UpdateTouchRadius(true);
    EXPECT_FLOAT_EQ(scale->TouchRadius(), 0.8f * 2.2f);
    scale->SetScale(2, true);
    EXPECT_TRUE(scale->IsScaleWait());
    EXPECT_FLOAT_EQ(scale->LocalScale(), 2.2f);
    EXPECT_FLOAT_EQ(scale->TouchRadius(), 0.8f * 2.2f);
    // During the wait the distance mixes old and new: the scale is still 2.2 but the correction is
    // already size 2's 1.2.
    EXPECT_FLOAT_EQ(scale->AdjacentDistance(), 0.58f * 2.2f * 1.2f);
    // Two steps of 0.1 s use up the 0.2 s wait; the call that ends it returns true and applies the
    // scale.
    EXPECT_FALSE(scale->UpdateScale(0.1f));
    EXPECT_TRUE(scale->UpdateScale(0.1f));
    EXPECT_FALSE(scale->IsScaleWait());
    EXPECT_FLOAT_EQ(scale->LocalScale(), 2.4f);
    EXPECT_FLOAT_EQ(scale->TouchRadius(), 0.8f * 2.4f);
}

TEST_F(BlockBody, CenterDistanceLastsUntilTheNextSizeChange) {
    auto* scale = MakeBlock()->GetComponent<BlockScale>();
    scale->UpdateParam(chara);
    scale->SetScale(1, false);
    scale->UpdateAdjacentDistance(true);
    EXPECT_FLOAT_EQ(scale->AdjacentDistance(), 0.7f * 2.2f * 1.1f);
    // Even the same size again drops the centre distance, so a caller that still needs it must ask
    // for it after each SetScale.
    scale->SetScale(1, false);
    EXPECT_FLOAT_EQ(scale->AdjacentDistance(), 0.58f * 2.2f * 1.1f);
}

TEST_F(BlockBody, ColliderExtentsMassAndScaleSum) {
    auto* physics = MakeBlock()->GetComponent<BlockPhysics>();
    physics->Init(true);
    // Base points span x -0.5..0.5 and y -0.25..0.25; the scale is the node's 1 plus 1.
    EXPECT_FLOAT_EQ(physics->ColliderWidth(), 2.0f);
    EXPECT_FLOAT_EQ(physics->ColliderHeight(), 1.0f);
    // Hands over the kind's mass and collider points, replacing the triangle that MakeBlock set.
    physics->UpdateParam(2, chara);
    EXPECT_FLOAT_EQ(physics->Body()->Mass(), 1.75f);
    EXPECT_EQ(physics->Collider()->Points(), chara.ColliderPoints());
    physics->Init(true);  // the next life reads the kind's points
    physics->SetColliderScale(0.5f);
    EXPECT_FLOAT_EQ(physics->Collider()->Points()[0].x, chara.ColliderPoints()[0].x * 0.5f);
    // The points are multiplied by 0.5 alone, but the height uses the node's 1 plus 0.5, so the
    // kind's height of 1 becomes 1.5.
    EXPECT_FLOAT_EQ(physics->ColliderHeight(), 1.0f * 1.5f);
}

TEST_F(BlockBody, SleepKeepsVelocitiesAndFreezesAllButTheCenter) {
    for (const bool withFreeze : {true, false}) {
        auto* physics = MakeBlock()->GetComponent<BlockPhysics>();
        physics->Init(withFreeze);
        auto* body = physics->Body();
        body->SetVelocity({1.0f, -2.0f});
        physics->SetSleep(true);
        EXPECT_EQ(body->Constraints(), withFreeze ? engine::FreezeAll : engine::FreezeNone);
        // Changed by hand between the sleep and the pause, so that what each of them saved can be
        // told apart.
        body->SetVelocity({0.0f, 0.0f});
        physics->SetPause(true);
        // Sleep and pause hold the body independently: it is released only once both are off,
        // whichever ends first.
        physics->SetSleep(false);  // still paused
        EXPECT_EQ(body->Constraints(), withFreeze ? engine::FreezeAll : engine::FreezeNone);
        physics->SetPause(false);
        EXPECT_EQ(body->Constraints(), engine::FreezeNone);
        // The pause saved the zero velocity over the sleep's.
        EXPECT_EQ(body->Velocity(), (engine::Vec2{0.0f, 0.0f})) << withFreeze;
    }
}

TEST(BlockOrder, OrdersWithAndWithoutASkillBase) {
    constexpr int invalid = static_cast<int>(GameSortingOrder::InvalidOrder);
    struct Row {
        const BlockOrder& order;
        bool select;
        int base;
        int expected;
    };
    // Without a base, selected blocks get fixed orders, 201 and 202. With one, the order counts
    // from it: 300 + 9 = 309 for the other kind and 0 + 8 = 8 for a character. A base of 0 is
    // therefore a real base and not the same as none. An unselected character gives 2 in both
    // rows.
    const std::vector<Row> rows = {
        {BlockOrder::CharaOrder, false, invalid, 2},  {BlockOrder::CharaOrder, true, invalid, 201},
        {BlockOrder::OtherOrder, true, invalid, 202}, {BlockOrder::CharaOrder, false, 0, 2},
        {BlockOrder::CharaOrder, true, 0, 8},         {BlockOrder::OtherOrder, true, 300, 309},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.order.GetOrder(r.select, r.base), r.expected) << r.select << " " << r.base;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
