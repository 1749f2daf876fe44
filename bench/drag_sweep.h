#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "allocation_counter.h"
#include "engine/testing/harness.h"

namespace bench {

// The frames of a finger held down at `at` and swept some 300 points each way along one axis,
// one sweep of 120 frames per iteration. The seconds per frame (shown with their unit prefix,
// e.g. 7.5u) and the allocations per frame go to the state's counters.
inline void MeasureDragSweeps(benchmark::State& state, engine::testing::Harness& h, engine::Vec2 at,
                              bool vertical) {
    h.TouchDown(0, at);
    h.StepFrames(1);
    std::uint64_t allocated = 0;
    long frames = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 120; ++frame) {
            const float offset = 300 * std::sin(static_cast<float>(frame) * 0.0524f);
            const std::uint64_t before = AllocationCount();
            h.TouchMove(0, vertical ? engine::Vec2{at.x, at.y + offset}
                                    : engine::Vec2{at.x + offset, at.y});
            h.StepFrames(1);
            allocated += AllocationCount() - before;
        }
        frames += 120;
    }
    h.TouchUp(0, at);
    state.counters["frame_s"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(frames);
}

}  // namespace bench
