/*
 * Checks that the bomb skill puts bombs on the board, in place of picked blocks or at animation
 * points. The fixture sets up the board with a generator that knows the bombs of one skill, then a
 * test calls Use with the action's JSON. One test lets Run carry the skill through; the other
 * calls the steps by hand to look at the marks in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockObjectBomb.h"
#include "Scenes/Game/GameBoardPlay.h"
#include "Scenes/Game/Skill/SkillInfo.h"
#include "tests/skill/SkillActionFixture.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

using Blocks::BlockObject;
using Blocks::EBlockType;

// The board of a play with one bomb skill, bomb01, whose bombs the play takes from its skills.
class SkillActionBombTest : public SkillActionFixture {
protected:
    // The bomb id travels from the action's JSON into the skill's parameter, from there through
    // SkillBombs into the play, and so to the generator the board is initialised with. The skill
    // must therefore be set before SkillBombs reads the info.
    SkillActionBombTest() {
        SkillInfo info;
        info.Init(1, nullptr);
        SkillInfo::Param skill;
        skill.charaIndex = 0;
        skill.skillParam.Init(
            100, SkillSelect::BlockAll,
            SkillParamUtility::convertFromSelectParam(SkillSelect::BlockAll, EveryChara),
            SkillAction::Bomb,
            SkillParamUtility::convertFromActionParam(SkillAction::Bomb,
                                                      R"({"bombParam":{"bombId":"bomb01"}})"));
        info.SetParam(0, std::move(skill));
        Blocks::BlockGeneratorPlay play = Play();
        play.bombs = SkillBombs(info);
        // Kept in a fixture member, not a local, so the generator is still there for the board
        // after the constructor returns.
        realGenerator = std::make_unique<Blocks::BlockGenerator>(tuning.generatorParam,
                                                                 tuning.typeParams, play);
        board->Init(tuning.managerParam, Blocks::BlockFixture::effects, *realGenerator);
    }
    int CountOf(EBlockType type) const {
        int n = 0;
        for (const BlockObject* block : board->GetBlockList().List()) {
            n += block->IsBlockType(type) ? 1 : 0;
        }
        return n;
    }
};

// The block count stays 3 in both rows, which shows that a bomb replaces its block and is not
// added to it: 3 bombs and 0 characters, or 0 and 3.
TEST_F(SkillActionBombTest, PickedBlocksBecomeBombsInTheirPlace) {
    struct Row {
        std::string bombId;
        int bombs;
    };
    // A bomb the play has no skill for is not made: the blocks stay, unmarked.
    for (const Row& row : std::vector<Row>{{"bomb01", 3}, {"bomb99", 0}}) {
        // Both rows use one board, so the blocks and marks of the row before are cleared first.
        board->GetBlockList().Clear();
        marked.clear();
        Lay({"012"});
        // The place is copied before the skill runs, since the middle block is no longer a
        // character block afterwards.
        const engine::Vec2 second = At(1, 0)->Pos();
        Use(SkillAction::Bomb, R"({"bombParam":{"bombId":")" + row.bombId + R"("}})");
        Run();
        EXPECT_EQ(CountOf(EBlockType::Bomb), row.bombs) << row.bombId;
        EXPECT_EQ(CountOf(EBlockType::Chara), 3 - row.bombs) << row.bombId;
        EXPECT_EQ(board->GetBlockList().Count(), 3);
        EXPECT_TRUE(marked.empty());
        if (row.bombs > 0) {
            EXPECT_TRUE(std::any_of(board->GetBlockList().List().begin(),
                                    board->GetBlockList().List().end(), [&](BlockObject* b) {
                                        return b->IsBlockType(EBlockType::Bomb) &&
                                               (b->Pos() - second).Length() < 1e-4f;
                                    }));
        }
        for (const BlockObject* block : board->GetBlockList().List()) {
            EXPECT_FALSE(block->TestFlag(Blocks::EFlags::SkillImpact));
        }
    }
}

// No blocks are laid here, so the two bombs counted can come only from the two points.
TEST_F(SkillActionBombTest, EachAnimationPointItIsHandedMakesABomb) {
    std::vector<engine::SceneObject*> points;
    for (int t = 0; t < 2; ++t) {
        auto* target = engine::SceneObject::Create("skill_target" + std::to_string(t));
        // The points lie at (0.5, -2) and (1.5, -2), far enough apart to tell the bombs' places
        // from each other.
        target->GetTransform().SetLocalPosition({static_cast<float>(t) + 0.5f, -2.0f, 0.0f});
        targets.emplace_back(target);
        points.push_back(target);
    }
    // The single entry asks for 2 targets, matching the two points made above.
    Use(SkillAction::Bomb, R"({"bombParam":{"bombId":"bomb01"}})", SkillSelect::TransAnimation,
        R"({"selectNum":{"num":[{"num":2,"prob":1}]}})");
    steps->Prepare();
    steps->Select();  // one point a frame
    steps->Select();
    EXPECT_EQ(CountOf(EBlockType::Bomb), 2);
    EXPECT_EQ(marked.size(), 2u) << "made bombs are the skill's targets while it acts";
    for (const BlockObject* block : board->GetBlockList().List()) {
        const engine::Vec3 p = points[0]->GetTransform().Position();
        const engine::Vec3 q = points[1]->GetTransform().Position();
        // Taking the nearer of the two points lets the bombs stand in the list in either order.
        const float d = std::min((block->Pos() - engine::Vec2{p.x, p.y}).Length(),
                                 (block->Pos() - engine::Vec2{q.x, q.y}).Length());
        EXPECT_LT(d, 1e-4f);
    }
    // The marks outlast the selection and are gone once these closing steps have run in order.
    steps->AnimationEnd();
    steps->BeforeEndAction();
    steps->EndAction();
    EXPECT_TRUE(marked.empty());
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
