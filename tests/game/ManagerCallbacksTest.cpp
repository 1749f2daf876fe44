/*
 * Drives a seeded play by touch and by direct growth of blocks, and checks what the manager does
 * when the board reports erasing, merging, bursting and fever. Results are read from the trace of
 * sounds and skill calls, from the combo and from block sizes compared with a snapshot. Tests with
 * passive bonuses put them into the shared passiveInfo, whose slots are skill indices. A snapshot
 * or a cleared trace comes just before the action, so that earlier events do not count.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "tests/game/SinglePlayFixture.h"

namespace Zavel::Scenes::Game {
namespace {

using Blocks::BlockObject;

// The manager's board callbacks in a seeded character-stage play at rest.
class ManagerCallbacksTest : public SinglePlayFixture {
protected:
    ManagerCallbacksTest() { skills.passiveInfo.Init(3); }

    // The seed is set before the load because the first fill draws on it. Each call sets it again,
    // so every row of a test begins with the same board.
    GameManagerSingle& Play() {
        PlaySeed::Set(5);
        return LoadPackAtRest(CharaStagePack(60));
    }
    // A character block that may be selected, none when the board has none.
    BlockObject* FreeCharaBlock() const {
        for (BlockObject* block : board->GetBlockList().List()) {
            if (block->IsCharaBlock() && block->IsSelectOK()) {
                return block;
            }
        }
        return nullptr;
    }
    // The blocks serve only as keys: CountGrown looks up those still on the board and never reads
    // through a key whose block has gone.
    std::map<const BlockObject*, int> Sizes() const {
        std::map<const BlockObject*, int> sizes;
        for (const BlockObject* block : board->GetBlockList().List()) {
            sizes[block] = block->Size();
        }
        return sizes;
    }
    // Blocks of the snapshot, outside `except`, now exactly `grow` larger.
    int CountGrown(const std::map<const BlockObject*, int>& before, int grow,
                   const std::vector<BlockObject*>& except = {}) const {
        int count = 0;
        for (const BlockObject* block : board->GetBlockList().List()) {
            const auto it = before.find(block);
            const bool excepted = std::find(except.begin(), except.end(), block) != except.end();
            count += !excepted && it != before.end() && block->Size() == it->second + grow;
        }
        return count;
    }
    // Draws and holds a chain of the board's chain length; its blocks.
    std::vector<BlockObject*> HoldChain(Blocks::TouchDriver& touch) {
        const int need = board->NeedChainCount();
        std::vector<BlockObject*> chain = FindChain(*board, need);
        EXPECT_GE(static_cast<int>(chain.size()), need) << "the seeded first fill leaves chains";
        if (static_cast<int>(chain.size()) < need) {
            return {};
        }
        DrawChain(touch, *board, chain, need);
        return board->GetSelectList(ESelecter::Player).List();
    }
    // Grows a free character block to its explosion size, so that the board bursts it.
    BlockObject* Burst(bool withExplosionBonus = false) {
        BlockObject* block = FreeCharaBlock();
        EXPECT_NE(block, nullptr);
        if (block) {
            if (withExplosionBonus) {
                block->SetFlag(Blocks::EFlags::ExplosionBonus);
            }
            block->AddSizeSkill(block->GetExplosionSize() - block->Size());
        }
        return block;
    }
    // Compares whole rows, so "sound.PlaySE 1" would not count "sound.PlaySE 11".
    int Count(const std::string& row) const {
        return static_cast<int>(std::count(trace.begin(), trace.end(), row));
    }
};

TEST_F(ManagerCallbacksTest, ATapAndAChainEraseWithTheirOwnSoundsAndTheMergedBlockSizesUp) {
    Play();
    Blocks::TouchDriver touch(*board);
    trace.clear();
    touch.Down(FreeCharaBlock()->Pos());
    touch.Up();
    h.StepFrames(30, kDt);
    EXPECT_EQ(Only(trace, {"sound.PlayEraseSE"}),
              (std::vector<std::string>{"sound.PlayEraseSE tap"}));

    std::vector<BlockObject*> chain = HoldChain(touch);
    ASSERT_FALSE(chain.empty());
    // Sizes are added up before the release, because the merge changes them. Three blocks of size
    // 1 would give the row "sound.PlaySizeUpSE 3".
    int size = 0;
    for (const BlockObject* block : chain) {
        size += block->Size();
    }
    trace.clear();
    touch.Up();
    // The chain's blocks go one by one, each after the delete interval: step until the last.
    const int erased = static_cast<int>(chain.size());
    for (int frame = 0; frame < 600 && Count("sound.PlayEraseSE chain") < erased; ++frame) {
        h.StepFrames(1, kDt);
    }
    // The extra frames give a surplus erase sound time to show up, which the exact count below
    // would catch.
    h.StepFrames(30, kDt);
    EXPECT_EQ(Count("sound.PlayEraseSE chain"), erased);
    EXPECT_EQ(Count("sound.PlaySizeUpSE " + std::to_string(size)), 1);
}

TEST_F(ManagerCallbacksTest, ABurstSoundsByFeverAndExplosionBonusAndCountsACombo) {
    struct Row {
        const char* name;
        bool fever;
        bool explosionBonus;
        int se;
    };
    const Row rows[] = {
        {"plain", false, false, 5},
        {"in fever", true, false, 6},
        {"in fever with an explosion bonus, early rounds", true, true, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameManagerSingle& manager = Play();
        if (row.fever) {
            manager.ForceStartFever();
        }
        // Starting the fever plays a sound and a voice of its own. They are cleared here, so the
        // voice found at the end belongs to the burst.
        trace.clear();
        Burst(row.explosionBonus);
        EXPECT_EQ(Count("sound.PlaySE 4"), 1) << "the grown block is ready to burst";
        h.StepFrames(180, kDt);
        const std::vector<std::string> bursts =
            Only(trace, {"sound.PlaySE 5", "sound.PlaySE 6", "sound.PlaySE 7", "sound.PlaySE 8"});
        ASSERT_FALSE(bursts.empty());
        // Only the first burst is compared, since it is the grown block's and more may follow.
        // Sound 8 is in the filter so that a wrong choice of it would be seen.
        EXPECT_EQ(bursts.front(), "sound.PlaySE " + std::to_string(row.se));
        EXPECT_GE(manager.GetGameCombo()->ComboNum(), 1);
        EXPECT_FALSE(Only(trace, {"sound.PlayCharaVoice"}).empty()) << "the character's voice";
    }
}

TEST_F(ManagerCallbacksTest, FeverStartsWithItsSoundVoiceAndPassiveBonus) {
    Skill::SkillActionParamPassiveStartFeverBonus bonus;
    bonus.bonusNum = 3;
    bonus.bonusSize = 2;
    bonus.bonusSkillGauge = 10;
    // The bonus sits on skill 2, yet its 10 points of gauge go to skill 0, as the trace below
    // shows.
    skills.passiveInfo.SetStartFeverBonusParam(2, bonus);
    GameManagerSingle& manager = Play();
    const auto before = Sizes();
    trace.clear();
    manager.ForceStartFever();
    // No frame is stepped in between: the three blocks have grown by 2 when ForceStartFever
    // returns.
    EXPECT_EQ(CountGrown(before, 2), 3);
    EXPECT_EQ(Only(trace, {"skills.AddGaugeRate", "sound.PlaySE 11", "sound.PlayCharaVoice"}),
              (std::vector<std::string>{"skills.AddGaugeRate 0 10", "sound.PlaySE 11",
                                        "sound.PlayCharaVoice 0 20"}));
}

TEST_F(ManagerCallbacksTest, PassiveChainBonusesAddTheirSizeOnceTheChainIsLongEnough) {
    for (const int extra : {0, 1}) {
        SCOPED_TRACE(extra);
        // Init drops the bonus of the row before.
        skills.passiveInfo.Init(3);
        Skill::SkillActionParamPassiveChainBonus bonus;
        bonus.blockSizeUp = 1;
        Play();
        // The needed length is known only once the board is loaded. With extra 0 the chain just
        // meets it and gains 1; with extra 1 it is one block short and gains nothing.
        bonus.needChainNum = board->NeedChainCount() + extra;
        skills.passiveInfo.SetChainBonusParam(2, bonus);
        Blocks::TouchDriver touch(*board);
        std::vector<BlockObject*> chain = HoldChain(touch);
        ASSERT_FALSE(chain.empty());
        int size = 0;
        for (const BlockObject* block : chain) {
            size += block->Size();
        }
        // The chain merges into its last block, which stays on the board and carries the sum of
        // the sizes.
        BlockObject* last = chain.back();
        touch.Up();
        h.StepFrames(90, kDt);
        EXPECT_EQ(last->Size(), size + (extra == 0 ? 1 : 0));
    }
}

// The chain adds one combo. From 19 it reaches 20, a multiple of 10, and two bonuses of 2 blocks
// grow 4; from 18 it reaches 19 and none grow.
TEST_F(ManagerCallbacksTest, ComboBonusesGrowBlocksAtEveryMultipleOfTheirCount) {
    struct Row {
        int comboBefore;
        int needComboNum;
        int grown;
    };
    // A bonus needing no combo has no multiple to come due at.
    for (const Row row : {Row{19, 10, 4}, Row{18, 10, 0}, Row{19, 0, 0}}) {
        SCOPED_TRACE(std::to_string(row.comboBefore) + " " + std::to_string(row.needComboNum));
        skills.passiveInfo.Init(3);
        Skill::SkillActionParamPassiveComboBonus bonus;
        bonus.needComboNum = row.needComboNum;
        bonus.blockSizeUp = 1;
        bonus.blockSizeUpTargetNum = 2;
        skills.passiveInfo.SetComboBonusParam(1, bonus);
        skills.passiveInfo.SetComboBonusParam(2, bonus);
        GameManagerSingle& manager = Play();
        manager.GetGameCombo()->AddComboNum(row.comboBefore);
        Blocks::TouchDriver touch(*board);
        std::vector<BlockObject*> chain = HoldChain(touch);
        ASSERT_FALSE(chain.empty());
        const auto before = Sizes();
        touch.Up();
        h.StepFrames(2, kDt);
        EXPECT_EQ(manager.GetGameCombo()->SkillComboNum(), row.comboBefore + 1);
        // The chain's own blocks are left out, because the merge changes their sizes as well.
        EXPECT_EQ(CountGrown(before, 1, chain), row.grown)
            << "two bonuses of two blocks grow four different blocks";
    }
}

TEST_F(ManagerCallbacksTest, PassiveExplosionBonusesAddCombosForEveryBurstLargeEnough) {
    Skill::SkillActionParamPassiveExplosionBonus bonus;
    bonus.needExplosionSize = 1;
    bonus.bonusCombo = 2;
    skills.passiveInfo.SetExplosionBonusParam(2, bonus);
    GameManagerSingle& manager = Play();
    trace.clear();
    Burst();
    h.StepFrames(180, kDt);
    // A burst can set off others, so their number is taken from the trace. Two bursts, for
    // example, must give 6 combos.
    const int bursts = static_cast<int>(Only(trace, {"sound.PlaySE 5"}).size());
    ASSERT_GT(bursts, 0);
    EXPECT_EQ(manager.GetGameCombo()->ComboNum(), 3 * bursts)
        << "one combo of the burst and two of the bonus each";
}

}  // namespace
}  // namespace Zavel::Scenes::Game
