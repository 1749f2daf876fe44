// Tearing down a scene of many objects, each with a component that runs a task: the cost
// should grow with the number of objects, not with its square.
#include <benchmark/benchmark.h>

#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace {

class Waiter : public engine::Component {
protected:
    void OnStart() override { StartTask(Wait()); }

private:
    engine::Task Wait() {
        while (true) {
            co_await engine::NextFrame{};
        }
    }
};

void BM_SceneTeardown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    for (auto _ : state) {
        state.PauseTiming();
        // Siblings under one root, as a list screen's rows are.
        engine::SceneObject* root = engine::SceneObject::Create("scene");
        for (int i = 0; i < count; ++i) {
            engine::SceneObject::Create("row", root)->AddComponent<Waiter>();
        }
        runtime.Step();
        state.ResumeTiming();
        engine::SceneObject::Destroy(root);
        runtime.Step();
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SceneTeardown)
    ->Arg(1 << 10)
    ->Arg(1 << 13)
    ->Arg(1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
