// Frames of the animation phase: 200 tweens running at once, as a busy screen has them
// (moves, fades and value counts, each on its own target), and 200 clip players and animators.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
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
    state.SetItemsProcessed(state.iterations() * count);  // tweens moved per second
}
BENCHMARK(BM_Tweens)->Arg(200)->Unit(benchmark::kMicrosecond);

// One frame of 200 objects playing authored motion: half on clip players (a looping spin
// with an event), half on animators running a two-state machine.
constexpr const char* kMotion = R"(
clip Spin
  length 1
  loop
  track . rotation
    key 0 0 0 0
    key 1 0 0 360
  track . scale
    key 0   1 1 1
    key 0.5 1.2 1.2 1
    key 1   1 1 1
  event 0.5 Half

controller Blinker
  parameter trigger Go
  layer Base
    state Idle Spin
    state Busy Spin speed 2
    transition Idle Busy when Go
    transition Busy Idle after 2
)";

void BM_ClipsAndAnimators(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    auto library = engine::AnimationLibrary::Parse(kMotion, "bench");
    int halves = 0;
    for (int i = 0; i < count; ++i) {
        auto* object = engine::SceneObject::Create("animated");
        object->AddComponent<engine::AnimationEventReceiver>()->On("Half",
                                                                   [&halves](int) { ++halves; });
        if (i % 2 == 0) {
            object->AddComponent<engine::ClipPlayer>()->Play(library.ClipNamed("Spin"));
        } else {
            auto* animator = object->AddComponent<engine::Animator>();
            animator->SetController(library.ControllerNamed("Blinker"));
            animator->SetTrigger("Go");
        }
    }
    runtime.Step();
    for (auto _ : state) {
        runtime.Step();
    }
    benchmark::DoNotOptimize(halves);
    state.SetItemsProcessed(state.iterations() * count);  // objects animated per second
}
BENCHMARK(BM_ClipsAndAnimators)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
