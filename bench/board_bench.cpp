#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/bench_board_rows.h"
#include "engine/physics/box2d_driver.h"
#include "tests/board/BoardFixture.h"

namespace {

using namespace Zavel::Scenes::Game::Blocks;
using Zavel::Scenes::Game::ESelecter;

// 150 blocks on a 15 x 10 lattice in three character bands, the Center among them. The chain
// of 12 along the top row stays queued and one block stays in its explosion wait (both times
// are long), so every measured step does the same work. The board runs on the stand-in or the
// real generator.
class BenchBoard : public BoardFixture {
public:
    explicit BenchBoard(bool box2d, bool realGenerator = false)
        : BoardFixture(box2d ? engine::MakeBox2DDriver() : engine::MakeNullPhysicsDriver(), kSeed,
                       realGenerator ? EGenerator::Real : EGenerator::StandIn) {
        tuning.managerParam =
            BoardTuning::Parse(
                TinyTuning::Replace(
                    TinyTuning::Replace(TinyTuning::kManager, R"("deleteIntervalNormal":0.08)",
                                        R"("deleteIntervalNormal":1000)"),
                    R"("explosionWaitNormal":0.8)", R"("explosionWaitNormal":1000)"),
                TinyTuning::Types(), TinyTuning::kGenerator)
                .managerParam;
        gameParam.Init(tuning.managerParam);
        board->GetBlockGameParam().Init(tuning.managerParam);
        Lay(bench::BenchBoardRows());
        Start();
    }
    void TestBody() override {}

    void QueueChainAndExplosion() {
        for (int c = 0; c < 12; ++c) {
            board->SelectBlock(ESelecter::Player, At(c, 0), BlockManager::EChain::Next, true);
        }
        board->SelectListDelete(ESelecter::Player, true);
        At(14, 9)->SetSizeReplenish(5);
        Step(2);
    }
    void BoardStep() { board->UpdateState(kDt); }
    // A frame without the test trace: the engine, then the board.
    void FrameStep() {
        harness.StepFrames(1, kDt);
        board->UpdateState(kDt);
    }
    BlockManager& Board() { return *board; }
    BlockObject* Block(int column, int row) { return At(column, row); }
};

void BM_BoardStep(benchmark::State& state) {
    const bool withPhysics = state.range(0) == 1;
    const bool realGenerator = state.range(1) == 1;
    BenchBoard board(withPhysics, realGenerator);
    board.QueueChainAndExplosion();
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        if (withPhysics) {
            board.FrameStep();
        } else {
            board.BoardStep();
        }
    }
    state.SetLabel(std::string(withPhysics ? "frame with Box2D step" : "board step, null physics") +
                   (realGenerator ? ", generator" : ", stand-in"));
}
BENCHMARK(BM_BoardStep)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"box2d", "generator"})
    ->Unit(benchmark::kMicrosecond);

// One selection change each way (next, then back) with the chain guide lit after each.
void BM_SelectionChangeWithGuide(benchmark::State& state) {
    BenchBoard board(false);
    auto& manager = board.Board();
    BlockObject* first = board.Block(1, 4);
    BlockObject* second = board.Block(2, 4);
    manager.SelectBlock(ESelecter::Player, first, BlockManager::EChain::Next, true);
    for (auto _ : state) {
        manager.SelectBlock(ESelecter::Player, second, BlockManager::EChain::Next, true);
        manager.SearchTouchBlocks(second);
        manager.SelectBlock(ESelecter::Player, second, BlockManager::EChain::Back, true);
        manager.SearchTouchBlocks(first);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_SelectionChangeWithGuide)->Unit(benchmark::kMicrosecond);

}  // namespace
