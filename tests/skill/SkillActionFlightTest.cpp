/*
 * Tests actions whose work hangs on passing time or on data stored at the animation node. Quessa01
 * is stepped frame by frame while it gathers blocks at the origin and throws the merged one out
 * again. Tarvo01 and Wenra02 read a component that the tests add to animationNode before Use().
 * The phases are mostly called one at a time instead of through Run(), because the flights and
 * animation events belong between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Scenes/Game/Skill/SkillActionQuessa01.h"
#include "Scenes/Game/Skill/SkillActionTarvo01.h"
#include "Scenes/Game/Skill/SkillActionWenra02.h"
#include "Scenes/Game/Skill/SkillTarvo01AnimationParam.h"
#include "Scenes/Game/Skill/SkillWenra02AnimationParam.h"
#include "tests/skill/SkillActionFixture.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

using Blocks::BlockObject;
using EFlags = Blocks::EFlags;

class SkillActionFlightTest : public SkillActionFixture {
protected:
    // The node belongs to this fixture. Google Test builds a new fixture for each test, so a
    // component added in one test is not there in the next.
    SkillActionFlightTest() { animationNode = engine::SceneObject::Create("skill_animation"); }
    ~SkillActionFlightTest() override { engine::SceneObject::Destroy(animationNode); }

    void Fly(float seconds) {
        // Fly(0.5f) is about 30 frames. Since t is a sum of rounded floats, the last frame can run
        // a little past `seconds`, and the positions are therefore compared with a tolerance.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            steps->UpdateAction(1.0f / 60.0f);
        }
    }
    void Donuts(int count) {
        // Just the number of donuts matters here, the infos keep their default values. It has to
        // come before Prepare(), where an action is drawn for each donut.
        std::vector<SkillWenra02AnimationParam::DonutEffectInfo> donuts(
            static_cast<std::size_t>(count));
        animationNode->AddComponent<SkillWenra02AnimationParam>()->SetDonuts({}, donuts);
    }
};

TEST_F(SkillActionFlightTest, Quessa01LaunchAngles) {
    struct Row {
        engine::Vec2 at;
        float degrees;
    };
    // The straight line from (-1, -20) to the origin rises at atan(20) = 87.14 degrees, already
    // steeper than 80, so one degree more is expected: 88.14. From (-1, -5) the line rises at
    // 78.69 degrees, and 80 still holds. Blocks on the right mirror this with 180 - 80 = 100.
    const float steep = static_cast<float>(std::atan2(20.0, 1.0) * 180.0 / 3.14159265358979) + 1;
    for (const Row& row : std::vector<Row>{{{-3, 0}, 80},
                                           {{3, 0}, 100},
                                           {{-1, -5}, 80},
                                           {{-1, -20}, steep},
                                           {{2, -2}, 100},
                                           {{2, 2}, 100}}) {
        EXPECT_NEAR(SkillActionQuessa01::LaunchAngle(row.at), row.degrees, 1e-3f)
            << row.at.x << "," << row.at.y;
    }
}

TEST_F(SkillActionFlightTest, Quessa01FlightsArcIntoTheOriginOrGoStraightFromAbove) {
    Lay({"0", "", "1"});
    BlockObject* side = At(0, 0);
    BlockObject* below = At(0, 2);
    side->InitPos({-3.0f, 0.0f});
    struct Row {
        BlockObject* block;
        engine::Vec2 half;  // where it is half-way
    };
    // After s units sideways out of 3 the arc's height is s * tan(80) * (1 - s / 3). Half-way, s =
    // 1.5 gives 0.75 * tan(80), about 4.25, the same as the difference written here. The other
    // block has no sideways distance to cover and is expected to stay on x = 0.
    for (const Row& row : std::vector<Row>{{side,
                                            {-1.5f, 1.5f * std::tan(80.0f * 0.017453292f) -
                                                        0.75f * std::tan(80.0f * 0.017453292f)}},
                                           {below, {0.0f, -1.0f}}}) {
        SkillActionQuessa01::MoveParabola flight;
        flight.Init(row.block, {}, SkillActionQuessa01::LaunchAngle(row.block->Pos()), 0.5f);
        flight.UpdateMove(0.25f);
        EXPECT_NEAR(row.block->Pos().x, row.half.x, 1e-3f);
        EXPECT_NEAR(row.block->Pos().y, row.half.y, 1e-3f);
        // 0.25 + 0.25 is exactly 0.5 in float, so the flight ends on this call without a rounding
        // gap.
        flight.UpdateMove(0.25f);
        EXPECT_TRUE(flight.IsEndTime());
        EXPECT_NEAR(row.block->Pos().x, 0.0f, 1e-4f);
        EXPECT_NEAR(row.block->Pos().y, 0.0f, 1e-4f);
    }
}

TEST_F(SkillActionFlightTest, Quessa01SwallowsTheOthersIntoTheFirstAndThrowsItOut) {
    Lay({"0120"});
    // A copy, not a reference, because the loops below still need all four blocks in their first
    // order whatever happens to the board's list.
    const std::vector<BlockObject*> blocks = board->GetBlockList().List();
    Start();
    Use(SkillAction::Quessa01, "{}");
    steps->Prepare();
    // Picks follow board order, which makes blocks[0] the first pick and so the base.
    for (BlockObject* block : blocks) {
        Pick(block);
    }
    BlockObject* base = blocks[0];
    const auto& quessa = static_cast<const SkillActionQuessa01&>(steps->Action());
    EXPECT_EQ(quessa.BaseBlock(), base);
    EXPECT_EQ(effects[0], 1) << "the effect shows once, at the first";
    EXPECT_EQ(Player().Count(), 3) << "the base block is not on the player's list";
    // First flight: each block, the base included, has to reach the origin before the merge.
    Fly(0.5f);
    for (const BlockObject* block : blocks) {
        EXPECT_NEAR(block->Pos().x, 0.0f, 1e-3f);
    }
    // The merge falls between the two flights. Four blocks of size 1 give the base 1 + 3 = 4, and
    // the second flight then carries it out.
    steps->BeforeEndAction();
    EXPECT_EQ(base->Size(), 4);
    Fly(0.5f);
    EXPECT_NEAR(base->Pos().x, 2.0f, 1e-3f);
    EXPECT_NEAR(base->Pos().y, 0.0f, 1e-3f);
    steps->EndAction();
    EXPECT_FALSE(marked.contains(base));
    EXPECT_FALSE(base->TestFlag(EFlags::SkillImpact));
    EXPECT_EQ(Player().Count(), 0);
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        EXPECT_TRUE(blocks[i]->TestFlag(EFlags::Dead));
    }
    // Lets the board run on, so that a deletion still pending would show in the trace by now.
    Step(30);
    EXPECT_TRUE(Lists().empty()) << "the swallowed leave without a deletion";
    EXPECT_EQ(board->GetBlockList().Count(), 1);
}

TEST_F(SkillActionFlightTest, Quessa01AloneFliesInAndOutAtItsSize) {
    Lay({"01"});
    BlockObject* only = At(1, 0);
    Use(SkillAction::Quessa01, "{}");
    steps->Prepare();
    Pick(only);
    Fly(0.5f);
    // With nothing swallowed the merge adds nothing, so the size stays 1. The block that was not
    // picked has to survive as well.
    steps->BeforeEndAction();
    Fly(0.5f);
    steps->EndAction();
    EXPECT_EQ(only->Size(), 1);
    EXPECT_NEAR(only->Pos().x, 2.0f, 1e-3f);
    EXPECT_FALSE(At(0, 0)->TestFlag(EFlags::Dead));
}

TEST_F(SkillActionFlightTest, Tarvo01MakesItsBlockWhereTheAnimationSays) {
    struct Row {
        std::string json;
        int size;  // 0: no block
    };
    // `final` is a keyword just in certain places of a declaration, so it is a valid variable name
    // here.
    engine::SceneObject* final = engine::SceneObject::Create("final", animationNode);
    final->GetTransform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    animationNode->AddComponent<SkillTarvo01AnimationParam>()->SetTarvoFinalTrans(final);
    // The laid blocks are character 0, so character 2 proves that the new block took the skill's
    // own character.
    charaIndex = 2;
    for (const Row& row : std::vector<Row>{
             {R"({"scoreType":"SkillDelete05","createNewBlockSize":{"num":[{"num":4,"prob":1}]}})",
              4},
             {R"({"scoreType":"SkillDelete05"})", 0}}) {
        board->GetBlockList().Clear();
        trace.clear();
        Lay({"000"});
        Start();
        Use(SkillAction::Tarvo01, row.json);
        steps->Prepare();
        steps->AnimationEnd();
        // Event 1 has to leave the board alone; the block comes with event 0.
        steps->SkillAnimationEvent(1);
        EXPECT_EQ(board->GetBlockList().Count(), 3);
        steps->SkillAnimationEvent(0);
        ASSERT_EQ(board->GetBlockList().Count(), row.size > 0 ? 4 : 3) << row.json;
        if (row.size > 0) {
            const BlockObject* made = board->GetBlockList().List().back();
            EXPECT_EQ(made->CharaIndex(), 2);
            EXPECT_EQ(made->Size(), row.size);
            EXPECT_NEAR(made->Pos().x, 1.0f, 1e-4f);
            // The node is at y = 2.0 and the block is expected 0.8 above it, while x is taken as
            // it is.
            EXPECT_NEAR(made->Pos().y, 2.8f, 1e-4f);
        }
        steps->EndAction();
        Step(30);
        const std::vector<std::string> lists = Lists();
        ASSERT_EQ(lists.size(), 1u);
        // Three, not four: the laid blocks are deleted together and the block just made is not
        // among them.
        EXPECT_NE(lists[0].find("n=3"), std::string::npos) << lists[0];
    }
}

TEST_F(SkillActionFlightTest, Wenra02AppliesEachDonutsDrawnAction) {
    struct Row {
        std::string kinds;
        // Both vectors stay empty for Delete, where there is nothing left to compare.
        std::vector<int> charas;
        std::vector<int> sizes;
        std::size_t lists;
    };
    Donuts(2);
    charaIndex = 1;
    const std::vector<Row> rows = {
        {R"(["ChangeMyChara"])", {1, 1, 1, 1, 1, 1, 2}, {1, 1, 1, 1, 1, 1, 1}, 0},
        {R"(["SameSizeUp"])", {0, 0, 0, 0, 0, 0, 2}, {3, 3, 3, 3, 3, 3, 1}, 0},
        {R"(["Delete"])", {}, {}, 2},
    };
    // Naming a single kind makes the draw certain. The six picked blocks turn to character 1, grow
    // to 1 + 2 = 3, or go as one list per donut, while the block of character 2 stays as it was.
    for (const Row& row : rows) {
        board->GetBlockList().Clear();
        trace.clear();
        Lay({"000", "000", "2"});
        Start();
        Use(SkillAction::Wenra02,
            R"({"randomActionTypes":)" + row.kinds + R"(,"sizeUpParam":{"SizeUpNum":2}})");
        steps->Prepare();
        for (int column = 0; column < 3; ++column) {
            // The target is the donut's index, so the upper row goes to donut 0 and the second row
            // to donut 1.
            Pick(At(column, 0), 0);
            Pick(At(column, 1), 1);
        }
        // Two donuts have the indices 0 and 1, so neither 2 nor the invalid index finds one.
        Pick(At(0, 2), 2);
        Pick(At(0, 2), SkillSelectReceiver::InvalidAnimationTargetIndex);
        EXPECT_FALSE(marked.contains(At(0, 2))) << "no donut of that index: left alone";
        // Noted before the action ends, since the blocks may be gone by the time the trace is
        // read.
        const std::string first = Id(At(0, 0));
        const std::string second = Id(At(0, 1));
        steps->BeforeEndAction();
        steps->EndAction();
        if (!row.charas.empty()) {
            EXPECT_EQ(Charas(), row.charas) << row.kinds;
            EXPECT_EQ(Sizes(), row.sizes) << row.kinds;
        }
        EXPECT_TRUE(marked.empty());
        Step(30);
        const std::vector<std::string> lists = Lists();
        ASSERT_EQ(lists.size(), row.lists) << row.kinds;
        if (row.lists == 2) {
            EXPECT_NE(lists[0].find(first), std::string::npos) << "donut order: " << lists[0];
            EXPECT_NE(lists[1].find(second), std::string::npos) << lists[1];
        }
    }
}

TEST_F(SkillActionFlightTest, Wenra02DrawsEachDonutsActionAtPrepare) {
    Donuts(3);
    Lay({"0"});
    Use(SkillAction::Wenra02, R"({"randomActionTypes":["SameSizeUp","Delete"]})");
    steps->Prepare();
    const auto& wenra = static_cast<const SkillActionWenra02&>(steps->Action());
    ASSERT_EQ(wenra.Donuts().size(), 3u);
    for (const auto& donut : wenra.Donuts()) {
        // Has to hold before the value is read below. No block was picked, so the draw cannot
        // depend on a pick.
        ASSERT_TRUE(donut.randomAction);
        EXPECT_NE(*donut.randomAction, SkillActionParamRandom::ERandomActionType::ChangeMyChara);
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
