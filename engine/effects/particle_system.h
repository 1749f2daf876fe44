#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/effects/particle_settings.h"

namespace engine {

struct Particle {
    Vec3 position;  // world
    Vec3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    Color color;
};

// Emits and moves particles on its object, on scaled time times the simulation speed, with a
// random of its own seeded from the settings, so a run replays. A stopped system emits no more
// but its particles live out their lifetimes. Calls with children reach every particle system
// below, inactive ones too.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(ParticleSettings settings = {});
    ParticleSystem(const ParticleSystem& other);

    const ParticleSettings& Settings() const { return settings; }
    void SetSettings(const ParticleSettings& value);
    float Duration() const { return settings.duration; }
    bool Loop() const { return settings.loop; }
    Color StartColor() const { return settings.startColor; }
    void SetStartColor(Color value) { settings.startColor = value; }
    float SimulationSpeed() const { return settings.simulationSpeed; }
    void SetSimulationSpeed(float value) { settings.simulationSpeed = value; }

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once, whatever the state.
    void Emit(int count);
    // Runs the system as if `seconds` of scaled time had passed at speed 1 (for tools and tests).
    void Simulate(float seconds);

    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    bool IsStopped() const { return state == State::Stopped; }
    bool IsEmitting() const { return state == State::Playing && !cycleEnded; }
    // Playing or paused, or particles still alive.
    bool IsAlive() const { return state != State::Stopped || !particles.empty(); }
    float Time() const { return time; }
    const std::vector<Particle>& Particles() const { return particles; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void forEach(bool withChildren, F&& f);
    void restartCycle();
    void advance(float dt);
    void emitOne();

    ParticleSettings settings;
    Random random;
    std::vector<Particle> particles;
    std::vector<bool> burstDone;
    State state = State::Stopped;
    float time = 0;
    float rateCarry = 0;
    bool cycleEnded = false;
    bool awoken = false;
};

}  // namespace engine
