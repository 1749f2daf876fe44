/*
 * Steps a whole board and checks what shows from outside: layers that settle after a wait, the
 * chain count needed for a delete, fever timings and the auto-chain switch. The constructor
 * replaces the fixture's manager tuning before a test lays its blocks. A test then lays rows of
 * characters, calls Start if it needs the board running, and moves time with Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/board/BoardFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

// Settling area centred on (0, 0), 2 x 2: x and y in [-1, 1).
class BoardStepTest : public BoardFixture {
protected:
    BoardStepTest() {
        Manager(R"("defaultLayerSetWait":0.5,)",
                R"("defaultLayerSetWait":0.5,"defaultLayer":1,"needChainCount":-2,)"
                R"("defaultLayerAreaCenter":{"x":0,"y":0},"defaultLayerAreaSize":{"x":2,"y":2},)");
    }
    void Manager(const std::string& from, const std::string& to) {
        auto manager = TinyTuning::Replace(TinyTuning::kManager, from, to);
        // The stock count of 3 is cut out so that the object names the key once, with the -2 put
        // in by the constructor.
        manager = TinyTuning::Replace(manager, R"({"needChainCount":3,)", "{");
        tuning.managerParam =
            BoardTuning::Parse(manager, TinyTuning::Types(), TinyTuning::kGenerator).managerParam;
        // The fixture's board already exists here, so it has to be initialised again to take up
        // the new parameters.
        board->Init(tuning.managerParam, effects, generator);
    }
};

TEST_F(BoardStepTest, NewBlocksSettleOnlyAfterTheirWaitAndInsideTheArea) {
    Lay({"00", ".."});
    BlockObject* inside = At(0, 0);
    BlockObject* onEdge = At(1, 0);
    Start();
    for (auto* block : {inside, onEdge}) {
        // Layer 3 differs from the default layer 1, so a block that settles can be told from one
        // that never moved.
        block->SetLayer(3);
    }
    // 29 and then 2 more steps bracket the 0.5 s wait, which keeps the test clear of rounding on
    // the exact step.
    Step(29);
    EXPECT_EQ(inside->GetLayer(), 3) << "0.5 s have not passed";
    Step(2);
    EXPECT_EQ(inside->GetLayer(), 1);
    Step(120);
    EXPECT_EQ(onEdge->GetLayer(), 3) << "the right edge is outside";
}

TEST_F(BoardStepTest, ANegativeNeedCountActsAsZeroAndTwoBlocksDelete) {
    EXPECT_EQ(board->NeedChainCount(), 0);
    Lay({"00"});
    Start();
    board->SelectBlock(ESelecter::Player, At(0, 0), BlockManager::EChain::Next, true);
    board->SelectBlock(ESelecter::Player, At(1, 0), BlockManager::EChain::Next, true);
    // Two blocks would be too few under the stock count of 3.
    EXPECT_TRUE(board->SelectListDelete(ESelecter::Player, true));
}

TEST_F(BoardStepTest, ShuffleListTimingsAndAutoChain) {
    Lay({"0120", "1201"});
    auto& shuffled = board->GetBlockShuffleList();
    EXPECT_EQ(&shuffled, &board->GetBlockShuffleList()) << "the same list object";
    EXPECT_EQ(shuffled.Count(), 8);
    const float normal = board->GetBlockGameParam().DeleteInterval();
    board->StartLastBonus();
    EXPECT_LT(board->GetBlockGameParam().DeleteInterval(), normal);
    board->EndFever();
    EXPECT_FLOAT_EQ(board->GetBlockGameParam().DeleteInterval(), normal);
    board->StartAutoChain();
    board->StartAutoChain();
    board->EndAutoChain();
    // Starts are counted: after two of them the first end leaves auto chain on, and the second
    // turns it off.
    EXPECT_TRUE(board->IsAutoChain());
    board->EndAutoChain();
    EXPECT_FALSE(board->IsAutoChain());
}

TEST_F(BoardStepTest, AnEmptyBoardStepsWithNoRounds) {
    Start();
    Step(3);
    EXPECT_EQ(board->RensaNum(), 0);
    EXPECT_FALSE(board->IsBlockMove());
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
