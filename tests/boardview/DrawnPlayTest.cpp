/*
 * Plays sixty random finger strokes on a small dressed board and checks after each move that the
 * chain line matches the player's selection. Between strokes the board runs on for a random time,
 * so a new touch can meet blocks still animating or falling. At the end it is left alone to settle
 * and must be full again with no line showing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Scenes/Game/Blocks/BlockTemplates.h"
#include "Scenes/Game/Blocks/Line/BlockLineManager.h"
#include "engine/core/random.h"
#include "tests/board/BoardFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

// The board harness with every block dressed as the game scene's templates and a chain line:
// the rules must play as they do headless, now with real animators deciding when clips end.
class DrawnPlayTest : public BoardFixture {
protected:
    DrawnPlayTest() {
        dress = BlockTemplates::MakeDress(nullptr);
        line = engine::SceneObject::Create("line")->AddComponent<BlockLineManager>();
        line->SetTemplates(BlockTemplates::MakeLinePointTemplate(nullptr),
                           BlockTemplates::MakeLineSegmentTemplate(nullptr));
        // The layout holds 4 + 4 + 4 + 1 = 13 blocks, so a chain cannot outgrow a room of 16.
        line->Init(16);
        board->SetLineManager(line);
        Lay({"0120", "2C01", "1201", "..0."});
    }
    ~DrawnPlayTest() override { board->SetLineManager(nullptr); }

    BlockLineManager* line = nullptr;
};

TEST_F(DrawnPlayTest, RandomTouchesKeepTheBoardWholeAndTheLineOnTheSelection) {
    // A fixed seed repeats the same strokes on every run, so a failure can be replayed.
    engine::Random random(41);
    TouchDriver finger(*board);
    Start();
    // Aims at where the block is now, which may be off its cell's centre while it moves; with no
    // block near, the finger goes to the empty cell.
    auto aim = [&](int column, int row) {
        const BlockObject* block = Near(column, row);
        return block ? block->Pos() : Cell(column, row);
    };
    for (int touch = 0; touch < 60; ++touch) {
        int column = random.Range(0, 4), row = random.Range(0, 4);
        finger.Down(aim(column, row));
        for (int m = random.Range(0, 6); m > 0; --m) {
            Step();
            // The finger drifts from where it was, and the clamp keeps it on the 4 × 4 board:
            // column 3 plus 1 stays 3.
            column = std::clamp(column + random.Range(-1, 2), 0, 3);
            row = std::clamp(row + random.Range(-1, 2), 0, 3);
            finger.Move(aim(column, row));
            // No step lies between the move and this check, so the line has to change in the same
            // call as the selection. With nothing selected the segment count is 0, not -1.
            ASSERT_EQ(line->Points().Count(), Player().Count());
            ASSERT_EQ(line->Lines().Count(), std::max(Player().Count() - 1, 0));
        }
        finger.Up();
        Step(random.Range(1, 40));
    }
    // Time without a finger for the last deletions, falls and refills to finish before the blocks
    // are counted.
    Step(300);
    EXPECT_GT(generator.Refills().size(), 5u) << "the play deleted and refilled";
    EXPECT_EQ(board->GetBlockList().Count(), 13) << "every removed block was refilled";
    EXPECT_EQ(line->Points().Count(), 0);
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
