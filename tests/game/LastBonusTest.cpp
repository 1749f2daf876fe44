/*
 * Plays a stage to the end of its clock and checks how full skill gauges are cashed in on the
 * board before the continue. Some tests let the state machine run and read the recorded states and
 * trace rows; others load a board at rest and call the manager's steps themselves. Those steps
 * have an order: SelectChangeLastBonus and ChangeLastBonus turn blocks into the character's own,
 * then SelectAddSizeLastBonus and AddSizeLastBonus grow them, and EndLastBonus closes the round.
 * Gauges, owners and manager parameters are shared with the manager through the fixture and are
 * set before the load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "Scenes/Game/Effect/EffectNumberSprite.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "tests/game/SinglePlayFixture.h"
#include "tests/game/StageMapPack.h"

namespace Zavel::Scenes::Game {
namespace {

using Owner = SkillManagerStandIn::Owner;
using ConditionType = Zavel::Common::Master::Data::StageChallengeMaster::ConditionType;

// A scene card of rarity 3 in slot 0.
constexpr const char* kSceneCard = R"(
    "sceneCardData1": {"sceneCardId": "scene001", "rarity": 3, "nameMsgId": "scene_name",
                       "rank": 1},)";
// A prop that forces the main character's last bonus, with 4 more blocks to change.
constexpr const char* kForcingProp = R"(
    "propSkillSet1": {"main": {"skillType": "ForceLastBonus",
                               "paramJson": "{\"forceLastBonus\":1,\"lastBonusBlockNum\":4}"}},)";

// Skill 0 is the main character's, skill 1 the support character's and skill 2 the scene
// card's, unless a test gives other owners.
class LastBonusTest : public SinglePlayFixture {
protected:
    // An owner is a character index and a scene card index, with -1 for the one that does not
    // apply. The two numbers are the blocks a character skill changes and the blocks a scene card
    // grows per point of rarity.
    LastBonusTest() {
        managerParam.lastBonusChangeNum = 2;
        managerParam.lastBonusSceneCardNum = 2;
        skills.owners = {Owner{0, -1}, Owner{1, -1}, Owner{-1, 0}};
    }
    // A stage-map play of that many seconds with the scene card and the extra answer fields.
    static std::shared_ptr<SceneDataPack> Pack(const std::string& fields, int seconds) {
        // The score goal is set far above what a short play earns, so the play ends by its clock
        // and not by success.
        return StageMapPack(MissionStage({{ConditionType::score, "999999999"}}, seconds),
                            kSceneCard + fields);
    }
    GameManagerSingle& Load(const std::string& fields = {}, int seconds = 3) {
        return LoadPack(Pack(fields, seconds));
    }
    // This only fills: gauges not named keep their value, so a test with several rows sets them
    // all to 0 first. An index without a gauge throws.
    void FillGauges(const std::vector<int>& skillIndices) {
        for (int index : skillIndices) {
            skills.gauges.at(static_cast<std::size_t>(index)) = 100;
        }
    }
    int CountChara(int charaIndex) const {
        int count = 0;
        for (const Blocks::BlockObject* block : board->GetBlockList().List()) {
            count += block->CharaIndex() == charaIndex ? 1 : 0;
        }
        return count;
    }
    // Blocks that the last bonus may act on and that do not chain with the character.
    int CountChangeCandidates(int charaIndex) const {
        int count = 0;
        for (const Blocks::BlockObject* block : board->GetBlockList().List()) {
            count += block->IsLastBonusSelectOK() && !block->CheckChainCharaIndex(charaIndex);
        }
        return count;
    }
    // The 60 s leave the clock running while a test calls the steps of the last bonus directly.
    GameManagerSingle& LoadAtRest(const std::string& fields = {}) {
        return LoadPackAtRest(Pack(fields, 60));
    }
};

TEST_F(LastBonusTest, FullGaugesAreCashedInMainCharacterThenSceneCardThenSupportAndScore) {
    FillGauges({0, 1, 2});
    GameManagerSingle& manager = Load();
    ASSERT_TRUE(StepUntil(EState::LastBonus));
    // The score is read on entering the last bonus, so points earned earlier cannot satisfy the
    // comparison below.
    const std::int64_t before = manager.ScoreManager()->NormalScore();
    trace.clear();
    ASSERT_TRUE(StepUntil(EState::Continue, 30));
    EXPECT_EQ(states, (std::vector<EState>{EState::Start, EState::Move, EState::After,
                                           EState::LastBonus, EState::Continue}));
    // "ui.Use" matches the rows of both character and scene card skills, so their relative order
    // is checked too. Skills come in the order 0, 2, 1, and each gauge is emptied before its skill
    // is shown.
    EXPECT_EQ(Only(trace, {"ui.StartLastBonus", "ui.Use", "ui.PlaySceneCardEndAnime",
                           "skills.SetGaugeRate", "sound.PlaySE 14", "sound.PlayCharaVoice 0 23"}),
              (std::vector<std::string>{"sound.PlayCharaVoice 0 23", "sound.PlaySE 14",
                                        "ui.StartLastBonus", "skills.SetGaugeRate 0 0",
                                        "ui.UseCharaSkill 0", "skills.SetGaugeRate 2 0",
                                        "ui.UseSceneSkill 0", "ui.PlaySceneCardEndAnime 0",
                                        "skills.SetGaugeRate 1 0", "ui.UseCharaSkill 1"}));
    EXPECT_EQ(skills.gauges, (std::vector<float>{0, 0, 0}));
    EXPECT_GT(manager.ScoreManager()->NormalScore(), before) << "the grown blocks explode";
    EXPECT_FLOAT_EQ(manager.GetRemainingTime(), 0) << "the clock stands still";
    EXPECT_TRUE(Only(trace, {"skills.AddGauge", "ui.PlayComboAnime"}).empty())
        << "no gauge or combo grows in the last bonus";
    EXPECT_EQ(manager.GetGameCombo()->ComboNum(), 0);
}

// In the second row the skills belong to characters 1 and 2 and to the scene card. The prop forces
// only a skill of character 0, so there is nothing to cash in, and no gauge is full either.
TEST_F(LastBonusTest, WithNoSkillDueThePlayGoesStraightToTheContinue) {
    struct Row {
        const char* name;
        std::vector<Owner> owners;
        std::string fields;
    };
    const Row rows[] = {
        {"no full gauge", {Owner{0, -1}, Owner{1, -1}, Owner{-1, 0}}, ""},
        // The forcing prop has no skill of the main character to cash in.
        {"forced, the main character without a skill",
         {Owner{1, -1}, Owner{2, -1}, Owner{-1, 0}},
         kForcingProp},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        skills.owners = row.owners;
        // Clearing before the load makes the last check cover the whole play of this row.
        trace.clear();
        GameManagerSingle& manager = Load(row.fields);
        EXPECT_FALSE(manager.CheckLastBonus());
        ASSERT_TRUE(StepUntil(EState::Continue));
        EXPECT_EQ(std::count(states.begin(), states.end(), EState::LastBonus), 0);
        EXPECT_TRUE(Only(trace, {"ui.StartLastBonus"}).empty());
    }
}

// The argument prev is the skill cashed in last, -1 at the start, and the answer is -1 when none
// is left. Forcing stands in for a full gauge only on the first call: with prev 0 and no full
// gauge the answer is -1.
TEST_F(LastBonusTest, TheNextSkillFollowsTheGaugesAndTheForcingProp) {
    struct Row {
        const char* name;
        bool forced;
        std::vector<int> full;
        int prev;
        int next;
    };
    const Row rows[] = {
        {"main first", false, {0, 1, 2}, -1, 0},
        {"scene card before support", false, {1, 2}, 0, 2},
        {"support last", false, {1}, 2, 1},
        {"nothing full", false, {}, -1, -1},
        {"forced main without gauge", true, {}, -1, 0},
        {"forced main once", true, {}, 0, -1},
        {"forced, then the full support", true, {1}, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        skills.gauges = {0, 0, 0};
        FillGauges(row.full);
        GameManagerSingle& manager = Load(row.forced ? kForcingProp : "", 60);
        EXPECT_EQ(manager.GetStartLastBonusSkillIndex(row.prev), row.next);
        // This asks whether a last bonus is due at all, whatever prev is, so it is true for
        // "forced main once" although no next skill follows there.
        EXPECT_EQ(manager.CheckLastBonus(), row.forced || !row.full.empty());
    }
}

// The main character's row changes 2 blocks by the parameter and 4 by the prop, 6 in all. With
// 1000 wanted, the number of candidates is the limit.
TEST_F(LastBonusTest, ACharacterSkillChangesAtMostItsNumberOfBlocksThenGrowsItsOwn) {
    struct Row {
        const char* name;
        std::string fields;
        int skillIndex;
        int charaIndex;
        std::int32_t changeNum;
        int expectedChange;  // -1: every candidate
    };
    const Row rows[] = {
        {"support", "", 1, 1, 2, 2},
        {"main with the prop's extra blocks", kForcingProp, 0, 0, 2, 6},
        {"more wanted than there are", "", 1, 1, 1000, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        managerParam.lastBonusChangeNum = row.changeNum;
        skills.gauges = {100, 100, 100};
        GameManagerSingle& manager = LoadAtRest(row.fields);
        const int candidates = CountChangeCandidates(row.charaIndex);
        // With more than 6 candidates, the rows that expect 2 and 6 show the cap at work and not a
        // shortage of blocks.
        ASSERT_GT(candidates, 6) << "the first fill leaves other characters";
        // The character's own blocks are counted before the change, since changed blocks can't be
        // told from them afterwards.
        const int own = CountChara(row.charaIndex);

        std::optional<Blocks::BlockList> changeList = manager.SelectChangeLastBonus(row.skillIndex);
        ASSERT_TRUE(changeList.has_value());
        // The selection holds every candidate; the cut to the wanted number comes in
        // ChangeLastBonus. Selecting also spends the gauge.
        EXPECT_EQ(changeList->Count(), candidates);
        EXPECT_EQ(skills.gauges.at(static_cast<std::size_t>(row.skillIndex)), 0);
        manager.ChangeLastBonus(row.skillIndex, *changeList);
        const int changed = row.expectedChange == -1 ? candidates : row.expectedChange;
        EXPECT_EQ(CountChara(row.charaIndex), own + changed);

        const Blocks::BlockList grown = manager.SelectAddSizeLastBonus(row.skillIndex);
        EXPECT_EQ(grown.Count(), own + changed) << "every block of the character";
        manager.AddSizeLastBonus(grown);
        for (const Blocks::BlockObject* block : grown.List()) {
            EXPECT_TRUE(block->IsExplosionSize());
            EXPECT_TRUE(block->TestFlag(Blocks::EFlags::LastBonusExplosion));
        }
    }
}

// A character skill with nothing to change still answers with a list, an empty one. No value at
// all is the answer for a scene card.
TEST_F(LastBonusTest, ABoardOfOneCharacterIsNotChangedAndAllOfItGrows) {
    GameManagerSingle& manager = LoadAtRest();
    for (Blocks::BlockObject* block : board->GetBlockList().List()) {
        // Blocks that are not character blocks fail the cast and stay as they are.
        if (auto* chara = dynamic_cast<Blocks::BlockObjectChara*>(block)) {
            board->ChangeCharaBlockImmediate(*chara, 1, GameSortingOrder::InvalidOrder);
        }
    }
    const int own = CountChara(1);
    // Without this, a board with no block of the character would pass the last comparison as 0
    // against 0.
    ASSERT_GT(own, 0);
    std::optional<Blocks::BlockList> changeList = manager.SelectChangeLastBonus(1);
    ASSERT_TRUE(changeList.has_value());
    EXPECT_EQ(changeList->Count(), 0);
    EXPECT_EQ(manager.SelectAddSizeLastBonus(1).Count(), own);
}

TEST_F(LastBonusTest, TheLastBonusGrowsABlockWithoutAnAddedSizeNumber) {
    GameManagerSingle& manager = LoadAtRest();
    // Counts the number sprites active under all loaded roots. The checks compare with an earlier
    // count, so numbers already on show do no harm.
    const auto numbersShown = [] {
        int shown = 0;
        for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
            for (auto* number : root->GetComponentsInChildren<Effect::EffectNumberSprite>()) {
                shown += number->Owner().ActiveInHierarchy() ? 1 : 0;
            }
        }
        return shown;
    };
    std::vector<Blocks::BlockObject*> blocks;
    for (Blocks::BlockObject* block : board->GetBlockList().List()) {
        if (block->IsLastBonusSelectOK()) {
            blocks.push_back(block);
        }
    }
    ASSERT_GE(blocks.size(), 2u);
    const int before = numbersShown();
    Blocks::BlockList grown;
    grown.Add(blocks[0]);
    manager.AddSizeLastBonus(grown);
    EXPECT_TRUE(blocks[0]->TestFlag(Blocks::EFlags::LastBonusExplosion));
    EXPECT_EQ(numbersShown(), before) << "no number for the last bonus";
    // The second block is the counter-check: growth by a skill raises the count by one, which
    // proves that the count would have noticed a number for the first block.
    blocks[1]->AddSizeSkill(1);
    EXPECT_EQ(numbersShown(), before + 1) << "a skill's growth shows its number";
}

// Rarity 3 times 2 gives 6 blocks. Rarity 3 times 1000 asks for 3000, more than the board has, so
// every allowed block grows.
TEST_F(LastBonusTest, ASceneCardGrowsRarityTimesItsNumberOfRandomBlocks) {
    struct Row {
        std::int32_t sceneCardNum;
        int expected;  // -1: every block allowed
    };
    for (const Row row : {Row{2, 6}, Row{1000, -1}}) {
        SCOPED_TRACE(row.sceneCardNum);
        managerParam.lastBonusSceneCardNum = row.sceneCardNum;
        skills.gauges = {0, 0, 100};
        GameManagerSingle& manager = LoadAtRest();
        int allowed = 0;
        for (const Blocks::BlockObject* block : board->GetBlockList().List()) {
            allowed += block->IsLastBonusSelectOK();
        }
        // A scene card has no character to change blocks into, so the answer is no value, not an
        // empty list.
        EXPECT_FALSE(manager.SelectChangeLastBonus(2).has_value()) << "a scene card changes none";
        // Cleared here so that the two UI rows below can only come from SelectAddSizeLastBonus.
        trace.clear();
        const Blocks::BlockList grown = manager.SelectAddSizeLastBonus(2);
        EXPECT_EQ(grown.Count(), row.expected == -1 ? allowed : row.expected);
        EXPECT_EQ(skills.gauges[2], 0);
        EXPECT_EQ(Only(trace, {"ui.UseSceneSkill", "ui.PlaySceneCardEndAnime"}),
                  (std::vector<std::string>{"ui.UseSceneSkill 0", "ui.PlaySceneCardEndAnime 0"}));
        manager.AddSizeLastBonus(grown);
        manager.EndLastBonus(grown);
        for (const Blocks::BlockObject* block : grown.List()) {
            EXPECT_FALSE(block->TestFlag(Blocks::EFlags::LastBonusExplosionReceive));
        }
    }
}

TEST_F(LastBonusTest, TheBonusWaitsForABlockStillHeldAndEndsAfterTheBoardRests) {
    // Only the scene card's gauge is full, so the bonus has one round and the waits below are each
    // counted once.
    FillGauges({2});
    Load();
    ASSERT_TRUE(StepUntil(EState::After));
    // Once the after state has seen the board rest, a block is taken hold of (as by a skill's
    // selection still under way) and keeps the board moving.
    h.StepFrames(30, kDt);
    Blocks::BlockObject* held = board->GetBlockList().Item(0);
    // The selected block holds back only the start of the bonus: the state itself is still
    // entered.
    held->SetFlag(Blocks::EFlags::Select);
    ASSERT_TRUE(StepUntil(EState::LastBonus));
    trace.clear();
    h.StepFrames(120, kDt);
    EXPECT_TRUE(Only(trace, {"ui.StartLastBonus"}).empty()) << "nothing starts on a moving board";
    held->ResetSelect();
    int frames = 0;
    // Frames are counted from the release of the block, so the 120 held frames are left out. The
    // bound of 1800 makes a bonus that never ends fail the state check below.
    while (Manager()->State() == EState::LastBonus && frames < 1800) {
        h.StepFrames(1, kDt);
        ++frames;
    }
    EXPECT_EQ(Manager()->State(), EState::Continue);
    EXPECT_EQ(Only(trace, {"ui.StartLastBonus", "ui.UseSceneSkill"}),
              (std::vector<std::string>{"ui.StartLastBonus", "ui.UseSceneSkill 0"}));
    // 0.5 s before the banner, 0.5 s before the growth, 1 s after the board rests, 1.5 s at
    // the end.
    EXPECT_GE(frames * kDt, 3.5 - kDt);
}

}  // namespace
}  // namespace Zavel::Scenes::Game
