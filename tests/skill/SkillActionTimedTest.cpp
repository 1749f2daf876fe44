/*
 * Drives two timed skill actions, JustBlockCount and Replenish, through their steps and the Active
 * state. The constructor fills a play of three characters and a score table; a test then lays a
 * board, hands Use an action's JSON and steps it by hand or through RunTimed. While the action is
 * active its rules stand in activeInfo, and when the main time ends they are withdrawn and distant
 * blocks vanish. UpdateActive is called after StartActive, which itself follows the main steps.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockObjectChest.h"
#include "Scenes/Game/GameCharaInfo.h"
#include "Scenes/Game/Skill/SkillActionJustBlockCount.h"
#include "Scenes/Game/Skill/SkillActionReplenish.h"
#include "Scenes/Game/Skill/SkillRequireParam.h"
#include "tests/skill/SkillActionFixture.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

using Blocks::BlockObject;
using VanishState = Blocks::BlockObjectState::EState;

class SkillActionTimedTest : public SkillActionFixture {
protected:
    // The base fixture receives pointers to the members play and require, so both are filled here
    // before a test calls Use. Only chara0 gets a score, 500, which the published score map is
    // later compared with.
    SkillActionTimedTest() {
        std::vector<GameCharaParam> charas(3);
        for (int i = 0; i < 3; ++i) {
            charas[static_cast<std::size_t>(i)].Init(i, "chara" + std::to_string(i), "cat", i, 0, 1,
                                                     {}, {}, false, true, -1);
        }
        play.Init(std::move(charas));
        charaInfo = &play;
        SkillRequireParam::ScoreMap scores;
        scores.Set("chara0", 500);
        require.SetJustBlockCount(std::move(scores));
        requireParam = &require;
    }
    // The move as the main procedure runs it, then the Active state until the action ends;
    // `atEndMain` sees the play as the main time ends.
    void RunTimed(const std::function<void()>& atEndMain = {}) {
        Run();
        // A fatal assertion leaves only this helper, not the test that called it, so the caller
        // carries on after a failure here.
        ASSERT_EQ(steps->GetNextState(), ManagedSkill::State::Active);
        steps->StartActive();
        bool seen = false;
        // The cap of 2000 frames at 1/60 s is about 33 s, far beyond a skillTime of 1. An action
        // that never ends fails the check below instead of hanging the run.
        for (int frame = 0; frame < 2000 && !steps->IsEndActive(); ++frame) {
            steps->UpdateActive(1.0f / 60.0f);
            // The last entry of spread is true once the action starts and turns false when its
            // main time is over. The seen flag lets the callback run once, at that moment, while
            // the end wait still keeps the state active.
            if (!seen && !spread.empty() && !spread.back()) {
                seen = true;
                EXPECT_FALSE(steps->IsEndActive()) << "the rules return before the end wait";
                if (atEndMain) {
                    atEndMain();
                }
            }
        }
        EXPECT_TRUE(steps->IsEndActive());
        EXPECT_TRUE(seen);
        steps->EndActive();
    }
    // Size 1 is an ordinary block; the tests pass 5 for one at explosion size.
    BlockObject* Far(engine::Vec2 at, int size = 1) {
        BlockObject* block = board->CreateCharaBlock(0, 1, size);
        block->InitPos(at);
        return block;
    }

    GameCharaInfo play;
    SkillRequireParam require;
};

constexpr const char* JustBlockCount =
    R"({"kind":"Chara","changeCharas":["chara2","chara0"],"skillTime":1,"skillGaugeUpRate":0.5,)"
    R"("blockVanishDistance":2,"maxReplenishNum":6})";

// An unlisted character turns into the listed one of its own place in the play, in turn.
TEST_F(SkillActionTimedTest, JustBlockCountTurnsEveryCharacterIntoAChosenOne) {
    Lay({"0120"});
    charaIndex = 2;
    Use(SkillAction::JustBlockCount, JustBlockCount);
    const auto& action = static_cast<const SkillActionJustBlockCount&>(steps->Action());
    // Characters 0 and 2 are listed and keep themselves. Character 1 takes place 1, counted from
    // 0, of the list chara2, chara0, which gives 0.
    EXPECT_EQ(action.ChangeCharaMap(), (std::map<int, int>{{0, 0}, {1, 0}, {2, 2}}));
    Run();
    EXPECT_EQ(Charas(), (std::vector<int>{0, 0, 2, 0}));
    EXPECT_EQ(Sizes(), (std::vector<int>{1, 1, 1, 1})) << "the drawn size is not applied";
    EXPECT_TRUE(marked.empty());
}

TEST_F(SkillActionTimedTest, JustBlockCountPublishesItsRulesForItsTime) {
    Lay({"0120"});
    charaIndex = 2;
    Use(SkillAction::JustBlockCount, JustBlockCount);
    Run();
    steps->StartActive();
    EXPECT_TRUE(activeInfo.isSkillActive);
    EXPECT_EQ(activeInfo.blockBaseSortingOrder, GameSortingOrder::SkillAnimationBlockFront);
    EXPECT_EQ(activeInfo.skillCutinRootSortingOrder, GameSortingOrder::SkillJustBlockCountFade);
    EXPECT_EQ(activeInfo.replacedReplenishCharaIndexArray, (std::vector<int>{2, 0}));
    // The owner's own blocks still fill its gauge; the other chosen one's do not.
    EXPECT_EQ(activeInfo.noSkillGaugeUpCharaIndexSet, std::set<int>{0});
    EXPECT_FLOAT_EQ(activeInfo.skillGaugeUpRate, 0.5f);
    // Index 2 is chosen too but has no entry: it is the owner, and require holds no score for it.
    EXPECT_EQ(activeInfo.replaceScoreCharaIndexMap, (std::map<int, std::int64_t>{{0, 500}}));
    EXPECT_EQ(activeInfo.maxRepenishNum, 6);
    // Only the start has been recorded; the false entry follows when the main time ends.
    EXPECT_EQ(spread, std::vector<bool>{true});
}

TEST_F(SkillActionTimedTest, JustBlockCountEndsByVanishingFarCharacterBlocksOnly) {
    Lay({"C"});
    BlockObject* near = Far({1.0f, 0.0f});
    BlockObject* atDistance = Far({0.0f, -2.0f});
    BlockObject* far = Far({2.5f, 0.0f});
    BlockObject* exploding = Far({3.0f, 0.0f}, 5);
    auto* chest = MakeBlock<Blocks::BlockObjectChest>(chestParam, {0.0f, 3.0f});
    board->GetBlockList().Add(chest);
    charaIndex = 2;
    Use(SkillAction::JustBlockCount, JustBlockCount, SkillSelect::None, "{}");
    // These checks run inside the loop, between the end of the main time and the end of the state,
    // when the vanish has just been ordered.
    RunTimed([&] {
        EXPECT_FALSE(activeInfo.isSkillActive);
        EXPECT_FALSE(near->CheckInState(VanishState::Vanish));
        EXPECT_FALSE(atDistance->CheckInState(VanishState::Vanish)) << "exactly at it is near";
        EXPECT_TRUE(far->CheckInState(VanishState::Vanish));
        EXPECT_FALSE(exploding->CheckInState(VanishState::Vanish));
        EXPECT_FALSE(chest->CheckInState(VanishState::Vanish));
        EXPECT_GE(near->CharaIndex(), 0);
    });
}

TEST_F(SkillActionTimedTest, TimedTimeRunsOnlyWhenThePlayLetsItAndNotWhilePaused) {
    Lay({"0"});
    Use(SkillAction::JustBlockCount, JustBlockCount, SkillSelect::None, "{}");
    Run();
    steps->StartActive();
    const auto& action = static_cast<const SkillActionJustBlockCount&>(steps->Action());
    using EState = SkillTimeAction::SkillTimeActionManager::EState;
    ASSERT_EQ(action.TimeAction().State(), EState::Start);
    struct Row {
        bool paused;
        bool letRun;
        bool moves;
    };
    // The rows share one action, so the row that moves comes last: once the state has left Start,
    // a row expecting no movement would fail.
    for (const Row& row :
         std::vector<Row>{{true, true, false}, {false, false, false}, {false, true, true}}) {
        steps->SetPause(row.paused);
        activeUpdateTime = row.letRun;
        // One step of 2.5 s exceeds the skillTime of 1, so a clock that runs at all leaves Start
        // within this call.
        steps->UpdateActive(2.5f);
        EXPECT_EQ(action.TimeAction().State() != EState::Start, row.moves)
            << row.paused << " " << row.letRun;
    }
}

// With isBlockExplode false, explosions are held and distant blocks vanish at the end; with true,
// neither happens. Unlike JustBlockCount, the chest at distance 3 goes as well.
TEST_F(SkillActionTimedTest, ReplenishHoldsExplosionsAndVanishesFarBlocksOfAnyKind) {
    struct Row {
        bool explode;
        bool held;
        bool vanished;
    };
    for (const Row& row : std::vector<Row>{{false, true, true}, {true, false, false}}) {
        // The board and the spread record outlive a row, so both are emptied before the next
        // action is set up.
        board->GetBlockList().Clear();
        spread.clear();
        Lay({"C0"});
        BlockObject* far = Far({3.0f, 0.0f});
        auto* chest = MakeBlock<Blocks::BlockObjectChest>(chestParam, {0.0f, 3.0f});
        board->GetBlockList().Add(chest);
        // Near blocks at explosion size: the one in a selection is armed again at the end.
        BlockObject* selected = Far({-1.0f, 0.0f}, 5);
        selected->SetFlag(Blocks::EFlags::Select);
        BlockObject* loose = Far({0.0f, 1.0f}, 5);
        const std::string json =
            std::string(R"({"skillTime":1,"mainCharaReplenishRate":40,)") +
            R"("maxReplenishNum":8,"blockVanishDistance":2,"isBlockExplode":)" +
            (row.explode ? "true" : "false") + "}";
        Use(SkillAction::Replenish, json, SkillSelect::None, "{}");
        // The steps are called singly rather than through Run, so the hold can be read straight
        // after Prepare, before the Active state begins.
        steps->Prepare();
        EXPECT_EQ(far->TestFlag(Blocks::EFlags::SkillExplosionStop), row.held);
        steps->AnimationEnd();
        steps->BeforeEndAction();
        steps->EndAction();
        steps->StartActive();
        EXPECT_TRUE(activeInfo.isSkillActive);
        EXPECT_EQ(activeInfo.isSkillExplosionStop, row.held);
        EXPECT_EQ(activeInfo.mainCharaReplenishRate, 40);
        EXPECT_EQ(activeInfo.maxRepenishNum, 8);
        for (int frame = 0; frame < 2000 && !steps->IsEndActive(); ++frame) {
            steps->UpdateActive(1.0f / 60.0f);
        }
        EXPECT_FALSE(activeInfo.isSkillActive);
        EXPECT_FALSE(far->TestFlag(Blocks::EFlags::SkillExplosionStop));
        EXPECT_EQ(far->CheckInState(VanishState::Vanish), row.vanished) << row.explode;
        EXPECT_EQ(chest->CheckInState(VanishState::Vanish), row.vanished) << row.explode;
        EXPECT_FALSE(At(1, 0)->CheckInState(VanishState::Vanish));
        // The lasting ExplosionStop flag is expected only on the selected block, and only if
        // explosions were held. The unselected one of the same size never has it.
        EXPECT_EQ(selected->TestFlag(Blocks::EFlags::ExplosionStop), row.held);
        EXPECT_FALSE(loose->TestFlag(Blocks::EFlags::ExplosionStop));
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
