// One engine frame with many updating components and running tasks.
#include <benchmark/benchmark.h>

#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0;

protected:
    void OnUpdate() override { angle += 1.0f; }
};

class Pulser : public engine::Component {
public:
    int beats = 0;

protected:
    void OnStart() override { StartTask(Beat()); }

private:
    engine::Task Beat() {
        while (true) {
            ++beats;
            co_await engine::NextFrame{};
        }
    }
};

void BM_Frame(benchmark::State& state) {
    const int componentCount = static_cast<int>(state.range(0));
    const int taskCount = static_cast<int>(state.range(1));
    engine::Runtime runtime;
    for (int i = 0; i < componentCount; ++i) {
        engine::SceneObject::Create("spinner")->AddComponent<Spinner>();
    }
    for (int i = 0; i < taskCount; ++i) {
        engine::SceneObject::Create("pulser")->AddComponent<Pulser>();
    }
    runtime.Step();
    for (auto _ : state) {
        runtime.Step();
    }
    // A rate of (count × 1e-9) per iteration, inverted, reads as nanoseconds per component.
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(componentCount + taskCount) * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame)->Args({2000, 500})->Unit(benchmark::kMicrosecond);

}  // namespace
