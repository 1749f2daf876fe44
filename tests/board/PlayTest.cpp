#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/box2d_driver.h"
#include "tests/board/BoardFixture.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

// A finger's action on a lattice cell at a frame.
struct Touch {
    enum class EKind { Down, Move, Up } kind;
    // Touches must be listed in frame order: Play looks just at the next entry, so one with a
    // frame already past would hold up the rest of the script.
    int frame;
    int column;
    int row;
};

// Twelve character blocks and the Center, 13 in all, which is the count the random play test
// compares with.
const std::vector<std::string> kLayout = {"0120", "2C01", "1201", "..0."};

std::unique_ptr<engine::PhysicsDriver> Driver(bool box2d) {
    return box2d ? engine::MakeBox2DDriver() : engine::MakeNullPhysicsDriver();
}

// A driver and a generator.
struct RunSetup {
    bool box2d;
    bool realGenerator;
};

// One board of the layout on a driver, driven by a finger.
class BoardRun : public BoardFixture {
public:
    BoardRun(RunSetup setup, std::uint64_t seed)
        : BoardFixture(Driver(setup.box2d), seed,
                       setup.realGenerator ? EGenerator::Real : EGenerator::StandIn) {
        Lay(kLayout);
    }
    // BoardRun is a test fixture created by hand inside another test. The empty body makes the
    // class concrete, and the layout is laid in the constructor because the framework does not run
    // this object.
    void TestBody() override {}

    // Plays the script; touches aim at whatever block is nearest their cell.
    std::vector<std::string> Play(const std::vector<Touch>& script, int frames) {
        TouchDriver finger(*board);
        Start();
        std::size_t next = 0;
        for (int f = 0; f < frames; ++f) {
            // Touches due in a frame are applied before that frame is stepped, and several may
            // share one frame.
            while (next < script.size() && script[next].frame == f) {
                apply(finger, script[next++]);
            }
            Step(1);
        }
        return trace;
    }

    // A finger that touches down on a random cell, wanders over neighbours and lets go.
    std::vector<std::string> PlayRandom(int frames, std::uint64_t seed) {
        engine::Random random(seed);
        std::vector<Touch> script;
        // Stopping 10 frames early leaves room for the last gesture. Range leaves out its upper
        // bound, so there are at most 5 moves and the finger lifts no later than 6 frames after it
        // touched down.
        for (int f = 0; f < frames - 10;) {
            int column = random.Range(0, 4);
            int row = random.Range(0, 4);
            script.push_back({Touch::EKind::Down, f, column, row});
            const int moves = random.Range(0, 6);
            for (int m = 1; m <= moves; ++m) {
                column = std::clamp(column + random.Range(-1, 2), 0, 3);
                row = std::clamp(row + random.Range(-1, 2), 0, 3);
                script.push_back({Touch::EKind::Move, f + m, column, row});
            }
            script.push_back({Touch::EKind::Up, f + moves + 1, 0, 0});
            // Keeps the script in frame order. With 2 moves from frame 10 the finger lifts at 13,
            // and the next touch comes at 14 or later.
            f += moves + 2 + random.Range(0, 30);
        }
        return Play(script, frames);
    }

    int BlockCount() const { return board->GetBlockList().Count(); }
    using BoardFixture::Refills;
    const BlockGenerator* Real() const { return realGenerator.get(); }

private:
    // The real generator's refills land off the lattice, in the refill fan: there a touch aims
    // at whichever block is nearest its cell.
    const BlockObject* target(int column, int row) {
        if (!realGenerator) {
            return Near(column, row);
        }
        // The first block is taken whatever its distance, so the starting value of best is not
        // compared; on a tie the earlier block in the list stays.
        const BlockObject* nearest = nullptr;
        float best = 0.0f;
        for (const BlockObject* block : board->GetBlockList().List()) {
            const float d = (block->Pos() - Cell(column, row)).Length();
            if (!nearest || d < best) {
                best = d;
                nearest = block;
            }
        }
        return nearest;
    }

    // The cell is turned into a block position at the moment of the touch, so the finger follows
    // blocks that have drifted. Without a block it aims at the bare cell, and lifting ignores the
    // position.
    void apply(TouchDriver& finger, const Touch& t) {
        const BlockObject* block = target(t.column, t.row);
        const engine::Vec2 at = block ? block->Pos() : Cell(t.column, t.row);
        if (t.kind == Touch::EKind::Down) {
            finger.Down(at);
        } else if (t.kind == Touch::EKind::Move) {
            finger.Move(at);
        } else {
            finger.Up();
        }
    }
};

std::vector<std::string> RunScript(RunSetup setup, const std::vector<Touch>& script) {
    // Both runs happen in one process. Without this the second would continue the shared sequence
    // where the first left it, and the traces could differ.
    engine::Random::SeedShared(5);
    BoardRun run(setup, 17);
    return run.Play(script, 300);
}

class PlayTest : public ::testing::TestWithParam<RunSetup> {};

using K = Touch::EKind;
// Two long drags, a tap, a short drag and a last tap. The pauses between them give the board time
// to settle, and the 0, 0 of an Up entry is not used.
const std::vector<Touch> kScript = {
    {K::Down, 2, 0, 0},  {K::Move, 3, 0, 1},   {K::Move, 4, 1, 2},  {K::Up, 5, 0, 0},
    {K::Down, 20, 3, 1}, {K::Move, 21, 3, 2},  {K::Move, 22, 2, 3}, {K::Up, 23, 0, 0},
    {K::Down, 40, 1, 0}, {K::Up, 41, 0, 0},    {K::Down, 90, 0, 2}, {K::Move, 91, 1, 2},
    {K::Up, 92, 0, 0},   {K::Down, 130, 2, 0}, {K::Up, 131, 0, 0},
};

TEST_P(PlayTest, OneScriptAndSeedGiveOneTrace) {
    const auto first = RunScript(GetParam(), kScript);
    const auto second = RunScript(GetParam(), kScript);
    // Two empty traces would be equal as well, so a minimum length shows that something was
    // played.
    EXPECT_GE(first.size(), 6u);
    EXPECT_EQ(first, second);
}

TEST_P(PlayTest, TwoMinutesOfRandomPlayKeepTheBoardWhole) {
    engine::Random::SeedShared(9);
    BoardRun run(GetParam(), 23);
    // 7200 frames, two minutes at 60 frames a second. The finger's seed is separate from the
    // board's, so the script does not depend on what the board draws.
    const auto trace = run.PlayRandom(120 * 60, 31);
    EXPECT_GT(run.Refills(), 20) << "the play deleted and refilled";
    if (const BlockGenerator* real = run.Real()) {
        EXPECT_EQ(real->ActiveBlockNum(), run.BlockCount()) << "every block made is counted";
        EXPECT_LE(run.BlockCount(), 13) << "the limit of 12 and the Center";
        EXPECT_GE(run.BlockCount(), 6) << "the refills keep the board filled";
    } else {
        EXPECT_EQ(run.BlockCount(), 13) << "every removed block was refilled";
    }
    std::size_t lists = 0;
    for (const auto& row : trace) {
        // Adds one for a row that contains the word, however often it occurs there.
        lists += row.find(" list ") != std::string::npos;
    }
    EXPECT_GT(lists, 20u);
}

INSTANTIATE_TEST_SUITE_P(DriversAndGenerators, PlayTest,
                         ::testing::Values(RunSetup{false, false}, RunSetup{true, false},
                                           RunSetup{false, true}, RunSetup{true, true}),
                         [](const auto& info) {
                             // Gives each pairing a readable test name, such as Box2DStandIn for
                             // {true, false}. The names must differ, as the framework rejects
                             // duplicates.
                             return std::string(info.param.box2d ? "Box2D" : "Null") +
                                    (info.param.realGenerator ? "Generator" : "StandIn");
                         });

}  // namespace
}  // namespace Zavel::Scenes::Game::Blocks
