// One physics step of 150 eight-point blocks pressed by the field force around a static centre
// (awake, then all asleep), and 1,000 point picks over the same board.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box2d_driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/point_effector_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

struct Board {
    engine::Runtime runtime;
    engine::Physics2D physics{runtime, engine::MakeBox2DDriver()};
    std::vector<engine::Rigidbody2D*> blocks;

    Board() {
        physics.SetGravity({0, 0});
        std::vector<engine::Vec2> octagon;
        for (int k = 0; k < 8; ++k) {
            float t = 6.2831853f * static_cast<float>(k) / 8;
            octagon.push_back({0.3f * std::cos(t), 0.3f * std::sin(t)});
        }
        engine::SceneObject* centre = engine::SceneObject::Create("centre");
        centre->AddComponent<engine::PolygonCollider2D>()->SetPoints(octagon);
        centre->GetTransform().SetLocalScale({3, 3, 1});
        auto* field = engine::SceneObject::Create("field")->AddComponent<engine::PointEffector2D>();
        field->SetForceMagnitude(15);
        field->SetDrag(1);
        engine::Random random(42);
        for (int i = 0; i < 150; ++i) {
            float angle = random.Range(0.0f, 6.2831853f), reach = random.Range(2.0f, 9.0f);
            engine::SceneObject* o = engine::SceneObject::Create("block");
            o->GetTransform().SetPosition({reach * std::cos(angle), reach * std::sin(angle), 0});
            auto* body = o->AddComponent<engine::Rigidbody2D>();
            body->SetGravityScale(0);
            o->AddComponent<engine::PolygonCollider2D>()->SetPoints(octagon);
            blocks.push_back(body);
        }
        for (int i = 0; i < 240; ++i) {  // pressed together
            physics.Simulate();
        }
    }
};

void BM_PhysicsStepAwake(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto* b : board.blocks) {
            b->WakeUp();
        }
        state.ResumeTiming();
        board.physics.Simulate();
    }
}
BENCHMARK(BM_PhysicsStepAwake)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepAsleep(benchmark::State& state) {
    Board board;
    for (auto* b : board.blocks) {
        b->Sleep();
    }
    for (auto _ : state) {
        board.physics.Simulate();
    }
}
BENCHMARK(BM_PhysicsStepAsleep)->Unit(benchmark::kMicrosecond);

void BM_PointPicks(benchmark::State& state) {
    Board board;
    engine::Random random(7);
    std::vector<engine::Vec2> points;
    for (int i = 0; i < 1000; ++i) {
        points.push_back({random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f)});
    }
    const engine::ColliderPicker& picker = board.physics;
    std::size_t hits = 0;
    for (auto _ : state) {
        for (engine::Vec2 p : points) {
            hits += picker.Pick(p, ~0u).size();
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PointPicks)->Unit(benchmark::kMicrosecond);

}  // namespace
