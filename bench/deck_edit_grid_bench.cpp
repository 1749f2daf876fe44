// The deck edit's grids of 500 owned chara cards or props flung by a finger through the event
// system, again and again down to their end, with warm caches: the seconds and allocations of a
// frame of drag or glide.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "allocation_counter.h"
#include "engine/testing/harness.h"
#include "tests/deckedit/CharaCardGridScroll.h"
#include "tests/deckedit/PropGridScroll.h"

namespace {

template <class Grid>
void flingThrough(benchmark::State& state, engine::testing::Harness& h, Grid& grid) {
    // Warm: once through to the end.
    while (!grid.IsAtEnd()) {
        grid.Fling(300);
        h.StepFrames(30);
    }
    grid.ToTop();
    std::uint64_t allocated = 0;
    long frames = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        grid.Fling(300);
        h.StepFrames(30);
        allocated += bench::AllocationCount() - before;
        frames += 35;
        if (grid.IsAtEnd()) {
            state.PauseTiming();
            grid.ToTop();
            state.ResumeTiming();
        }
    }
    state.counters["frame_s"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(frames);
}

void BM_DeckEditCharaCardGridFling(benchmark::State& state) {
    engine::testing::Harness h;
    Zavel::TestSupport::CharaCardGridScroll grid(h, 500);
    if (!grid.View().IsGridReady()) {
        state.SkipWithError("the grid is not ready");
        return;
    }
    flingThrough(state, h, grid);
}
BENCHMARK(BM_DeckEditCharaCardGridFling)->Unit(benchmark::kMillisecond);

void BM_DeckEditPropGridFling(benchmark::State& state) {
    engine::testing::Harness h;
    Zavel::TestSupport::PropGridScroll grid(h, 500);
    if (grid.Shown().empty()) {
        state.SkipWithError("the grid is not ready");
        return;
    }
    flingThrough(state, h, grid);
}
BENCHMARK(BM_DeckEditPropGridFling)->Unit(benchmark::kMillisecond);

}  // namespace
