// 20 particle systems of about 100 particles each updated and emitting for one frame, and the
// draw list of 150 masked sprites, 20 lines and a mask.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Two benchmarks measure the effects apart from a whole frame, each in a Runtime of its own that
// exists before any scene object is created. The first drives its particle systems by calling
// Simulate directly; the second sets up a scene once and rebuilds the draw list from it on each
// iteration. Neither steps the runtime, and both read a count after the loop that shows how much
// work was timed.
void BM_ParticleSystems(benchmark::State& state) {
    engine::Runtime runtime;
    engine::ParticleSettings settings;
    settings.rateOverTime = 100;
    settings.startLifetime = 1;
    settings.radius = 0.5f;
    std::vector<engine::ParticleSystem*> systems;
    for (int i = 0; i < 20; ++i) {
        systems.push_back(
            engine::SceneObject::Create("effect")->AddComponent<engine::ParticleSystem>(settings));
    }
    // Ninety steps of 1/60 s make 1.5 s, longer than the 1 s lifetime, so emission and expiry
    // balance before timing starts: 100 a second leaves about 100 alive per system, some 2000 in
    // all.
    for (int frame = 0; frame < 90; ++frame) {
        for (auto* s : systems) {
            s->Simulate(1 / 60.0f);
        }
    }
    for (auto _ : state) {
        for (auto* s : systems) {
            s->Simulate(1 / 60.0f);
        }
    }
    std::size_t alive = 0;
    for (auto* s : systems) {
        alive += s->Particles().size();
    }
    state.counters["particles"] = static_cast<double>(alive);
}
BENCHMARK(BM_ParticleSystems)->Unit(benchmark::kMicrosecond);

void BM_EffectsDrawList(benchmark::State& state) {
    engine::Runtime runtime;
    engine::SceneObject* eye = engine::SceneObject::Create("camera");
    eye->GetTransform().SetPosition({0, 0, -10});
    eye->AddComponent<engine::Camera>()->SetOrthographicSize(5.68f);
    auto texture = std::make_shared<engine::Texture>(64, 64);
    auto sprite = engine::CreateSprite(texture, {0, 0, 64, 64}, {0.5f, 0.5f});
    for (int i = 0; i < 150; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create("block");
        // Ten columns and fifteen rows, 0.6 apart: block 149 is in column 9 and row 14, so it lies
        // at (2.4, 4.4).
        o->GetTransform().SetPosition(
            {static_cast<float>(i % 10) * 0.6f - 3, static_cast<float>(i / 10) * 0.6f - 4, 0});
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(sprite);
        // Blocks created one after another get different orders, 0 to 6 and round again, so
        // creation order is not sorting order.
        r->SetSortingOrder(i % 7);
        r->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    }
    for (int i = 0; i < 20; ++i) {
        auto* line = engine::SceneObject::Create("line")->AddComponent<engine::LineRenderer>();
        line->SetPositions(std::vector<engine::Vec3>{{-3, i * 0.3f - 3, 0}, {3, i * 0.3f - 3, 0}});
    }
    engine::SceneObject::Create("mask")->AddComponent<engine::SpriteMask>()->SetSprite(sprite);
    // One list serves all iterations, and the counter at the end reads its last build.
    engine::DrawList list;
    for (auto _ : state) {
        engine::RenderSystem::BuildDrawList(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_EffectsDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
