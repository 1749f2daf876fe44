/*
 * Checks how the skill manager shares out gauge gains, finds skills by character or scene card,
 * starts and ends them, and widens chains for skills that change blocks. The manager builds its
 * skills through a factory, so the tests give it fakes and keep plain pointers to read gauges and
 * states directly. Gains come from deleted blocks, from chains and from direct rates, and may be
 * altered by ability bonus, running timed skill or a block's own multiplier. A gauge remembers
 * whether it was full at its last update, so the order of gains and UpdateState calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockSkillParam.h"
#include "Scenes/Game/GameCharaParam.h"
#include "Scenes/Game/GameSkillGaugeParam.h"
#include "Scenes/Game/Skill/SkillActiveInfo.h"
#include "Scenes/Game/Skill/SkillGauge.h"
#include "Scenes/Game/Skill/SkillManager.h"
#include "tests/board/BlockFixture.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

using Blocks::BlockObject;
using State = ManagedSkill::State;

// A skill that keeps its gauge as a skill does: refreshed only while waiting or in force.
class FakeSkill : public ManagedSkill {
public:
    explicit FakeSkill(int cost, bool always) : always(always) { gauge.Init(cost); }
    void Final() override { ++finals; }
    // The gauge notes its last full state in Update. Skipping it outside Wait and Active is what
    // lets the full-gauge trigger survive a move.
    void UpdateState(float dt) override {
        if (state == State::Wait || state == State::Active) {
            gauge.Update(dt);
        }
    }
    void SetPause(bool pause) override { paused = pause; }
    State CurrentState() const override { return state; }
    void SetState(State s) override { state = s; }
    void StartSkillMove() override { state = State::Move; }
    // Only counts the call. The state is left alone, so a test can tell who was asked to end
    // without a state change hiding it.
    void ForceEndActive() override { ++forceEnds; }
    bool IsAlwaysSkill() const override { return always; }
    bool IsAddGauge() const override { return !notUse; }
    bool IsNotUse() const override { return notUse; }
    void SetNotUse(bool value) override { notUse = value; }
    SkillGauge& Gauge() override { return gauge; }
    const SkillGauge& Gauge() const override { return gauge; }

    State state = State::Wait;
    bool always = false;
    bool notUse = false;
    bool paused = false;
    int finals = 0;
    int forceEnds = 0;
    SkillGauge gauge;
};

// Skills 0 and 1 are characters 0 and 1 (character 2 has none), 2 and 3 scene cards 0 and 1;
// every gauge holds 100. Gains by size: 0, 5, 5, 5, 5, 7, 7, 7, 7, 10; by a skill: 0, 1.
class SkillManagerTest : public Blocks::BlockFixture {
protected:
    SkillManagerTest() {
        gaugeParam.chainGauge = 3;
        // Steps that add up, not gains per size: size 5 gives 5 + 2 = 7 and size 9 gives 5 + 2 + 3
        // = 10.
        gaugeParam.deleteSizeAddGauge = {0, 5, 0, 0, 0, 2, 0, 0, 0, 3};
        gaugeParam.deleteSizeAddGaugeBySkill = {0, 1};
        info.Init(4, nullptr);
        for (int i = 0; i < 4; ++i) {
            SkillInfo::Param param;
            // A skill belongs either to a character or to a scene card, and the index that does
            // not apply is -1. Lookups with -1 find these entries.
            param.charaIndex = i < 2 ? i : -1;
            param.sceneCardIndex = i < 2 ? -1 : i - 2;
            param.skillParam.Init(100, SkillSelect::None, {}, SkillAction::Delete, {});
            info.SetParam(i, param);
        }
    }

    // Builds the manager and its four fakes. Costs are read from `info` at this point, so a test
    // that changes a parameter has to do it before. `alwaysSceneCard` names the scene card whose
    // skill is always on, with -1 for none.
    void Start(int abilityBonus = 0, int alwaysSceneCard = -1) {
        manager.Init(info, gaugeParam, abilityBonus, [&](int index, const SkillInfo::Param& param) {
            // The second condition is needed because character skills have scene card index -1.
            // Without it the default of -1 would match them and make them always on.
            auto skill = std::make_unique<FakeSkill>(
                param.skillParam.Cost(),
                param.sceneCardIndex == alwaysSceneCard && alwaysSceneCard != -1);
            // The manager owns the skill once it is returned; the list only observes it.
            skills.push_back(skill.get());
            // Also proves that the factory is called once per skill in index order.
            EXPECT_EQ(index + 1, static_cast<int>(skills.size()));
            return skill;
        });
    }

    std::vector<int> Gauges() const {
        std::vector<int> out;
        for (const FakeSkill* skill : skills) {
            out.push_back(skill->gauge.Gauge());
        }
        return out;
    }

    GameSkillGaugeParam gaugeParam;
    SkillInfo info;
    SkillManager manager;
    std::vector<FakeSkill*> skills;
};

TEST_F(SkillManagerTest, IndexesFollowCharactersThenSceneCards) {
    Start();
    EXPECT_EQ(manager.SkillNum(), 4);
    EXPECT_EQ(manager.GetCharaSkillIndex(0), 0);
    EXPECT_EQ(manager.GetCharaSkillIndex(1), 1);
    // Character 2 has no skill, and a search that finds nothing gives -1.
    EXPECT_EQ(manager.GetCharaSkillIndex(2), -1);
    EXPECT_EQ(manager.GetSceneCardSkillIndex(1), 3);
    // Scene-card skills store -1 as their character, so the search matches skill 2, the first of
    // them. The value is compared like any other and not turned away.
    EXPECT_EQ(manager.GetCharaSkillIndex(-1), 2) << "-1 finds the first scene-card skill";
    EXPECT_EQ(manager.GetSceneCardSkillIndex(-1), 0);
    EXPECT_TRUE(manager.IsCharaSkill(1));
    EXPECT_FALSE(manager.IsCharaSkill(2));
    EXPECT_EQ(manager.GetSceneCardIndex(3), 1);
    // Accepts the -1 of a failed lookup and answers no.
    EXPECT_FALSE(manager.IsAddGauge(-1));
    EXPECT_TRUE(manager.IsAddGauge(3));
    EXPECT_TRUE(info.GetParam(0).IsEnableCutin()) << "no animation: the still cut-in shows";
    EXPECT_EQ(manager.PassiveInfo().StartFeverBonusParams.size(), 4u) << "a slot per skill";
    EXPECT_EQ(manager.PassiveInfo().ChainParams.size(), 4u);
}

// One deleted block of character 0; gauges of skills 0..3 after it.
TEST_F(SkillManagerTest, DeletedBlocksFillTheirCharacterAndEverySceneCard) {
    struct Row {
        const char* name;
        int size;
        int abilityBonus;
        bool byASkill;
        float timedRate;  // 0: no timed skill runs
        std::set<int> noGaugeUp;
        float blockRatio;  // 0: the block has no multiplier
        std::vector<int> gauges;
    };
    // Products are cut off, not rounded: 7 with 20 % bonus is 8.4 and gives 8, and half of 5 is
    // 2.5 and gives 2. The ability bonus applies to skills of both sorts, while a timed skill and
    // the block's multiplier touch the character's gain only. Size 12 is past the last table
    // entry, 9, and takes its 10.
    const std::vector<Row> rows = {
        {"size 1", 1, 0, false, 0, {}, 0, {5, 0, 5, 5}},
        {"size past the table takes its last entry", 12, 0, false, 0, {}, 0, {10, 0, 10, 10}},
        {"an exploding block, 20 % bonus: 7 to 8", 5, 20, false, 0, {}, 0, {8, 0, 8, 8}},
        {"a bonus on a block that does not explode", 1, 20, false, 0, {}, 0, {5, 0, 5, 5}},
        {"taken by a skill", 1, 0, true, 0, {}, 0, {1, 0, 1, 1}},
        {"a timed skill halves character gains", 1, 0, false, 0.5f, {}, 0, {2, 0, 5, 5}},
        {"a timed skill shuts out character 0", 1, 0, false, 1, {0}, 0, {0, 0, 5, 5}},
        {"the block's own multiplier, on its character only", 1, 0, false, 0, {}, 2, {10, 0, 5, 5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The pointers of the previous row must go first: the factory compares the list's size
        // with the index, and Gauges would report the old skills too.
        skills.clear();
        Start(row.abilityBonus);
        // Set after Start, on a manager that is used again for each row. The last row follows two
        // timed ones and still expects the full 5 times 2 for character 0, so Init has to put the
        // active info back to its defaults.
        if (row.timedRate > 0) {
            manager.ActiveInfo().isSkillActive = true;
            manager.ActiveInfo().skillGaugeUpRate = row.timedRate;
            manager.ActiveInfo().noSkillGaugeUpCharaIndexSet = row.noGaugeUp;
        }
        BlockObject* block = Chara(0, {0, 0}, row.size);
        if (row.byASkill) {
            // The flag selects the second table, where size 1 is worth 1 instead of 5.
            block->SetFlag(Blocks::EFlags::SkillImpact);
        }
        if (row.blockRatio > 0) {
            block->SkillGaugeUpRatioDelete().Set(row.blockRatio);
        }
        manager.AddGaugeDeleteBlock(*block);
        EXPECT_EQ(Gauges(), row.gauges);
        // Holds for rows without a multiplier too, where it was inactive from the start.
        EXPECT_FALSE(block->SkillGaugeUpRatioDelete().IsActive()) << "the multiplier is spent";
    }
}

TEST_F(SkillManagerTest, ChainsFillByCountedBlocksUnlessATapOnTheCentre) {
    struct Row {
        const char* name;
        std::vector<int> chain;  // character indexes, -1 the centre block
        std::vector<int> gauges;
    };
    // A counted block is worth 3, to its own character and to both scene cards; the centre block
    // counts for nobody. In {0, 1, 1} character 0 gets 3, character 1 gets 6 and the scene cards
    // 9. Two blocks ending at the centre give nothing, though the same two in the other order do.
    const std::vector<Row> rows = {
        {"two blocks ending at the centre", {1, -1}, {0, 0, 0, 0}},
        {"two blocks starting at the centre", {-1, 1}, {0, 3, 3, 3}},
        {"three blocks ending at the centre", {1, 1, -1}, {0, 6, 6, 6}},
        {"a scene card counts every character", {0, 1, 1}, {3, 6, 9, 9}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        skills.clear();
        Start();
        std::vector<BlockObject*> chain;
        for (int chara : row.chain) {
            // The cast brings both branches to one pointer type, which the conditional operator
            // needs. The shared position does no harm, since only character and order in the list
            // decide the gain.
            chain.push_back(chara == -1 ? static_cast<BlockObject*>(Center({0, 0}))
                                        : Chara(chara, {0, 0}));
        }
        manager.AddGaugeChainBlockList(chain);
        EXPECT_EQ(Gauges(), row.gauges);
    }
}

TEST_F(SkillManagerTest, TheChainMultiplierCountsOnceThenResets) {
    Start();
    std::vector<BlockObject*> chain = {Chara(1, {0, 0}), Chara(1, {1, 0}), Chara(1, {2, 0})};
    // Only this block's share is doubled, and only for its character: 6 + 3 + 3 = 12, where
    // doubling the whole chain would give 18. The scene cards get the plain 9.
    chain[0]->SkillGaugeUpRatioChain().Set(2);
    manager.AddGaugeChainBlockList(chain);
    EXPECT_EQ(Gauges(), (std::vector<int>{0, 12, 9, 9}));
    EXPECT_FALSE(chain[0]->SkillGaugeUpRatioChain().IsActive());
}

TEST_F(SkillManagerTest, ASpentSkillStaysEmptyWhileTheOthersFill) {
    Start();
    manager.SetNotUse(0);
    EXPECT_TRUE(manager.IsNotUse(0));
    EXPECT_FALSE(manager.IsAddGauge(0));
    manager.AddGaugeDeleteBlock(*Chara(0, {0, 0}));
    manager.AddGaugeChainBlockList({Chara(0, {0, 0}), Chara(0, {1, 0})});
    manager.AddGaugeRate(0, 40);
    manager.AddGaugeRate(2, 40);
    // Skill 2 adds up 5 for the deleted block, 6 for the chain of two and 40 from the rate. Skill
    // 3 has the same without the rate, 11, and the chain holds nothing for character 1.
    EXPECT_EQ(Gauges(), (std::vector<int>{0, 0, 51, 11}));
    manager.SetGaugeRate(0, 30);
    EXPECT_EQ(manager.GetGaugeRate(0), 0.3f) << "a set start value still applies";
}

TEST_F(SkillManagerTest, RatesClampAndTruncate) {
    // Edits a copy of the parameter and stores it back before Start, because the gauge takes its
    // size from the cost when the skill is made.
    info.SetParam(1, [&] {
        SkillInfo::Param param = info.GetParam(1);
        param.skillParam.Init(75, SkillSelect::None, {}, SkillAction::Delete, {});
        return param;
    }());
    Start();
    manager.AddGaugeRate(0, 150);
    EXPECT_EQ(skills[0]->gauge.Gauge(), 100);
    manager.SetGaugeRate(0, -10);
    EXPECT_EQ(skills[0]->gauge.Gauge(), 0);
    manager.SetGaugeRate(1, 50);
    // Half of 75 is 37.5 and is cut to 37. The rate is computed back from the stored gauge, so it
    // reads 37/75, not 0.5.
    EXPECT_EQ(skills[1]->gauge.Gauge(), 37);
    EXPECT_FLOAT_EQ(manager.GetGaugeRate(1), 37.0f / 75.0f);

    SkillGauge empty;
    // A cost of 0 must not lead to a division: the rate is 0, and the gauge still counts as full.
    empty.Init(0);
    EXPECT_EQ(empty.Rate(), 0.0f);
    EXPECT_TRUE(empty.IsGaugeMax());
}

// Full now, not full at the skill's last update: once, until the skill updates while waiting.
TEST_F(SkillManagerTest, AFullGaugeTriggersOnceUntilTheSkillUpdates) {
    Start();
    // Records the empty gauge as the last known state, which the trigger is compared with.
    manager.UpdateState(kDt);
    manager.AddGaugeRate(0, 99);
    EXPECT_FALSE(manager.IsGaugeMaxTrigger(0));
    EXPECT_FALSE(manager.CheckLastBonus());
    // The gain of 5 takes the gauge from 99 to its limit of 100.
    manager.AddGaugeDeleteBlock(*Chara(0, {0, 0}));
    EXPECT_TRUE(manager.IsGaugeMaxTrigger(0));
    EXPECT_TRUE(manager.CheckLastBonus());
    EXPECT_TRUE(manager.CheckLastBonus(0));
    // The waiting skill now records the full gauge, so the trigger goes out although the gauge
    // remains full.
    manager.UpdateState(kDt);
    EXPECT_FALSE(manager.IsGaugeMaxTrigger(0));
    EXPECT_TRUE(manager.IsGaugeMax(0));

    // A skill that moves keeps its last flag.
    manager.AddGaugeRate(1, 100);
    skills[1]->state = State::Move;
    // In Move the fake does not update its gauge. The last recorded state is still not full, and
    // the trigger stays on.
    manager.UpdateState(kDt);
    EXPECT_TRUE(manager.IsGaugeMaxTrigger(1));
}

TEST_F(SkillManagerTest, UsesEmptyTheGaugeAndRunTheSkill) {
    // Makes scene card 1, which is skill 3, always on.
    Start(0, 1);
    manager.AddGaugeRate(0, 100);
    manager.PrepareSkill(0);
    EXPECT_EQ(skills[0]->gauge.Gauge(), 0);
    EXPECT_EQ(skills[0]->state, State::Prepare);
    // Prepare does not count as moving yet; MoveWait does.
    EXPECT_FALSE(manager.IsSkillMove());
    skills[0]->state = State::MoveWait;
    EXPECT_TRUE(manager.IsSkillMove());
    // Filled again after preparation, to show that StartSkill empties the gauge itself and does
    // not lean on PrepareSkill.
    manager.AddGaugeRate(0, 50);
    manager.StartSkill(0);
    EXPECT_EQ(skills[0]->gauge.Gauge(), 0);
    EXPECT_EQ(skills[0]->state, State::Move);

    skills[0]->state = State::Active;
    skills[3]->state = State::Active;
    EXPECT_TRUE(manager.IsSkillActive());
    EXPECT_TRUE(manager.IsSkillActive(3));
    // Takes a scene card index, unlike IsSkillActive above: card 1 is skill 3, the one made always
    // on in Start.
    EXPECT_TRUE(manager.IsAlwaysSkill(1));
    EXPECT_FALSE(manager.IsAlwaysSkill(0));
    manager.ForceEndSkill();
    EXPECT_EQ(skills[0]->forceEnds, 1);
    EXPECT_EQ(skills[3]->forceEnds, 0) << "an always-on skill stays in force";

    manager.SetPause(true);
    manager.Final();
    // The skills can still be read here, since Final ends them without destroying them.
    for (const FakeSkill* skill : skills) {
        EXPECT_TRUE(skill->paused);
        EXPECT_EQ(skill->finals, 1);
    }
}

TEST(SkillActiveInfo, JustBlockCountPlacesRefillPointsOnACircleFromTheTop) {
    SkillActiveInfo active;
    // The list gives the order around the circle, and its entries become the keys of the map. Four
    // characters are 90 degrees apart: 4 at the top, then 2 on the left, 7 at the bottom and 1 on
    // the right, so the circle runs counterclockwise.
    active.SetJustBlockCount(GameSortingOrder::SkillJustBlockCountBlock,
                             GameSortingOrder::SkillJustBlockCountMain, {4, 2, 7, 1}, 0.5f, {2},
                             {{4, 100}}, 6, std::nullopt);
    EXPECT_TRUE(active.isSkillActive);
    EXPECT_EQ(active.maxRepenishNum, 6);
    const std::vector<std::pair<int, engine::Vec3>> expected = {
        {4, {0, 1, 0}}, {2, {-1, 0, 0}}, {7, {0, -1, 0}}, {1, {1, 0, 0}}};
    for (const auto& [chara, pos] : expected) {
        const engine::Vec3 got = active.replaceReplenishBasePosMap.at(chara);
        // Compared with a tolerance, since points on a circle need not come out as exact 0 and 1.
        EXPECT_NEAR(got.x, pos.x, 1e-6) << chara;
        EXPECT_NEAR(got.y, pos.y, 1e-6) << chara;
    }
    active.SetReplenish(GameSortingOrder::SkillCommonBlock00, GameSortingOrder::InvalidOrder, 40,
                        -1, true, std::nullopt);
    EXPECT_TRUE(active.replaceReplenishBasePosMap.empty()) << "each set starts from the defaults";
    EXPECT_TRUE(active.noSkillGaugeUpCharaIndexSet.empty());
    EXPECT_EQ(active.skillGaugeUpRate, 1.0f);
    EXPECT_EQ(active.mainCharaReplenishRate, 40);
    active.SetDefault();
    EXPECT_FALSE(active.isSkillActive);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill

namespace Zavel::Scenes::Game::Skill {
namespace {

// Builds a character whose id and index carry the same number, so that results given as ids and as
// indexes can be matched. `relation` is the index of the character whose skill it borrows, or -1
// for none.
GameCharaParam Chara(int index, int relation) {
    GameCharaParam chara;
    chara.Init(0, "chara" + std::to_string(index), "cat", index, 100, 1, {}, {}, false, true,
               relation);
    return chara;
}

// Character 0's skill changes blocks into characters; 1 borrows it, 2 borrows nothing.
TEST(SkillManagerBlockSkill, ChangeSkillsWidenTheChainsOfTheirCharacters) {
    struct Row {
        const char* name;
        SkillAction action;
        bool behaveMyChara;
        int charaIndex;
        std::vector<int> chain;
        std::optional<std::string> deleteChara;
    };
    // The first row keeps the order of the skill's list, 2 before 1, and drops chara9, which is
    // not in the play. A borrower instead gets the owner's index in its chain and the owner's id
    // as the character to delete. The last two rows show that both the action kind and
    // isBehaveMyChara must allow it.
    const std::vector<Row> rows = {
        {"own skill: the listed characters in the play",
         SkillAction::Tivna01,
         true,
         0,
         {2, 1},
         std::nullopt},
        {"borrowed skill: its owner", SkillAction::Tivna01, true, 1, {0}, "chara0"},
        {"no skill to borrow", SkillAction::Tivna01, true, 2, {}, std::nullopt},
        {"not a change kind", SkillAction::JustBlockCount, true, 0, {}, std::nullopt},
        {"blocks keep their own behaviour", SkillAction::Change, false, 0, {}, std::nullopt},
    };
    const std::vector<GameCharaParam> charas = {Chara(0, -1), Chara(1, 0), Chara(2, -1)};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SkillActionParamChange change;
        change.kind = SkillActionParamChange::EKind::Chara;
        change.changeCharas = std::vector<std::string>{"chara2", "chara9", "chara1"};
        change.isBehaveMyChara = row.behaveMyChara;
        SkillActionRecord record = change;
        if (row.action == SkillAction::JustBlockCount) {
            SkillActionParamJustBlockCount just;
            // Copies just the base part, so the list and the flag are the same as in the other
            // rows and the action kind alone makes the difference.
            static_cast<SkillActionParamChange&>(just) = change;
            record = just;
        }
        SkillInfo info;
        info.Init(1, nullptr);
        SkillInfo::Param param;
        param.charaIndex = 0;
        param.skillParam.Init(10, SkillSelect::None, {}, row.action, record);
        info.SetParam(0, param);
        SkillManager manager;
        GameSkillGaugeParam gauges;
        // Gauges play no part here; one entry per table is enough for Init.
        gauges.deleteSizeAddGauge = {1};
        gauges.deleteSizeAddGaugeBySkill = {1};
        manager.Init(info, gauges, 0, [](int, const SkillInfo::Param&) {
            return std::unique_ptr<ManagedSkill>(new FakeSkill(10, false));
        });
        // The index is that of the character being asked about, while the only skill belongs to
        // character 0 throughout.
        const Blocks::BlockSkillParam result = manager.GetBlockSkillParam(row.charaIndex, charas);
        EXPECT_EQ(result.ChainCharaIndexArray(), row.chain);
        EXPECT_EQ(result.DeleteCharaId(), row.deleteChara);
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
