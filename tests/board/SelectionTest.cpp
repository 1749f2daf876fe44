/*
 * Checks how blocks enter and leave the player's selection, and what a touch changes on the blocks
 * around it. Layouts are rows of text in which digits are characters, C is the Center and a dot is
 * an empty cell; At finds a block by column and row. Some tests call the board's selection methods
 * directly, while others move a TouchDriver over block positions so that the whole touch path
 * runs. The results are read from the player's list, from block flags and from the recorded
 * effects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/board/BoardFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

using EChain = BlockManager::EChain;
using EFlags = BlockObject::EFlags;

class SelectionTest : public BoardFixture {};

// Selection results against a chain laid along the top row.
TEST_F(SelectionTest, CheckSelectBlockResults) {
    Lay({"0001", "1.0.", "..00"});
    // Builds the chain through SelectBlock without asking CheckSelectBlock first, and resets the
    // list so that rows do not affect each other.
    const auto select = [&](std::vector<BlockObject*> chain) {
        board->ResetSelectList(ESelecter::Player);
        for (auto* b : chain) {
            board->SelectBlock(ESelecter::Player, b, EChain::Next, true);
        }
    };
    BlockObject* a = At(0, 0);
    BlockObject* b = At(1, 0);
    BlockObject* c = At(2, 0);
    struct Row {
        const char* what;
        std::vector<BlockObject*> chain;
        BlockObject* candidate;
        EChain chainResult;
        // For Back this is the block to drop, not the one touched: with a, b, c selected, touching
        // b gives c.
        BlockObject* resultBlock;
    };
    const std::vector<Row> rows = {
        {"empty list takes anything", {}, At(3, 0), EChain::Next, At(3, 0)},
        {"neighbour of the same character", {a}, b, EChain::Next, b},
        {"the block before the last backs out the last", {a, b, c}, b, EChain::Back, c},
        {"a single block touched again", {a}, a, EChain::None, nullptr},
        {"the last block itself", {a, b}, b, EChain::None, nullptr},
        {"an earlier block", {a, b, c, At(2, 1)}, b, EChain::None, nullptr},
        {"chains but not adjacent", {a}, At(2, 1), EChain::None, nullptr},
        {"adjacent but another character", {c}, At(3, 0), EChain::None, nullptr},
        {"no block", {a}, nullptr, EChain::None, nullptr},
    };
    for (const auto& r : rows) {
        select(r.chain);
        const auto result = board->CheckSelectBlock(ESelecter::Player, r.candidate);
        EXPECT_EQ(result.Chain, r.chainResult) << r.what;
        EXPECT_EQ(result.Block, r.resultBlock) << r.what;
    }
    select({a});
    // The same chain and candidate were accepted in the second row of the table, so the refusal
    // comes from this flag alone.
    b->SetFlag(EFlags::ReserveDelete);
    EXPECT_EQ(board->CheckSelectBlock(ESelecter::Player, b).Chain, EChain::None) << "queued";
}

TEST_F(SelectionTest, AnyChainAcceptsBelowItsCount) {
    Lay({"0120"});
    // The 1 is the key that EndAnyChain takes again below, and the 3 is the count. Neighbours in
    // this layout differ in character, so the first two candidates pass just because of the
    // any-chain.
    board->StartAnyChain(1, 3);
    struct Row {
        int selected;
        EChain expected;
    };
    for (const auto& r :
         std::vector<Row>{{1, EChain::Next}, {2, EChain::Next}, {3, EChain::None}}) {
        board->ResetSelectList(ESelecter::Player);
        for (int i = 0; i < r.selected; ++i) {
            board->SelectBlock(ESelecter::Player, At(i, 0), EChain::Next, true);
        }
        EXPECT_EQ(board->CheckSelectBlock(ESelecter::Player, At(r.selected, 0)).Chain, r.expected)
            << r.selected;
    }
    board->EndAnyChain(1);
    EXPECT_FALSE(board->IsAnyChain());
}

TEST_F(SelectionTest, ATouchChainsThroughTheCenterByTheCharacterBeforeIt) {
    Lay({".1.", "0C2", ".0."});
    // In fever the Center is connectable from the first touch on.
    static_cast<BlockObjectCenter*>(At(1, 1))->StartFever();
    TouchDriver touch(*board);
    // The count goes to 1 on the 0, to 2 on the Center, stays there over the 1 and the 2, and
    // reaches 3 on the lower 0. Moving back over the same path takes it to 2 and then 1.
    touch.Down(At(0, 1)->Pos());
    ASSERT_EQ(Player().Count(), 1);
    touch.Move(At(1, 1)->Pos());
    ASSERT_EQ(Player().Count(), 2);
    // After the Center a block must chain with character 0 by its own rule: 2's does not.
    touch.Move(At(1, 0)->Pos());
    touch.Move(At(2, 1)->Pos());
    EXPECT_EQ(Player().Count(), 2);
    touch.Move(At(1, 2)->Pos());
    EXPECT_EQ(Player().Count(), 3);
    EXPECT_EQ(Player().LastObject(), At(1, 2));
    touch.Move(At(1, 1)->Pos());  // back onto the Center
    EXPECT_EQ(Player().Count(), 2);
    EXPECT_FALSE(touch.Cancelled()) << "a step back cancels only a single block";
    touch.Move(At(0, 1)->Pos());
    EXPECT_EQ(Player().Count(), 1);
    EXPECT_TRUE(touch.Cancelled());
    touch.Cancel();
    EXPECT_EQ(Player().Count(), 0);
    // Covers blocks dropped by stepping back as well as the one released by the cancel, since a
    // flag left on would keep a block marked as selected.
    for (auto* block : board->GetBlockList().List()) {
        EXPECT_FALSE(block->TestFlag(EFlags::Select));
    }
}

TEST_F(SelectionTest, TouchingWidensTheRadiusOfBlocksThatChain) {
    Lay({"0120"});
    const float normal = At(0, 0)->SqrTouchRadius();
    TouchDriver touch(*board);
    touch.Down(At(0, 0)->Pos());
    EXPECT_EQ(board->GetBlockTouchInfo().TouchCharaIndex(), 0);
    // This block is three cells away from the touched one, so widening goes by character and does
    // not ask for adjacency.
    EXPECT_GT(At(3, 0)->SqrTouchRadius(), normal);
    // The test is asked of each block: 0 chains with 2, but 2's own rule does not take 0.
    EXPECT_FLOAT_EQ(At(2, 0)->SqrTouchRadius(), normal);
    EXPECT_FLOAT_EQ(At(1, 0)->SqrTouchRadius(), normal);
    touch.Cancel();
    // Minus one stands for no touched character; the radii must return to normal along with it.
    EXPECT_EQ(board->GetBlockTouchInfo().TouchCharaIndex(), -1);
    EXPECT_FLOAT_EQ(At(3, 0)->SqrTouchRadius(), normal);
    EXPECT_FALSE(effects.IsChainNumShown());
}

TEST_F(SelectionTest, AHeldExplosionGoesOffAtOnceWhenBackedOut) {
    Lay({"000"});
    // Size 5 is enough to explode, so the block would go off by itself if the selection did not
    // hold it.
    At(1, 0)->SetSizeReplenish(5);
    TouchDriver touch(*board);
    touch.Down(At(0, 0)->Pos());
    touch.Move(At(1, 0)->Pos());
    ASSERT_EQ(Player().Count(), 2);
    EXPECT_TRUE(At(1, 0)->TestFlag(EFlags::ExplosionStop));
    // A long wait shows that the hold does not run out while the block stays selected.
    Update(At(1, 0), 120);
    EXPECT_FALSE(At(1, 0)->TestFlag(EFlags::Explosion));
    // Stepping back drops the big block. It has waited long enough already, so it must explode
    // within two updates instead of starting its wait again.
    touch.Move(At(0, 0)->Pos());
    EXPECT_EQ(Player().Count(), 1);
    EXPECT_TRUE(At(1, 0)->TestFlag(EFlags::ExplosionImmidiate));
    Update(At(1, 0), 2);
    EXPECT_TRUE(At(1, 0)->TestFlag(EFlags::Explosion));
}

TEST_F(SelectionTest, GuideLightsTheReachableBlocks) {
    Lay({"001", "0.0"});
    TouchDriver touch(*board);
    touch.Down(At(0, 0)->Pos());
    EXPECT_TRUE(At(1, 0)->TestFlag(EFlags::Guide));
    EXPECT_TRUE(At(0, 1)->TestFlag(EFlags::Guide));
    EXPECT_TRUE(At(1, 0)->IsAnimeState(EBlockAnime::Shine));
    // Adjacent to the group but of another character. The next check is the opposite case: the
    // right character, but one column and one row away from At(1, 0), which does not count as
    // adjacent.
    EXPECT_FALSE(At(2, 0)->TestFlag(EFlags::Guide));
    EXPECT_FALSE(At(2, 1)->TestFlag(EFlags::Guide)) << "not adjacent to the group";
    EXPECT_FALSE(At(0, 0)->TestFlag(EFlags::Guide)) << "the touched block itself";
}

TEST_F(SelectionTest, AutoSelectTakesTheWholeChainBaseLast) {
    Lay({"001", "0.."});
    board->SearchAutoSelect(At(0, 0));
    ASSERT_EQ(Player().Count(), 3);
    // The search starts at the base yet puts it at the end of the list, where code that reads
    // LastObject finds it.
    EXPECT_EQ(Player().LastObject(), At(0, 0));
    board->ResetSelectList(ESelecter::Player);
    At(0, 0)->SetFlag(EFlags::Dead);
    board->SearchAutoSelect(At(0, 0));
    EXPECT_EQ(Player().Count(), 0) << "a busy base";
    // A null block with None must be accepted quietly and leave the list as it is.
    board->SelectBlock(ESelecter::Player, nullptr, EChain::None, true);
    EXPECT_EQ(Player().Count(), 0);
}

TEST_F(SelectionTest, ChainNumberShowsTheListSizeWithoutTheCenter) {
    Lay({"0C0"});
    // Size 3 differs from the two blocks selected, so the check shows that sizes are summed rather
    // than blocks counted, and that the Center adds nothing.
    At(0, 0)->SetSizeReplenish(3);
    board->SelectBlock(ESelecter::Player, At(0, 0), EChain::Next, true);
    board->SelectBlock(ESelecter::Player, At(1, 0), EChain::Next, true);
    board->DispChainNum(At(1, 0));
    // Stops the test here when nothing was recorded, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(effects.Requests().empty());
    EXPECT_EQ(effects.Requests().back().request, BlockEffectRecorder::ERequest::ChainNum);
    EXPECT_EQ(effects.Requests().back().value, 3);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
