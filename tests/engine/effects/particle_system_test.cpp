/*
 * Checks the life of a particle system: emission, ageing, play states, seeding and drawing. Most
 * tests start from Burst(), change a few settings, create the system with Make() and step the
 * harness by a fixed number of frames. A default step is 1/60 s, so times in the settings turn
 * into frame counts. Particles are born during a frame and first move in the next one, which is
 * behind the odd frame counts such as 31 and 61.
 */
#include "engine/effects/particle_system.h"

#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "engine/effects/particle_system_renderer.h"

namespace engine {
namespace {

// One burst at time 0 in a cycle of 60 frames. Particles live 30 frames, so they die well before
// the cycle ends, and maxParticles caps the living ones at 50.
ParticleSettings Burst(int count, bool loop = false) {
    ParticleSettings s;
    s.duration = 1;
    s.loop = loop;
    s.startLifetime = 0.5f;
    s.startSpeed = 2;
    s.startSize = 0.5f;
    s.rateOverTime = 0;
    s.bursts = {{0, count}};
    s.maxParticles = 50;
    return s;
}

class ParticleTest : public ::testing::Test, public EffectsFixture {
protected:
    ParticleSystem* Make(ParticleSettings s, SceneObject* parent = nullptr) {
        return SceneObject::Create("effect", parent)->AddComponent<ParticleSystem>(std::move(s));
    }
};

TEST_F(ParticleTest, BurstsAndRatesEmitTheirCountsUpToTheMaximum) {
    struct Case {
        const char* name;
        ParticleSettings settings;
        int frames;
        std::size_t alive;
    };
    ParticleSettings rate = Burst(0);
    rate.rateOverTime = 60;  // one a frame
    rate.startLifetime = 10;
    rate.maxParticles = 100;
    ParticleSettings capped = Burst(80);
    // Worked frame counts: a particle born in frame 1 has aged 30 frames, its whole life, by frame
    // 31. The rate of 60 a second gives one particle a frame, but the cycle ends after 60 frames,
    // so frame 90 still shows 60, all alive thanks to the lifetime of 10 s.
    const Case cases[] = {
        {"burst", Burst(12), 1, 12},
        {"burst, lived out", Burst(12), 31, 0},
        {"capped", capped, 1, 50},
        {"rate", rate, 30, 30},
        {"rate, cycle over", rate, 90, 60},
        {"looped burst", Burst(5, true), 61, 5},  // the second cycle's burst; the first died
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem* system = Make(c.settings);
        harness.StepFrames(c.frames);
        EXPECT_EQ(system->Particles().size(), c.alive);
        // Removes the system before the next case, so that it is not stepped along with the later
        // ones.
        SceneObject::Destroy(&system->Owner());
    }
}

TEST_F(ParticleTest, PauseHoldsEverythingAndSpeedScalesTime) {
    ParticleSystem* slow = Make(Burst(3));
    ParticleSystem* fast = Make(Burst(3));
    fast->SetSimulationSpeed(2);
    harness.StepFrames(6);
    Vec3 slowAt = slow->Particles()[0].position, fastAt = fast->Particles()[0].position;
    // Only the lengths are compared, which makes the check independent of the direction the
    // particles fly in.
    EXPECT_NEAR(fastAt.Length(), 2 * slowAt.Length(), 1e-4f);
    EXPECT_NEAR(slowAt.Length(), 2 * 5 / 60.0f, 1e-4f);  // born in the first frame

    slow->Pause();
    EXPECT_TRUE(slow->IsPaused());
    float time = slow->Time();
    harness.StepFrames(60);
    EXPECT_EQ(slow->Particles()[0].position, slowAt);
    EXPECT_EQ(slow->Time(), time);
    // At double speed the lifetime of 0.5 s passes in 15 frames, so these particles are long gone
    // while the paused ones have not aged.
    EXPECT_TRUE(fast->Particles().empty());
    slow->Play();
    EXPECT_TRUE(slow->IsPlaying());
    harness.StepFrames(1);
    // Play after Pause continues with the same particles from where they stood.
    EXPECT_GT(slow->Particles()[0].position.Length(), slowAt.Length());
}

TEST_F(ParticleTest, AnEndedCycleStopsButParticlesLiveOut) {
    ParticleSettings s = Burst(4);
    s.startLifetime = 3;
    ParticleSystem* system = Make(s);
    // The cycle lasts 60 frames and the particles 180, so in frame 61 the system has stopped but
    // is still alive.
    harness.StepFrames(61);
    EXPECT_TRUE(system->IsStopped());
    EXPECT_TRUE(system->IsAlive());
    EXPECT_EQ(system->Particles().size(), 4u);
    // The second argument also removes the living particles; without it they would live out their
    // 3 s and IsAlive would stay true.
    system->Stop(true, true);
    EXPECT_FALSE(system->IsAlive());
    system->Play();
    harness.StepFrames(1);
    EXPECT_EQ(system->Particles().size(), 4u);  // a new cycle bursts again
}

TEST_F(ParticleTest, TheStartColourReachesOnlyNewParticles) {
    ParticleSystem* system = Make(Burst(2, true));
    harness.StepFrames(1);
    system->SetStartColor({1, 1, 1, 0.25f});
    EXPECT_EQ(system->StartColor().a, 0.25f);
    // Emit adds its particle at once, without a frame, and at the end of the list, so the new one
    // is at index 2.
    system->Emit(1);
    ASSERT_EQ(system->Particles().size(), 3u);
    EXPECT_EQ(system->Particles()[0].color.a, 1);
    EXPECT_EQ(system->Particles()[2].color.a, 0.25f);
}

TEST_F(ParticleTest, AnOwnSeedReplaysTheSameParticles) {
    ParticleSettings s = Burst(20);
    s.radius = 1;
    ParticleSystem* a = Make(s);
    ParticleSystem* b = Make(s);
    // Make takes the settings by value, so changing the seed here does not affect a and b, which
    // share the default seed.
    s.seed = 99;
    ParticleSystem* c = Make(s);
    harness.StepFrames(3);
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(a->Particles()[i].position, b->Particles()[i].position);
    }
    EXPECT_NE(a->Particles()[0].position, c->Particles()[0].position);
}

// Play, Pause and Stop reach the systems below by default, through inactive objects too, and take
// effect without a frame. Passing false limits the call to the system itself, which leaves the
// child paused while the root plays.
TEST_F(ParticleTest, CallsWithChildrenReachInactiveSystemsBelow) {
    ParticleSettings idle = Burst(1);
    // Without this the systems could start by themselves, and their states would not prove that
    // the calls arrived.
    idle.playOnAwake = false;
    ParticleSystem* root = Make(idle);
    SceneObject* hidden = SceneObject::Create("hidden", &root->Owner());
    hidden->SetActive(false);
    ParticleSystem* child = Make(idle, hidden);
    // The search counts the root's own system, and true includes inactive objects.
    EXPECT_EQ(root->Owner().GetComponentsInChildren<ParticleSystem>(true).size(), 2u);
    root->Play();
    EXPECT_TRUE(child->IsPlaying());
    root->Pause();
    EXPECT_TRUE(child->IsPaused());
    root->Play(false);
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_TRUE(child->IsPaused());
    root->Stop();
    EXPECT_TRUE(child->IsStopped());
}

TEST_F(ParticleTest, TheRendererDrawsAQuadPerParticleInItsColour) {
    ParticleSettings s = Burst(3);
    // Without speed the particles stay at the object's origin, so the corner positions follow from
    // the size alone.
    s.startSpeed = 0;
    s.startColor = {1, 0, 0, 0.5f};
    ParticleSystem* system = Make(s);
    auto* renderer = system->Owner().AddComponent<ParticleSystemRenderer>();
    renderer->SetSortingOrder(4);
    harness.StepFrames(1);
    const DrawList& list = Frame();
    ASSERT_EQ(list.commands.size(), 1u);
    const auto& v = list.commands[0].vertices;
    // Three particles of six vertices each, all in one command.
    ASSERT_EQ(v.size(), 18u);
    EXPECT_EQ(v[0].color, (Color{1, 0, 0, 0.5f}));
    // The first vertex is the upper-left corner, half the size away from the centre on both axes.
    EXPECT_NEAR(v[0].position.x, Screen({-0.25f, 0}).x, 1e-3f);  // a 0.5 unit square
    EXPECT_NEAR(v[0].position.y, Screen({0, 0.25f}).y, 1e-3f);
}

}  // namespace
}  // namespace engine
