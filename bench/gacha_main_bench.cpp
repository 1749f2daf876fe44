// A frame of the Gacha scene's main view (three chara gachas on the carousel, their single,
// multi and daily buttons priced from the player's balances every frame) once its template
// and banner pictures are in; and a frame in which the gems moved, so the buttons are rebuilt.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "allocation_counter.h"
#include "tests/gacha/GachaMainOnScreen.h"

namespace {

using Zavel::Common::Network::Http::Protocol::Data::GachaType;

struct GachaMainApp : gacha_test::GachaMainOnScreen {
    void TestBody() override {}

    GachaMainApp() {
        SetBalance(20000, 5000);
        Open(gacha_test::ThreeOfEachType(), GachaType::character);
        h.StepFrames(60);
    }
};

void BM_GachaMainFrame(benchmark::State& state) {
    GachaMainApp app;
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        app.h.StepFrames(1);
    }
}
BENCHMARK(BM_GachaMainFrame);

void BM_GachaMainFrameBalanceMoved(benchmark::State& state) {
    GachaMainApp app;
    std::uint64_t allocated = 0;
    std::int64_t gems = 5000;
    for (auto _ : state) {
        // Between 5,000 and 5,001 gems: the price texts and the held count are set again.
        gems ^= 1;
        app.SetBalance(20000, gems);
        const std::uint64_t before = bench::AllocationCount();
        app.h.StepFrames(1);
        allocated += bench::AllocationCount() - before;
    }
    state.counters["frame_allocs"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GachaMainFrameBalanceMoved);

}  // namespace
