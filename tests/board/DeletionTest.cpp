/*
 * Plays small laid-out boards step by step and compares the recorded trace with the exact order of
 * lists, taps, bonuses, merges, refills and deletions. A row starts with its step number, and
 * blocks are named b0, b1 and so on in the order they were laid. Tests lay the board, adjust
 * sizes, call Start and then mix chains or touches with steps, so the step numbers depend on each
 * earlier Step call. The cases cover chains, taps, explosions that set off others, bonuses, skill
 * deletions and crash effects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Scenes/Game/Blocks/BlockObjectBoss.h"
#include "tests/board/BoardFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

using EChain = BlockManager::EChain;
using Rows = std::vector<std::string>;

class DeletionTest : public BoardFixture {
protected:
    // Before any block is made: the chain sizes that give an explosion bonus.
    void BonusSizes(const std::string& sizes) {
        // Only the manager part is taken from the parsed tuning, so type parameters that a test
        // has changed stay in force.
        tuning.managerParam =
            BoardTuning::Parse(
                TinyTuning::Replace(TinyTuning::kManager, R"("explosionBonusSizes":[10,20])",
                                    R"("explosionBonusSizes":)" + sizes),
                TinyTuning::Types(), TinyTuning::kGenerator)
                .managerParam;
    }
    // Counts rows that contain the text, not occurrences. Callers put spaces round a word so that
    // it does not match inside another.
    int CountRows(const std::string& what) const {
        int count = 0;
        for (const auto& row : trace) {
            count += row.find(what) != std::string::npos;
        }
        return count;
    }
};

TEST_F(DeletionTest, ReleaseNeedsThreeTwoResetOneIsATap) {
    Lay({"000"});
    Start();
    // Releasing two blocks must clear their selection as well as delete nothing, or they could not
    // be chained again.
    Chain({Cell(0, 0), Cell(1, 0)});
    for (auto* block : board->GetBlockList().List()) {
        EXPECT_FALSE(block->TestFlag(EFlags::Select | EFlags::ReserveDelete));
    }
    EXPECT_EQ(Player().Count(), 0);
    Step(10);
    EXPECT_EQ(trace, Rows{}) << "two blocks delete nothing";
    // The list is made at step 10, when the finger lifts, but the block goes only when step 11
    // runs.
    Chain({Cell(2, 0)});
    Step(2);
    EXPECT_EQ(trace, (Rows{"10 list n=1 size=1 rensa=0 b2", "11 tap b2", "11 refill b3 chara=2",
                           "11 delete b2"}))
        << "a tap goes in the next step";
    EXPECT_EQ(board->GetDeleteManager()->LastDeleteIndex(), 0);
}

TEST_F(DeletionTest, AChainLeavesOneIntervalApartAndItsLastTakesTheMergedSize) {
    Lay({"000"});
    // Three different sizes make the merged sum of 9 recognizable.
    At(0, 0)->SetSizeReplenish(2);
    At(1, 0)->SetSizeReplenish(3);
    At(2, 0)->SetSizeReplenish(4);
    Start();
    Chain({Cell(0, 0), Cell(1, 0), Cell(2, 0)});
    Step(16);
    EXPECT_EQ(trace, (Rows{"0 list n=3 size=9 rensa=0 b0 b1 b2", "5 delete b0", "10 delete b1",
                           "15 merge b2 size=9", "15 refill b3 chara=1", "15 refill b4 chara=1",
                           "15 delete b2"}))
        << "one interval apart; the dead wait for the list; the last takes 2 + 3 + 4 and stays";
    // The last block of the chain is deleted as a chain member but stays on the board with its own
    // character. Three blocks therefore leave only two places to fill.
    BlockObject* merged = At(2, 0);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Size(), 9);
    EXPECT_EQ(merged->CharaIndex(), 0);
    EXPECT_TRUE(merged->IsAlive());
    EXPECT_EQ(board->GetDeleteManager()->LastDeleteIndex(), -1) << "a chain leaves it alone";
    // The two refilled blocks come from one request, made when the chain ends.
    EXPECT_EQ(generator.RefillRequests(), 1);
}

TEST_F(DeletionTest, AChainThroughTheCenterDeletesAllButTheCenter) {
    Lay({"0C0", "..0"});
    // The chain is drawn through the center while its fever runs. The center, b1, links the others
    // but is missing from the list, so n is 3 for four touched cells.
    static_cast<BlockObjectCenter*>(At(1, 0))->StartFever();
    Start();
    Chain({Cell(0, 0), Cell(1, 0), Cell(2, 0), Cell(2, 1)});
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0], "0 list n=3 size=3 rensa=0 b0 b2 b3");
    EXPECT_FALSE(At(1, 0)->TestFlag(EFlags::Select | EFlags::ReserveDelete));
    for (auto* block : {At(0, 0), At(2, 0), At(2, 1)}) {
        EXPECT_TRUE(block->TestFlag(EFlags::CenterImpact));
        EXPECT_TRUE(block->TestFlag(EFlags::ReserveDelete));
    }
}

TEST_F(DeletionTest, AHeldBlockAtSizeExplodesAsATapAndCounts) {
    Lay({"0.1"});
    At(0, 0)->SetSizeReplenish(5);
    Start();
    TouchDriver touch(*board);
    touch.Down(Cell(0, 0));
    EXPECT_TRUE(At(0, 0)->TestFlag(EFlags::ExplosionStop));
    // A free block of size 5 explodes at step 51 in the tests below, so 60 steps show that the
    // finger is what holds it back.
    Step(60);
    EXPECT_TRUE(trace.empty()) << "held, it waits";
    touch.Up();
    EXPECT_EQ(board->RensaNum(), 1);
    Step(1);
    EXPECT_EQ(trace, (Rows{"60 list n=1 size=5 rensa=1 b0", "61 tap b0", "61 delete b0"}));
    Step(10);
    EXPECT_EQ(board->RensaNum(), 1) << "it vanishes at its size";
    Step(20);
    EXPECT_EQ(board->RensaNum(), 0) << "nothing left at size";
}

// 0 (size 5) explodes first; the bonus of its neighbours takes the next to size, which explodes
// in its turn: two rounds.
TEST_F(DeletionTest, ACascadeCountsRoundsAndEndsWhenNothingIsAtSize) {
    // A list of size 5 reaches both thresholds, so the bonus is 2 and the neighbour goes from 3 to
    // 5, which is the explosion size.
    BonusSizes("[1,2]");
    Lay({"010"});
    At(0, 0)->SetSizeReplenish(5);
    At(1, 0)->SetSizeReplenish(3);
    Start();
    // The count is sampled after each step because it falls back to 0 in the end; its maximum of 2
    // shows that two rounds took place.
    std::vector<int> rensa;
    for (int i = 0; i < 200; ++i) {
        Step(1);
        rensa.push_back(board->RensaNum());
    }
    const auto rows = trace;
    // Stops here if the trace is too short, since the next lines index into it.
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0], "51 list n=1 size=5 rensa=1 b0");
    EXPECT_EQ(rows[1], "51 bonus b1 size=5");
    EXPECT_EQ(*std::max_element(rensa.begin(), rensa.end()), 2);
    EXPECT_EQ(rensa.back(), 0);
}

TEST_F(DeletionTest, TwoExplosionsFinishingTogetherAreTakenInTwoSteps) {
    Lay({"0.0"});
    At(0, 0)->SetSizeReplenish(5);
    At(2, 0)->SetSizeReplenish(5);
    Start();
    // Both blocks are ready at step 51, but one step takes only one explosion. The second follows
    // at step 52 and raises the count to 2.
    Step(51);
    EXPECT_EQ(trace, (Rows{"51 list n=1 size=5 rensa=1 b0"}));
    Step(1);
    EXPECT_EQ(trace, (Rows{"51 list n=1 size=5 rensa=1 b0", "52 tap b0",
                           "52 list n=1 size=5 rensa=2 b1", "52 delete b0"}));
}

TEST_F(DeletionTest, StepsResetRoundsSettleLayersAndPauseOrSkipUpdates) {
    Lay({"00"});
    Start();
    board->SetBlockUpdate(false);
    At(0, 0)->SetSizeReplenish(5);
    // A single block at the explosion size counts as a round as soon as the finger lifts. Its size
    // of 5 is below the first threshold of 10, hence the bonus of 0 for the neighbour.
    Chain({Cell(0, 0)});
    EXPECT_EQ(board->RensaNum(), 1);
    Step(5);
    EXPECT_EQ(board->RensaNum(), 1) << "a block at size keeps the count";
    EXPECT_EQ(trace, (Rows{"0 list n=1 size=5 rensa=1 b0", "0 bonus b1 size=1"}))
        << "a bonus of 0 is still received; no queue while updates are off";
    board->SetBlockUpdate(true);
    // The step number runs on during the pause, so after five steps without updates and five
    // paused ones the waiting tap goes at step 11.
    board->SetPause(true);
    Step(5);
    EXPECT_EQ(trace.size(), 2u) << "paused";
    board->SetPause(false);
    Step(1);
    EXPECT_EQ(trace, (Rows{"0 list n=1 size=5 rensa=1 b0", "0 bonus b1 size=1", "11 tap b0",
                           "11 delete b0"}));
    EXPECT_TRUE(board->IsBlockMove());
    Step(30);
    EXPECT_EQ(board->RensaNum(), 0);
    EXPECT_FALSE(board->IsBlockMove());
}

// Three blocks at size round a chest of 2 hit points explode one step after another: the first
// bonus only costs a hit point, the second and third make it grow.
TEST_F(DeletionTest, AChestOfTwoHitPointsGrowsFromItsSecondExplosionBonus) {
    BonusSizes("[1,2]");
    // The unchanged manager text is passed here, so taking only the type parameters keeps the
    // bonus sizes set above.
    tuning.typeParams =
        BoardTuning::Parse(TinyTuning::kManager,
                           TinyTuning::Replace(TinyTuning::Types(), R"({"touch":"NoSelect")",
                                               R"({"receiveExplosionBonus":true,)"
                                               R"("touch":"NoSelect")"),
                           TinyTuning::kGenerator)
            .typeParams;
    Lay({"0X0", ".0."});
    for (const auto& [column, row] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{1, 1}}) {
        At(column, row)->SetSizeReplenish(5);
    }
    auto* chest = dynamic_cast<BlockObjectChest*>(At(1, 0));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->Hp(), 2);
    Start();
    Step(53);
    Rows bonus;
    for (const auto& row : trace) {
        if (row.find(" bonus b1 ") != std::string::npos) {
            bonus.push_back(row);
        }
    }
    // Each explosion of size 5 gives a bonus of 2. The first leaves the chest at size 1, the next
    // two take it to 3 and 5. Each also costs a hit point, including the one after zero, so 2 ends
    // at -1.
    EXPECT_EQ(bonus, (Rows{"51 bonus b1 size=1", "52 bonus b1 size=3", "53 bonus b1 size=5"}));
    EXPECT_EQ(chest->Hp(), -1);
}

TEST_F(DeletionTest, ExplosionBonusThresholds) {
    BonusSizes("[10,20,40]");
    const auto* block = Chara(0, {0, 0});
    // The bonus is the number of thresholds reached, and reaching one exactly counts: 9 gives 0,
    // 10 gives 1, and 100 passes all three.
    const std::vector<std::pair<int, int>> rows = {{9, 0}, {10, 1}, {20, 2}, {100, 3}};
    for (const auto& [size, bonus] : rows) {
        EXPECT_EQ(tuning.managerParam.GetExplosionBonusSize(*block, size), bonus) << size;
    }
    // A boss gives its own bonus, whatever the chain.
    BlockInitParam bossParam{base(), gameParam, EBlockType::Boss, BlockOrder::OtherOrder};
    auto* boss = MakeBlock<BlockObjectBoss>(bossParam, {2, 0});
    boss->SetExplosionBonusSize(7);
    for (const int size : {1, 10, 100}) {
        EXPECT_EQ(tuning.managerParam.GetExplosionBonusSize(*boss, size), 7) << size;
    }
}

TEST_F(DeletionTest, SkillDeletionGoesAtOnceAndMarksTheOthersImmediate) {
    Lay({"0000", "1111"});
    Start();
    // Released at step 0, this chain would lose its first block only at step 5. Seeing all three
    // go in the first step proves that the skill's list hurried it along.
    Chain({Cell(0, 0), Cell(1, 0), Cell(2, 0)});
    for (int i = 0; i < 3; ++i) {
        board->SelectBlock(ESelecter::Player, At(i, 1), EChain::Next, false);
    }
    // One flagged block is enough to make the whole list a skill deletion.
    At(0, 1)->SetFlag(EFlags::SkillImpact);
    ASSERT_TRUE(board->SelectListDelete(ESelecter::Player, false));
    Step(1);
    EXPECT_EQ(CountRows(" delete "), 3) << "the waiting chain went at once, one list a step";
    Step(1);
    EXPECT_EQ(CountRows(" delete "), 6) << "then the skill's list";
}

TEST_F(DeletionTest, EveryBlockOfADeletedListShowsTheCrashOfTheListsTotalSize) {
    // The crash level follows the sum of the sizes, not the single blocks: the sums 3, 5, 10 and
    // 27 give levels 0, 0, 1 and 2.
    struct Case {
        int row;
        std::vector<int> sizes;
        int crash;
    };
    // Thresholds 5, 10, 20: a list below the first shows the small crash as one that reaches it.
    const Case cases[] = {
        {0, {1, 1, 1}, 0}, {2, {2, 1, 2}, 0}, {4, {2, 3, 5}, 1}, {6, {9, 9, 9}, 2}};
    effects.SetCrashThresholds({5, 10, 20});
    // The empty rows keep the groups apart, so one list's deletion does not touch the next group.
    Lay({"111", "...", "111", "...", "111", "...", "111"});
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            At(i, c.row)->SetSizeReplenish(c.sizes[static_cast<std::size_t>(i)]);
        }
    }
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        effects.Clear();
        Chain({Cell(0, c.row), Cell(1, c.row), Cell(2, c.row)});
        // Sixteen steps see a chain of three to its end, at intervals of five. The first three
        // cases use 48 steps, so the row of nines is chained before step 51, when a block left at
        // the explosion size goes by itself.
        Step(16);
        std::vector<int> crashes;
        for (const auto& r : effects.Requests()) {
            if (r.request == BlockEffectRecorder::ERequest::Crash) {
                crashes.push_back(r.value);
            }
        }
        // Three equal values are expected, so the last block of the chain, which stays on the
        // board, shows the crash too.
        EXPECT_EQ(crashes, std::vector<int>(3, c.crash));
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
