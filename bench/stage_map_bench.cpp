// The busy map of every stage kind opened from its answer with its bundles already on the
// device, until its arrival has ended and it takes touches, with the frames it takes; and a
// frame of the road running on after a flick, with its allocations.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "Scenes/StageMap/StageMapLineList.h"
#include "Scenes/StageMap/StageMapTextList.h"
#include "allocation_counter.h"
#include "engine/core/time.h"
#include "tests/stagemap/KindsStageMap.h"

namespace {

using stagemap_test::KindsStageMap;

void Counts(benchmark::State& state) {
    if (KindsStageMap::Scene() == nullptr) {
        return;
    }
    const auto& scene = *KindsStageMap::Scene();
    state.counters["stages"] = static_cast<double>(scene.StageList()->Stages().size());
    state.counters["lines"] = static_cast<double>(scene.LineList()->Lines().size());
    state.counters["texts"] = static_cast<double>(scene.TextList()->Texts().size());
    state.counters["ripples"] = static_cast<double>(KindsStageMap::Ripples());
}

void BM_StageMapOpenFromAnswer(benchmark::State& state) {
    KindsStageMap app;
    if (!app.Arrive()) {
        state.SkipWithError("the map did not open");
        return;
    }
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!app.Leave()) {
            state.SkipWithError("the map did not close");
            break;
        }
        const std::int64_t before = engine::Time::FrameCount();
        state.ResumeTiming();
        if (!app.OpenFromAnswer()) {
            state.SkipWithError("the map did not open again");
            break;
        }
        frames = engine::Time::FrameCount() - before;
    }
    state.counters["frames"] = static_cast<double>(frames);
    Counts(state);
}
BENCHMARK(BM_StageMapOpenFromAnswer)->Unit(benchmark::kMillisecond);

// One flick each way per iteration, only the 120 frames of each run timed.
void BM_StageMapFlingFrame(benchmark::State& state) {
    KindsStageMap app;
    if (!app.Arrive()) {
        state.SkipWithError("the map did not open");
        return;
    }
    app.Harness().StepFrames(30);
    std::uint64_t allocated = 0;
    std::int64_t frames = 0;
    float dy = -240;
    for (auto _ : state) {
        state.PauseTiming();
        app.Flick(dy);
        dy = -dy;
        state.ResumeTiming();
        for (int frame = 0; frame < 120; ++frame) {
            const std::uint64_t before = bench::ThreadAllocationCount();
            app.Harness().StepFrames(1);
            allocated += bench::ThreadAllocationCount() - before;
        }
        frames += 120;
    }
    state.counters["frame_s"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(frames);
    Counts(state);
}
BENCHMARK(BM_StageMapFlingFrame);

}  // namespace
