// One frame of 200 tweens running at once, as a busy screen has them: moves, fades and value
// counts, each on its own target.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/animation/tween_shortcuts.h"
#include "engine/animation/tweens.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace {

void BM_Tweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    std::vector<std::int64_t> counters(count);
    for (int i = 0; i < count; ++i) {
        auto* object = engine::SceneObject::Create("moving");
        engine::TweenPtr tween;
        switch (i % 3) {
            case 0:
                tween = engine::TweenLocalPosition(*object, {100, 50, 0}, 2.0);
                break;
            case 1:
                tween = engine::TweenLocalScale(*object, {2, 2, 1}, 1.5);
                break;
            default:
                tween = engine::Tweens::Value<std::int64_t>(
                    [&counters, i] { return counters[i]; },
                    [&counters, i](std::int64_t v) { counters[i] = v; }, 1'000'000, 1.0, object);
                break;
        }
        // Endless back-and-forth keeps all of them running for every iteration.
        tween->SetEasing(engine::Ease::OutQuart).SetLoops(-1, engine::LoopMode::Yoyo);
    }
    runtime.Step();
    for (auto _ : state) {
        runtime.Step();
    }
    benchmark::DoNotOptimize(counters.data());
    // A rate of (count × 1e-9) per iteration, inverted, reads as nanoseconds per tween.
    state.counters["ns_per_tween"] = benchmark::Counter(
        static_cast<double>(count) * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Tweens)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
