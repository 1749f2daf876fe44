// The reward popups' lists on a steady scroll: the present box's page of 100 presents and a full
// mission tab, built from their popups' templates, moved 3 px a frame; items are frames, each
// the scroll's move and the runtime's step, with the heap allocations made.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "tests/reward/RewardListScroll.h"

namespace {

template <class TShow>
void scrollFrames(benchmark::State& state, TShow show) {
    engine::testing::Harness h;
    Zavel::TestSupport::RewardListScroll scroll(h);
    if (!show(scroll)) {
        state.SkipWithError("the list was not shown");
        return;
    }
    // One pass through every row first: each cell has been bound and each text laid out.
    for (int frame = 0; frame < 5000; ++frame) {
        scroll.ScrollFrame(3);
    }
    const bench::AllocationMeter meter(state);
    for (auto _ : state) {
        scroll.ScrollFrame(3);
    }
}

void BM_PresentBoxScrollFrame(benchmark::State& state) {
    scrollFrames(state, [](auto& scroll) { return scroll.ShowPresents() != nullptr; });
}
BENCHMARK(BM_PresentBoxScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_MissionListScrollFrame(benchmark::State& state) {
    scrollFrames(state, [](auto& scroll) { return scroll.ShowFullMissionCategory() != nullptr; });
}
BENCHMARK(BM_MissionListScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
