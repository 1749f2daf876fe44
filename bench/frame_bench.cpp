// One engine frame with many updating components and running tasks, beside many components
// with no per-frame hook (as most of a play scene's are), and an idle frame of a screen that
// shows a UI and changes nothing.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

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

// Placed and drawn, but with nothing to do each frame.
class Still : public engine::Component {};

void BM_Frame(benchmark::State& state) {
    const int componentCount = static_cast<int>(state.range(0));
    const int taskCount = static_cast<int>(state.range(1));
    const int stillCount = static_cast<int>(state.range(2));
    engine::Runtime runtime;
    for (int i = 0; i < stillCount; ++i) {
        engine::SceneObject::Create("still")->AddComponent<Still>();
    }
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
        static_cast<double>(componentCount + taskCount + stillCount) * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame)
    ->ArgNames({"updating", "tasks", "still"})
    ->Args({2000, 500, 0})
    ->Args({1000, 200, 12000})
    ->Unit(benchmark::kMicrosecond);

// A camera, the event system and an overlay canvas of 40 images, drawn headless; nothing
// changes from one frame to the next, so a frame should allocate nothing.
void BM_IdleFrame(benchmark::State& state) {
    engine::Screen::SetSize(640, 1136);
    engine::Runtime runtime;
    engine::RenderSystem render(runtime);
    engine::SceneObject::Create("Main Camera")->AddComponent<engine::Camera>();
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::SceneObject* root = engine::SceneObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
    for (int i = 0; i < 40; ++i) {
        engine::SceneObject* cell = engine::SceneObject::Create("cell", root);
        auto& rect = engine::RectTransform::Of(*cell);
        rect.SetAnchoredPosition(
            {static_cast<float>(i % 8) * 70 - 245, static_cast<float>(i / 8) * 90 - 180});
        rect.SetSizeDelta({60, 80});
        cell->AddComponent<engine::Image>()->SetColor({1, 1, 1, i % 2 ? 0.5f : 1.0f});
    }
    for (int i = 0; i < 3; ++i) {
        runtime.Step();
    }
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            runtime.Step();
        }
    }
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
