// The home opened from a busy answer (12 buildings, 20 maps, 6 play icons and 8 mascots over
// the tiles under them) with its bundles already downloaded, until it takes touches, with the
// frames it takes; and a frame of a finger dragging the map, with its allocations.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "drag_sweep.h"
#include "engine/core/time.h"
#include "tests/areamap/BusyAreaMap.h"

namespace {

using areamap_test::BusyAreaMap;

void BM_AreaMapOpenFromCachedBundles(benchmark::State& state) {
    BusyAreaMap app;
    if (!app.ArriveHome() || !app.OpenBusy()) {
        state.SkipWithError("the home did not open");
        return;
    }
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!app.Leave()) {
            state.SkipWithError("the home did not close");
            break;
        }
        const std::int64_t before = engine::Time::FrameCount();
        state.ResumeTiming();
        if (!app.OpenBusy()) {
            state.SkipWithError("the busy home did not open");
            break;
        }
        frames = engine::Time::FrameCount() - before;
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["tiles"] = static_cast<double>(BusyAreaMap::Tiles());
}
BENCHMARK(BM_AreaMapOpenFromCachedBundles)->Unit(benchmark::kMillisecond);

void BM_AreaMapDragFrame(benchmark::State& state) {
    BusyAreaMap app;
    if (!app.ArriveHome() || !app.OpenBusy()) {
        state.SkipWithError("the home did not open");
        return;
    }
    app.Harness().StepFrames(30);
    bench::MeasureDragSweeps(state, app.Harness(), {320, 568}, true);
}
BENCHMARK(BM_AreaMapDragFrame);

}  // namespace
