/*
 * Tests passive skills, which hold a record in a shared SkillPassiveInfo while they are active and
 * leave the board alone. Start() takes a skill into its Active state, Run() ticks it there, and
 * EndActive() gives the slot back. Slots are found by scene card index, so sceneCardIndex has to
 * be set before Start(). The Run() here hides the one of the base fixture, which walks through the
 * phases of an ordinary action instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/skill/SkillActionFixture.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

class SkillActionPassiveTest : public SkillActionFixture {
protected:
    SkillActionPassiveTest() {
        // Card 2 of 4 is neither the first nor the last, so a record put in slot 0 by mistake
        // would be noticed.
        passiveInfo.Init(4);
        sceneCardIndex = 2;
    }
    // Prepare, then Active as the main procedure enters it.
    void Start(SkillAction kind, const std::string& json) {
        // A passive takes no blocks, hence no selection kind and an empty selection record.
        Use(kind, json, SkillSelect::None, "{}");
        steps->Prepare();
        ASSERT_EQ(steps->GetNextState(), ManagedSkill::State::Active);
        steps->StartActive();
    }
    // Frames of the Active state until it ends or `seconds` have gone.
    float Run(float seconds) {
        float t = 0.0f;
        // The end is checked before each tick, so a passive that is already over returns 0.
        // Otherwise the result is the time ticked, which can pass `seconds` by up to one step.
        while (t < seconds && !steps->IsEndActive()) {
            t += 0.1f;
            steps->UpdateActive(0.1f);
        }
        return t;
    }
};

// Each kind's record goes into its own kind's slots, at its own card's place, and only that slot
// empties at its end.
TEST_F(SkillActionPassiveTest, EachKindHoldsItsCardsSlotWhileItRuns) {
    using Held = std::function<bool(const SkillPassiveInfo&, std::size_t)>;
    struct Row {
        SkillAction kind;
        std::string json;
        Held held;
    };
    // The slot containers have different element types, so the generic lambda binds a pointer to
    // member and std::function hides the type behind one signature.
    auto in = [](auto member) {
        return [member](const SkillPassiveInfo& info, std::size_t i) {
            return (info.*member)[i].has_value();
        };
    };
    const std::vector<Row> rows = {
        {SkillAction::PassiveChainBuff, R"({"chainDistRate":1.5})",
         in(&SkillPassiveInfo::ChainParams)},
        {SkillAction::PassiveComboBonus, R"({"needComboNum":10})",
         in(&SkillPassiveInfo::ComboBonusParams)},
        {SkillAction::PassiveReplenishBonus, R"({"replenishMainCharaIndexProb":10})",
         in(&SkillPassiveInfo::ReplenishBonusParams)},
        {SkillAction::PassiveExplosionBonus, R"({"bonusSize":2})",
         in(&SkillPassiveInfo::ExplosionBonusParams)},
        {SkillAction::PassiveChainBonus, R"({"needChainNum":5})",
         in(&SkillPassiveInfo::ChainBonusParams)},
        {SkillAction::PassiveStartFeverBonus, R"({"bonusNum":3})",
         in(&SkillPassiveInfo::StartFeverBonusParams)},
        {SkillAction::PassiveExplosionBuff, R"({"addExplosionSize":1})",
         in(&SkillPassiveInfo::ExplosionParams)},
    };
    for (const Row& row : rows) {
        // Card 0's passive is never ended within a row, so the slots are set up afresh for the
        // next kind.
        passiveInfo.Init(4);
        // Another card's passive of the same kind runs beside it.
        sceneCardIndex = 0;
        Start(row.kind, row.json);
        // Keeps the first passive alive. Left in `steps`, it would be destroyed when the second
        // Start() assigns the new ones.
        auto other = std::move(steps);
        sceneCardIndex = 2;
        // Reset after card 0 has started, so that the counts below belong to card 2 alone.
        passiveChanges = 0;
        passiveMarks.clear();
        Start(row.kind, row.json);
        int kinds = 0;
        // Looks at slot 2 of all the kinds, so a record stored under a wrong kind as well would
        // make the sum 2.
        for (const Row& any : rows) {
            kinds += any.held(passiveInfo, 2) ? 1 : 0;
        }
        EXPECT_EQ(kinds, 1) << static_cast<int>(row.kind) << ": one kind's slots only";
        EXPECT_TRUE(row.held(passiveInfo, 2));
        EXPECT_FALSE(steps->IsAddGauge()) << "a running passive does not charge";
        steps->EndActive();
        EXPECT_FALSE(row.held(passiveInfo, 2));
        EXPECT_TRUE(row.held(passiveInfo, 0)) << static_cast<int>(row.kind);
        EXPECT_TRUE(steps->IsAddGauge());
        // One change for the start and one for the end.
        EXPECT_EQ(passiveChanges, 2);
        EXPECT_EQ(passiveMarks, (std::vector<std::pair<int, bool>>{{2, true}, {2, false}}));
    }
}

TEST_F(SkillActionPassiveTest, TheRecordItHoldsIsItsOwn) {
    Start(SkillAction::PassiveChainBuff, R"({"chainDistRate":1.2,"deleteIntervalRate":0.1})");
    ASSERT_TRUE(passiveInfo.ChainParams[2]);
    // The two rates differ, so mixing up the fields would fail.
    EXPECT_FLOAT_EQ(passiveInfo.ChainParams[2]->chainDistRate, 1.2f);
    EXPECT_FLOAT_EQ(passiveInfo.ChainParams[2]->deleteIntervalRate, 0.1f);
}

TEST_F(SkillActionPassiveTest, ATimedPassiveCountsOnlySkillActiveTime) {
    struct Row {
        std::string json;
        bool letRun;
        bool ends;
    };
    for (const Row& row : std::vector<Row>{
             {R"({"skillTime":1})", true, true},
             {R"({"skillTime":1})", false, false},  // a cut-in plays or a skill moves
             {R"({"skillTime":0})", true, false},   // no time: it stays
             {R"({"skillTime":1,"isAlways":true})", true, false},
         }) {
        // Stands for the play's permission to count time. When it is false, five seconds of ticks
        // must not end a passive of one second.
        activeUpdateTime = row.letRun;
        Start(SkillAction::PassiveChainBuff, row.json);
        EXPECT_EQ(steps->IsAlways(), row.json.find("isAlways") != std::string::npos);
        const float took = Run(5.0f);
        EXPECT_EQ(steps->IsEndActive(), row.ends) << row.json << " " << row.letRun;
        if (row.ends) {
            // Ticks of 0.1 pass the one second at about 1.0 or one tick later, and the upper bound
            // leaves room for that.
            EXPECT_GT(took, 1.0f);
            EXPECT_LT(took, 1.25f);
        }
        // Also called on rows that have ended by themselves, where it must change nothing.
        steps->ForceEndActive();
        EXPECT_TRUE(steps->IsEndActive()) << "a forced end stops every kind of passive";
        steps->EndActive();
    }
}

TEST_F(SkillActionPassiveTest, APassiveOfACharacterCardHoldsNoSlot) {
    // -1 replaces the card set by the constructor and cannot index a slot, so nothing may be
    // stored or reported, and EndActive() has to cope with having nothing to empty.
    sceneCardIndex = -1;
    Start(SkillAction::PassiveComboBonus, R"({"needComboNum":10})");
    EXPECT_EQ(passiveChanges, 0);
    steps->EndActive();
    for (const auto& slot : passiveInfo.ComboBonusParams) {
        EXPECT_FALSE(slot);
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
