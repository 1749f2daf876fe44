// A frame of the stage-map result while its score counts up, and while a party of four fills
// its gauges through three levels each, with the allocations per frame. Each phase is shorter
// than the benchmark's default run, so the frames measured are a fixed number inside it.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "tests/chrome/OpenedResult.h"

namespace {

// Frames measured inside the 1.2 s count-up and inside the three levels' fill.
constexpr int kCountUpFrames = 40;
constexpr int kGrowthFrames = 120;

struct OpenedResult : chrome_test::OpenedResult {
    void TestBody() override {}
};

void BM_PuzzleResultCountUpFrame(benchmark::State& state) {
    OpenedResult app;
    app.StepUntil([&] { return app.View().uiScore->DispScore() > 0; });
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            app.h.StepFrames(1);
        }
    }
    state.counters["counting"] = app.View().uiScore->DispScore() < 1234567 ? 1 : 0;
}
BENCHMARK(BM_PuzzleResultCountUpFrame)->Iterations(kCountUpFrames);

void BM_PuzzleResultMemberGrowthFrame(benchmark::State& state) {
    OpenedResult app;
    app.TapNextForTheGrowth();
    auto& gauge = *app.View().puzzleMemberResult->Members().front()->fuboExp;
    app.StepUntil([&] { return gauge.Fill() > 0.3f; });
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            app.h.StepFrames(1);
        }
    }
    state.counters["filling"] = gauge.LevelCounter() < 13 ? 1 : 0;
}
BENCHMARK(BM_PuzzleResultMemberGrowthFrame)->Iterations(kGrowthFrames);

}  // namespace
