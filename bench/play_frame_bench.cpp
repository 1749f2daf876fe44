#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/allocation_counter.h"
#include "tests/game/SteadyPlay.h"

namespace {

// A steady frame of the app's Game scene in free play (board, Box2D, HUD, skills, effects,
// sound; no drawing) with the board holding 50, 150 or 300 blocks at rest. A fixed count of
// frames, so that each run builds the scene once and the play stays the same over the run.
void BM_PlayFrame(benchmark::State& state) {
    const int blocks = static_cast<int>(state.range(0));
    Zavel::Scenes::Game::SteadyPlay play;
    if (!play.Start(blocks)) {
        state.SkipWithError("the play never reached free play with its board grown");
        return;
    }
    // Zero when the pile came to rest before the frames, as it should; one that never does is
    // measured as it is, and shows here.
    state.counters["awake"] = play.AwakeBlocks();
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            play.h.StepFrames(1);
        }
    }
    state.counters["blocks"] = play.BlockCount();
}
BENCHMARK(BM_PlayFrame)
    ->Arg(50)
    ->Arg(150)
    ->Arg(300)
    ->ArgName("blocks")
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

// A busy frame of the same play: a finger held on a chain (its line drawn), coins in the air
// to the HUD (a new payment whenever the last coin has landed) and a scene card's passive
// running, on a board of 150 blocks.
void BM_PlayFrameBusy(benchmark::State& state) {
    using Zavel::Scenes::Game::SteadyPlay;
    SteadyPlay play;
    if (!play.Start(static_cast<int>(state.range(0)), SteadyPlay::Deck::CoinsAndPassive) ||
        !play.HoldAChainUnderThePassive()) {
        state.SkipWithError("the play never held a chain under its running passive");
        return;
    }
    std::int64_t framesWithCoins = 0;
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            play.KeepCoinsFlying();
            play.h.StepFrames(1);
            framesWithCoins += play.FlyingCoins() > 0 ? 1 : 0;
        }
    }
    state.counters["coinFrames"] = benchmark::Counter(static_cast<double>(framesWithCoins),
                                                      benchmark::Counter::kAvgIterations);
    state.counters["busy"] = play.IsBusy() ? 1 : 0;
    state.counters["blocks"] = play.BlockCount();
}
BENCHMARK(BM_PlayFrameBusy)
    ->Arg(150)
    ->ArgName("blocks")
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
