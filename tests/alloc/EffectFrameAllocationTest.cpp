// Its own program: the benchmarks' counting operator new replaces the global one here.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "allocation_counter.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/particle_system_renderer.h"
#include "engine/render/software_backend.h"
#include "tests/engine/effects/effects_fixture.h"

namespace engine {
namespace {

// A system that keeps some particles alive, or one whose burst dies out long before its next
// cycle, so that its draw command comes and goes.
ParticleSettings Effect(bool bursting) {
    ParticleSettings s;
    s.duration = 1;
    s.startLifetime = bursting ? 0.3f : 0.5f;
    s.startSpeed = 2;
    s.startSize = 0.5f;
    s.rateOverTime = bursting ? 0 : 40;
    if (bursting) {
        s.bursts = {{0, 30}};
    }
    return s;
}

class EffectFrameAllocationTest : public ::testing::TestWithParam<bool>, public EffectsFixture {
protected:
    ParticleSystem* Add(bool bursting, int order) {
        SceneObject* effect = SceneObject::Create("effect");
        auto* system = effect->AddComponent<ParticleSystem>(Effect(bursting));
        effect->AddComponent<ParticleSystemRenderer>()->SetSortingOrder(order);
        return system;
    }
};

// Three effects, the middle one drawn for a third of each second: the frame's draw list and
// the copy the backend keeps grow and shrink by a command, and the last command moves. Once
// each shape of the list has been drawn, such frames allocate nothing.
TEST_P(EffectFrameAllocationTest, FramesWhoseCommandsComeAndGoAllocateNothing) {
    if (GetParam()) {
        rendering.SetBackend(std::make_unique<SoftwareBackend>());
    }
    Add(false, 1);
    const ParticleSystem* middle = Add(true, 2);
    Add(false, 3);
    int withMiddle = 0, withoutMiddle = 0;
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            harness.StepFrames(1);
            ++(middle->Particles().empty() ? withoutMiddle : withMiddle);
        }
    };
    frames(120);
    const std::uint64_t before = bench::ThreadAllocationCount();
    frames(180);
    EXPECT_EQ(bench::ThreadAllocationCount() - before, 0u);
    EXPECT_GT(withMiddle, 30);
    EXPECT_GT(withoutMiddle, 100);
}

INSTANTIATE_TEST_SUITE_P(Backends, EffectFrameAllocationTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Software" : "Headless"; });

}  // namespace
}  // namespace engine
