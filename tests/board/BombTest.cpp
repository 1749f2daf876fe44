/*
 * Checks what a bomb does to the blocks around it: erase, resize or change them, and hurry queued
 * deletes. Each case builds its own BombBoard, because the bomb's kind, power and target are
 * constructor arguments. It then lays the rows, calls Start, chains the bomb's cell and steps the
 * board. Results come from the board's block list or from the trace, whose rows begin with the
 * step number and name blocks b0, b1 and so on in the order they were laid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/board/BoardFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

using Rows = std::vector<std::string>;

// A board with one bomb between two character blocks, a third block two cells away.
class BombBoard : public BoardFixture {
public:
    // Sets the bomb's parameters before a test calls Lay. The tests create this fixture as a plain
    // object, so the framework does not run SetUp or TearDown on it and the setup has to happen
    // here.
    BombBoard(EBombType type, int power, EBlockTarget target, bool bombCancel = false) {
        bombParam = BlockBombParam("bomb01", type, static_cast<int>(target), EDeleteSE::Erase, 1.0f,
                                   power, GameScoreType::SkillDelete01);
        board->SetBombCancel(bombCancel);
    }
    // The test base class leaves this pure virtual; without a body BombBoard could not be created
    // as a local object.
    void TestBody() override {}
    using BoardFixture::At;
    using BoardFixture::Cell;
    using BoardFixture::Chain;
    using BoardFixture::Lay;
    using BoardFixture::Start;
    using BoardFixture::Step;
    using BoardFixture::trace;
    BlockManager& Board() { return *board; }
};

struct KindRow {
    const char* what;
    EBombType type;
    int power;
    EBlockTarget target;
    const char* listRow;
    // Sizes of the blocks first at cells (0, 0), (2, 0), (3, 0) afterwards; 0 for one deleted.
    std::vector<int> sizes;
};

constexpr int kGone = 0;

TEST(Bomb, ABombActsByKindOnTheTargetsWithinItsReach) {
    const std::vector<KindRow> rows = {
        {"erase takes both neighbours into its list",
         EBombType::Erase,
         0,
         EBlockTarget::Chara,
         "0 list n=3 size=3 rensa=0 b1 b0 b2",
         {kGone, kGone, 1}},
        {"size grows the neighbours only",
         EBombType::Size,
         2,
         EBlockTarget::Chara,
         "0 list n=1 size=1 rensa=0 b1",
         {3, 3, 1}},
        {"a negative power takes sizes below 0 without reading before the size tables",
         EBombType::Size,
         -3,
         EBlockTarget::Chara,
         "0 list n=1 size=1 rensa=0 b1",
         {-2, -2, 1}},
        {"a size bomb that reaches explosion size",
         EBombType::Size,
         4,
         EBlockTarget::Chara,
         "0 list n=1 size=1 rensa=0 b1",
         {5, 5, 1}},
        {"a bomb for bosses leaves characters alone",
         EBombType::Erase,
         0,
         EBlockTarget::Boss,
         "0 list n=1 size=1 rensa=0 b1",
         {1, 1, 1}},
    };
    for (const auto& row : rows) {
        BombBoard board(row.type, row.power, row.target);
        board.Lay({"1B12"});
        // The pointers are taken before the bomb acts, while the cells are still filled.
        const std::vector<BlockObject*> blocks = {board.At(0, 0), board.At(2, 0), board.At(3, 0)};
        const BlockObject* bomb = board.At(1, 0);
        board.Start();
        board.Chain({BombBoard::Cell(1, 0)});
        ASSERT_FALSE(board.trace.empty()) << row.what;
        // The first row shows the delete list with the bomb leading and any erased neighbours
        // after it.
        EXPECT_EQ(board.trace.front(), row.listRow) << row.what;
        // What an erase takes leaves one interval after another behind the bomb.
        board.Step(20);
        const auto& list = board.Board().GetBlockList();
        EXPECT_FALSE(list.SearchBlock(bomb)) << row.what << ": the bomb is gone";
        std::vector<int> sizes;
        for (const BlockObject* block : blocks) {
            // A block is looked up by its address first, and its size is read only if the board
            // still lists it.
            sizes.push_back(list.SearchBlock(block) ? block->Size() : kGone);
        }
        EXPECT_EQ(sizes, row.sizes) << row.what;
    }
}

TEST(Bomb, AChangeBombTurnsItsNeighboursIntoOneCharacter) {
    // With separate draws the neighbours could still agree by chance under one seed; six seeds
    // make that unlikely to go unnoticed.
    for (int seed = 0; seed < 6; ++seed) {
        engine::Random::SeedShared(static_cast<std::uint64_t>(seed));
        BombBoard board(EBombType::Change, 0, EBlockTarget::Chara);
        board.Lay({"1B12"});
        board.Start();
        board.Chain({BombBoard::Cell(1, 0)});
        board.Step(2);
        const BlockObject* left = board.At(0, 0);
        const BlockObject* right = board.At(2, 0);
        ASSERT_TRUE(left && right);
        EXPECT_EQ(left->CharaIndex(), right->CharaIndex()) << "one draw for the whole bomb";
        EXPECT_EQ(board.At(3, 0)->CharaIndex(), 2) << "out of reach";
    }
}

TEST(Bomb, WithBombCancelABombSendsTheQueuedChainAtOnce) {
    struct Row {
        bool bombCancel;
        Rows deletes;
    };
    // b0 to b2 are the chain, b3 the bomb and b4 its neighbour. Without the cancel the chain goes
    // at 5, 10 and 15, the bomb on the very next step, and b4 five steps later. With it the whole
    // chain goes on step 2, the first step after the bomb is chained.
    const std::vector<Row> rows = {
        // The bomb's list waits behind the chain; what it erases leaves one interval after it.
        {false, {"5 delete b0", "10 delete b1", "15 delete b2", "16 delete b3", "21 delete b4"}},
        {true, {"2 delete b0", "2 delete b1", "2 delete b2", "3 delete b3", "3 delete b4"}},
    };
    for (const auto& row : rows) {
        BombBoard board(EBombType::Erase, 0, EBlockTarget::Chara, row.bombCancel);
        // The empty row keeps the chain out of the bomb's reach, so its blocks leave through the
        // queue alone.
        board.Lay({"000.", "....", "..B1"});
        board.Start();
        board.Chain({BombBoard::Cell(0, 0), BombBoard::Cell(1, 0), BombBoard::Cell(2, 0)});
        board.Step(1);
        board.Chain({BombBoard::Cell(2, 2)});
        board.Step(20);
        Rows deletes;
        for (const auto& r : board.trace) {
            // The trace also holds list rows, which say nothing about when a block leaves.
            if (r.find(" delete ") != std::string::npos) {
                deletes.push_back(r);
            }
        }
        EXPECT_EQ(deletes, row.deletes) << "bomb cancel " << row.bombCancel;
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
