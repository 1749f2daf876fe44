/*
 * Runs a particle emitter: a small state machine decides whether new particles appear, while
 * living ones age and move on their own. Update and Simulate both lead to advance, which first
 * moves and removes old particles and then walks the step through one or more cycles, emitting
 * bursts and the steady rate. Play, Pause, Stop and Clear go through forEach to act on this system
 * alone or on those of the children too.
 */
#include "engine/effects/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace engine {

// The seed is read from the member, as the parameter has been moved from by then; this needs
// settings to be declared before random.
ParticleSystem::ParticleSystem(ParticleSettings value)
    : settings(std::move(value)), random(settings.seed) {}

// A copy starts from its settings, not from the original's particles and random state.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), settings(other.settings), random(settings.seed) {}

// Living particles, the state and the time in the cycle are kept; only the random sequence and the
// burst marks start over.
void ParticleSystem::SetSettings(const ParticleSettings& value) {
    settings = value;
    random = Random(settings.seed);
    burstDone.assign(settings.bursts.size(), false);
}

template <class F>
void ParticleSystem::forEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* s : Owner().GetComponentsInChildren<ParticleSystem>(true)) {
        f(*s);
    }
}

// Only the first enabling starts play, so switching the object off and on does not restart it.
// Play gets false because a child system decides by its own playOnAwake.
void ParticleSystem::OnEnable() {
    if (!awoken) {
        awoken = true;
        if (settings.playOnAwake) {
            Play(false);
        }
    }
}

void ParticleSystem::restartCycle() {
    time = 0;
    rateCarry = 0;
    cycleEnded = false;
    burstDone.assign(settings.bursts.size(), false);
}

// A stopped system begins a new cycle, a paused one goes on from where it was, and a playing one
// is unaffected.
void ParticleSystem::Play(bool withChildren) {
    forEach(withChildren, [](ParticleSystem& s) {
        if (s.state == State::Stopped) {
            s.restartCycle();
        }
        s.state = State::Playing;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    forEach(withChildren, [](ParticleSystem& s) {
        if (s.state == State::Playing) {
            s.state = State::Paused;
        }
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    forEach(withChildren, [clear](ParticleSystem& s) {
        s.state = State::Stopped;
        if (clear) {
            s.particles.clear();
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    forEach(withChildren, [](ParticleSystem& s) { s.particles.clear(); });
}

void ParticleSystem::OnUpdate() {
    if (state == State::Paused) {
        return;
    }
    // A stopped system still gets here, so its remaining particles can age and die.
    advance(static_cast<float>(engine::Time::DeltaTime()) * settings.simulationSpeed);
}

void ParticleSystem::Simulate(float seconds) {
    advance(seconds);
}

// Old particles move before new ones are emitted, so a new particle ends the step at age 0 in its
// starting place.
void ParticleSystem::advance(float dt) {
    if (dt <= 0) {
        return;
    }
    float fall = settings.gravityModifier * 9.81f * dt;
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity.y -= fall;
        p.position = p.position + p.velocity * dt;
    }
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [](const Particle& p) { return p.age >= p.lifetime; }),
                    particles.end());
    // A long step may run through the end of a cycle: the next one's bursts count at once.
    // Each pass either reaches the cycle's end or uses up the step, so rounding cannot keep
    // it going on a sliver of time.
    float remaining = dt;
    // With duration 5, time 4.9 and a step of 0.3, the first pass uses 0.1 to end the cycle and
    // the second runs 0.2 of the next. The cap bounds the work when a step is huge against the
    // duration.
    for (int cycles = 0; remaining > 0 && state == State::Playing && !cycleEnded && cycles < 1000;
         ++cycles) {
        float toEnd = settings.duration - time;
        bool ends = remaining >= toEnd;
        float end = ends ? settings.duration : time + remaining;
        for (std::size_t i = 0; i < settings.bursts.size(); ++i) {
            // The mark is needed because the test is against the end of the span only: a burst at
            // 0 would otherwise fire on every step.
            if (!burstDone[i] && settings.bursts[i].time <= end) {
                burstDone[i] = true;
                Emit(settings.bursts[i].count);
            }
        }
        rateCarry += settings.rateOverTime * (ends ? toEnd : remaining);
        // A whole cycle's worth must come out whole, whatever the rounding of the steps.
        int due = static_cast<int>(rateCarry + 1e-4f);
        // The fraction carries over: at rate 10 a step of 0.25 gives 2.5, so 2 come out and 0.5
        // stays; the next such step reaches 3.
        rateCarry -= static_cast<float>(due);
        Emit(due);
        time = end;
        remaining = ends ? remaining - toEnd : 0;
        if (ends) {
            if (settings.loop) {
                restartCycle();
            } else {
                cycleEnded = true;
                state = State::Stopped;
            }
        }
    }
}

void ParticleSystem::Emit(int count) {
    // Particles above the maximum are dropped, not held back until there is room.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < settings.maxParticles; ++i) {
        emitOne();
    }
}

// Takes two random numbers, angle then reach, per particle; changing their number or order changes
// what a given seed replays.
void ParticleSystem::emitOne() {
    float angle = random.Range(0.0f, settings.arc) * std::numbers::pi_v<float> / 180;
    float reach = settings.radius * random.Range(0.0f, 1.0f);
    Vec3 direction{std::cos(angle), std::sin(angle), 0};
    Particle& p = particles.emplace_back();
    p.position = Owner().GetTransform().Position() + direction * reach;
    p.velocity = direction * settings.startSpeed;
    p.lifetime = settings.startLifetime;
    p.size = settings.startSize;
    p.color = settings.startColor;
}

}  // namespace engine
