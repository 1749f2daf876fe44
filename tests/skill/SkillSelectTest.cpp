/*
 * Steps the strategies that pick a skill's blocks through single frames on a small board and
 * checks which blocks come out, in what number and when. A test lays blocks and adds targets,
 * hands a strategy its JSON parameters through Use, calls Prepare, then calls Frame once SwitchOn
 * has turned targets on. Results are read from records the fixture keeps, such as picks, effects,
 * targetActives and transActions, or from the strategy's own SelectList. Prepare has to come
 * before the first Frame, because it settles the candidates that the frames then hand out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Game/Skill/SkillSelectBlockAll.h"
#include "Scenes/Game/Skill/SkillSelectBlockAniamtion.h"
#include "Scenes/Game/Skill/SkillSelectBlockNumber.h"
#include "Scenes/Game/Skill/SkillSelectBlockRandom.h"
#include "Scenes/Game/Skill/SkillSelectBlockRandomSentence.h"
#include "Scenes/Game/Skill/SkillSelectTransAnimation.h"
#include "engine/core/random.h"
#include "tests/skill/SkillSelectFixture.h"

namespace Zavel::Scenes::Game::Skill {
namespace {

using Blocks::BlockObject;

// A count with a single candidate of weight 1, so the draw has one possible outcome and a test can
// rely on it. Num(7) gives {"num":[{"num":7,"prob":1}]}.
std::string Num(int n) {
    return R"({"num":[{"num":)" + std::to_string(n) + R"(,"prob":1}]})";
}

class SkillSelectTest : public SkillSelectFixture {};

// The targets' shares of a count: the first count % targets take one more, one target a frame.
TEST_F(SkillSelectTest, TargetsShareTheCountFirstOnesFirst) {
    struct Row {
        int count;
        std::vector<int> shares;
    };
    // 7 over 3 targets is 2 each with 1 left over, so the first target takes 3. 2 over 3 is 0 each
    // with 2 left over, so the last target gets nothing but still uses up its frame.
    for (const Row& row : std::vector<Row>{{7, {3, 2, 2}}, {6, {2, 2, 2}}, {2, {1, 1, 0}}}) {
        // The fixture lives for the whole table. Without this the records of the row before would
        // fail the emptiness check below, and its targets would still be counted in the shares.
        targets.clear();
        transActions.clear();
        for (int t = 0; t < 3; ++t) {
            AddTarget({static_cast<float>(t), 0.0f});
        }
        SkillSelectTransAnimation strategy;
        Use(strategy, SkillSelect::TransAnimation, R"({"selectNum":)" + Num(row.count) + "}");
        strategy.Prepare(*board);
        // A frame with no target on must not use up a turn: the first share is still expected in
        // the first frame after the switches.
        Frame(strategy);
        EXPECT_TRUE(transActions.empty()) << "no target is on yet";
        for (std::size_t t = 0; t < 3; ++t) {
            SwitchOn(t);
        }
        std::vector<int> shares;
        for (int frame = 0; frame < 4; ++frame) {
            // A share is measured as the growth of transActions within one frame, so a target that
            // gets nothing shows up as a 0 and keeps its place in the list.
            const std::size_t before = transActions.size();
            Frame(strategy);
            shares.push_back(static_cast<int>(transActions.size() - before));
        }
        std::vector<int> expected = row.shares;
        expected.push_back(0);  // every target consumed
        EXPECT_EQ(shares, expected) << row.count;
        // The index rests one past the last target, and the idle fourth frame does not push it
        // further.
        EXPECT_EQ(strategy.TargetIndex(), 3);
    }
}

TEST_F(SkillSelectTest, ADiscTakesBlocksStrictlyInsideItsScaledRadius) {
    // The radius 1.5 on a target of scale 2 reaches 3.0. The block at 2.9 and the one at the
    // centre are in, the one at exactly 3.0 is out because the comparison is strict, and 3.1 is
    // beyond it.
    const std::vector<float> distances = {2.9f, 3.0f, 3.1f, 0.0f};
    for (float d : distances) {
        board->GetBlockList().Add(Chara(1, {d, 0.0f}));
    }
    AddTarget({0.0f, 0.0f}, 2.0f);
    SwitchOn(0);
    SkillSelectBlockAniamtion strategy;
    Use(strategy, SkillSelect::BlockAnimation,
        R"({"blockTarget":"Chara","selectRadius":{"num":[{"num":1.5,"prob":1}]}})");
    strategy.Prepare(*board);
    Frame(strategy);
    const auto& list = board->GetBlockList().List();
    using Pick = std::pair<const BlockObject*, int>;
    // Picks follow the board's list order and not the distance: the block at 2.9 comes before the
    // one at 0.
    EXPECT_EQ(picks, (std::vector<Pick>{{list[0], 0}, {list[3], 0}}));
    EXPECT_EQ(targetActives, std::vector<int>{1});
}

TEST_F(SkillSelectTest, ARingLeavesItsInsideAndTakesABlockOnce) {
    // With an inner radius of 1 and an outer one of 2, only the block at 1.5 lies in the ring: 0.5
    // falls in the hole and 2.5 outside.
    for (float d : {0.5f, 1.5f, 2.5f}) {
        board->GetBlockList().Add(Chara(2, {0.0f, d}));
    }
    AddTarget({0.0f, 0.0f});
    SwitchOn(0);
    SkillSelectBlockAniamtion strategy;
    Use(strategy, SkillSelect::BlockAnimation,
        R"({"blockTarget":"Chara","selectRadius":{"num":[{"num":2,"prob":1}]},)"
        R"("unSelectRadius":{"num":[{"num":1,"prob":1}]}})");
    strategy.Prepare(*board);
    Frame(strategy);
    // The same block is still in the ring on this second frame, so a single entry in picks shows
    // that it is not taken again.
    Frame(strategy);
    using Pick = std::pair<const BlockObject*, int>;
    EXPECT_EQ(picks, (std::vector<Pick>{{board->GetBlockList().List()[1], 0}}));
    EXPECT_EQ(effects[0], 1);
}

TEST_F(SkillSelectTest, NumberJudgesKeepTheirCandidates) {
    struct Row {
        // A piece of JSON that is spliced into the parameters below, so it carries its own quotes
        // but no braces.
        std::string judge;
        std::vector<std::string> rows;
        std::vector<int> sizes;         // of the laid blocks in board order; empty: all 1
        std::vector<std::string> kept;  // cells "column,row"
    };
    // Ties are all kept: sizes 1, 3, 3, 2 give both 3s for Max. In the "11.2" and "..12" board the
    // 1 at "2,1" touches only a 2 and gaps, so it alone has no equal neighbour. In the last row
    // the 0s are the main blocks: the 1 at "0,0" touches two of them, while the 0s do not touch
    // each other.
    const std::vector<Row> table = {
        {R"("judge":"Size","num":"Max")", {"1111"}, {1, 3, 3, 2}, {"1,0", "2,0"}},
        {R"("judge":"Size","num":"Min")", {"1111"}, {2, 3, 1, 1}, {"2,0", "3,0"}},
        {R"("judge":"AdjacentSameBlock","num":"NotZero")",
         {"11.2", "..12"},
         {},
         {"0,0", "1,0", "3,0", "3,1"}},
        {R"("judge":"AdjacentSameBlock","num":"Zero")", {"11.2", "..12"}, {}, {"2,1"}},
        {R"("judge":"AdjacentMainBlock","num":"NotZero")", {"10.2", "0..1"}, {}, {"0,0"}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.judge);
        // The owners are destroyed while the list still points to them; once it is cleared there
        // is no way to reach them from here.
        for (BlockObject* block : board->GetBlockList().List()) {
            engine::SceneObject::Destroy(&block->Owner());
        }
        board->GetBlockList().List().clear();
        Lay(row.rows);
        for (std::size_t i = 0; i < row.sizes.size(); ++i) {
            // Sizes have to be set before Prepare, which is where the judge compares them.
            board->GetBlockList().List()[i]->SetSizeReplenish(row.sizes[i]);
        }
        // A count of 9 is more than any row lays, so the count cuts nothing and SelectList shows
        // exactly what the judge kept.
        SkillSelectBlockNumber strategy;
        Use(strategy, SkillSelect::BlockNumber,
            R"({"blockTarget":"Chara",)" + row.judge + R"(,"selectNum":)" + Num(9) + "}");
        strategy.Prepare(*board);
        std::vector<std::string> kept;
        for (const std::string& cell : row.kept) {
            // Reads single digits only: "3,1" is column 3 from character 0 and row 1 from
            // character 2.
            kept.push_back(Id(At(cell[0] - '0', cell[2] - '0')));
        }
        std::vector<std::string> got;
        for (const BlockObject* block : strategy.SelectList().List()) {
            got.push_back(Id(block));
        }
        // Both sides are sorted because only membership is tested here, not the order of the list.
        std::sort(kept.begin(), kept.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, kept);
    }
}

TEST_F(SkillSelectTest, BlocksTakenBeforeTheirTurnAreSkipped) {
    Lay({"1212"});
    AddTarget({0.0f, 0.0f});
    AddTarget({0.0f, 0.0f});
    SkillSelectBlockNumber strategy;
    Use(strategy, SkillSelect::BlockNumber,
        R"({"blockTarget":"Chara","judge":"Size","num":"NotZero","selectNum":)" + Num(4) + "}");
    strategy.Prepare(*board);
    // Two of the four are taken by another skill meanwhile: the targets get what is left.
    strategy.SelectList().List()[0]->SetFlag(BlockObject::EFlags::SkillImpact);
    // The flags are set after Prepare, so both blocks are already in the list and the check has to
    // happen when a target's turn comes.
    strategy.SelectList().List()[2]->SetFlag(BlockObject::EFlags::SkillImpact);
    SwitchOn(0);
    SwitchOn(1);
    Frame(strategy);
    Frame(strategy);
    // Skipped blocks stay in SelectList, so the two that were left are still its entries 1 and 3.
    EXPECT_EQ(Selected(), (std::vector<std::string>{Id(strategy.SelectList().List()[1]),
                                                    Id(strategy.SelectList().List()[3])}));
    EXPECT_EQ(effects[0], 2);
}

TEST_F(SkillSelectTest, BlockAllTakesEveryFreeBlockOfItsKindsAtTheEnd) {
    Lay({"C12B"});
    // This takes the 1 out of play. Of "C12B" that leaves the 2 and the B, as the C belongs to
    // neither of the two kinds asked for.
    board->GetBlockList().List()[1]->SetFlag(BlockObject::EFlags::SkillImpact);
    AddTarget({0.0f, 0.0f});
    SwitchOn(0);
    SkillSelectBlockAll strategy;
    Use(strategy, SkillSelect::BlockAll, R"({"blockTarget":"Chara, Bomb"})");
    strategy.Prepare(*board);
    // The frame only activates the target; the blocks are not selected until AnimationEndSelect is
    // called.
    Frame(strategy);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(targetActives, std::vector<int>{1});
    strategy.AnimationEndSelect(*board, board->GetBlockList(), *this);
    EXPECT_EQ(Selected(), (std::vector<std::string>{Id(At(2, 0)), Id(At(3, 0))}));
}

TEST_F(SkillSelectTest, PriorityOnlyWithoutMatchesSelectsNothing) {
    // There is no main block, a 0, on this board. With isPriorityOnly the other blocks may not
    // fill in, so the list stays empty although 3 are asked for.
    Lay({"1212"});
    AddTarget({0.0f, 0.0f});
    SwitchOn(0);
    SkillSelectBlockRandom strategy;
    Use(strategy, SkillSelect::BlockRandom,
        R"({"blockTarget":"Chara","isPriorityOnly":true,"isPriorityMainBlock":true,"selectNum":)" +
            Num(3) + "}");
    strategy.Prepare(*board);
    EXPECT_TRUE(strategy.SelectList().List().empty());
    // A switched-on target with an empty list has to get through its frame without selecting
    // anything.
    Frame(strategy);
    EXPECT_TRUE(Selected().empty());
}

// The same seed gives the same list; equal sizes keep the shuffled order under a size sort.
TEST_F(SkillSelectTest, RandomListsAreReplayedFromTheSeedAndSortStably) {
    Lay({"1212", "2121"});
    auto listOf = [&](const std::string& sort) {
        // Seeding before each run matters: otherwise the second call would go on from where the
        // first left the generator and give another order.
        engine::Random::SeedShared(99);
        SkillSelectBlockRandom strategy;
        // A count of 8 covers the whole board, so the lists compared are full orderings and not
        // just samples.
        Use(strategy, SkillSelect::BlockRandom,
            R"({"blockTarget":"Chara","sortSize":")" + sort + R"(","selectNum":)" + Num(8) + "}");
        strategy.Prepare(*board);
        std::vector<std::string> ids;
        for (const BlockObject* block : strategy.SelectList().List()) {
            ids.push_back(Id(block));
        }
        return ids;
    };
    const auto unsorted = listOf("None");
    EXPECT_EQ(listOf("None"), unsorted);
    EXPECT_EQ(listOf("ascending"), unsorted);
    EXPECT_EQ(listOf("descending"), unsorted);
}

TEST_F(SkillSelectTest, ARandomPickTakesTheBlocksAroundIt) {
    Lay({"1.....", "111..2"});
    AddTarget({0.0f, 0.0f});
    SwitchOn(0);
    SkillSelectBlockRandom strategy;
    // selectNum limits the picks and not the blocks each pick brings along, which is why one pick
    // ends in two selected blocks. The exclusion has a chance of 0, so it removes nothing.
    Use(strategy, SkillSelect::BlockRandom,
        R"({"blockTarget":"Chara","exclusionInfo":{"categries":["cat"],"prob":0},)"
        R"("sortPosition":"Center","sortDistance":"ascending",)"
        R"("selectRadius":{"num":[{"num":0.6,"prob":1}]},"selectNum":)" +
            Num(1) + "}");
    strategy.Prepare(*board);
    Frame(strategy);
    // The block nearest the origin comes first and takes the one it touches (0.6 + 0.58 > 1).
    EXPECT_EQ(Selected(), (std::vector<std::string>{Id(At(0, 0)), Id(At(0, 1))}));
}

TEST_F(SkillSelectTest, SentencesGroupTouchingBlocks) {
    Lay({"111111", "111111"});
    AddTarget({0.0f, 0.0f});
    AddTarget({0.0f, 0.0f});
    SkillSelectBlockRandomSentence strategy;
    Use(strategy, SkillSelect::BlockRandomSentence,
        R"({"blockTarget":"Chara","selectNum":)" + Num(7) + R"(,"sentenceNum":)" + Num(2) + "}");
    strategy.Prepare(*board);
    // With only the first target on, all 7 blocks must already be in skillTargets, even those that
    // the second target will take.
    SwitchOn(0);
    Frame(strategy);
    EXPECT_EQ(skillTargets.size(), 7u) << "the whole selection becomes targets at the first";
    SwitchOn(1);
    Frame(strategy);
    EXPECT_EQ(Selected().size(), 7u);
    // Goes over the whole board, chosen blocks or not, since a reservation must not outlast the
    // selection.
    for (const BlockObject* block : board->GetBlockList().List()) {
        EXPECT_FALSE(block->TestFlag(BlockObject::EFlags::ReserveSelect));
    }
}

// A group count of 0 must not empty the selection. The 7 asked for also exceed the three blocks
// laid, so the list simply ends at 3.
TEST_F(SkillSelectTest, ASentenceOfNoGroupsCountsAsOne) {
    Lay({"11", "1."});
    SkillSelectBlockRandomSentence strategy;
    Use(strategy, SkillSelect::BlockRandomSentence,
        R"({"blockTarget":"Chara","selectNum":)" + Num(7) + R"(,"sentenceNum":)" + Num(0) + "}");
    strategy.Prepare(*board);
    EXPECT_EQ(strategy.SelectList().List().size(), 3u);
}

// Uses the real generator, because making up a shortfall needs blocks that are actually created.
class SkillSelectRefillTest : public SkillSelectFixture {
protected:
    SkillSelectRefillTest() : SkillSelectFixture(EGenerator::Real) {}
};

TEST_F(SkillSelectRefillTest, APriorityShortfallIsMadeUpWithNewBlocksWithinTheLimit) {
    Lay({"C1010"});
    charaIndex = 1;
    struct Row {
        int selectNum;
        int limit;
        std::size_t listSize;
    };
    // Only two blocks of character 1 are laid, so asking for 5 needs three new ones. Asking for a
    // billion must stop at the limit, with 8 in the list. The board is not laid again between the
    // rows.
    for (const Row& row : std::vector<Row>{{5, 100, 5}, {1000000000, 8, 8}}) {
        blockLimit = row.limit;
        SkillSelectBlockRandom strategy;
        Use(strategy, SkillSelect::BlockRandom,
            R"({"blockTarget":"Chara","isPriorityOnly":true,"isPrioritySelf":true,)"
            R"("isReplenish":true,"selectNum":)" +
                Num(row.selectNum) + "}");
        strategy.Prepare(*board);
        ASSERT_EQ(strategy.SelectList().List().size(), row.listSize);
        // Old and new blocks must look alike here; the 0s on the board may not be used to fill the
        // gap.
        for (const BlockObject* block : strategy.SelectList().List()) {
            EXPECT_EQ(block->CharaIndex(), 1);
            EXPECT_EQ(block->Size(), 1);
        }
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Skill
