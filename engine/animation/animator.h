#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_hash.h"
#include "engine/animation/clip_binding.h"
#include "engine/animation/clip_playhead.h"
#include "engine/core/component.h"

namespace engine {

// A state or parameter given by name or by its AnimatorHash, so that callers may hash a name
// once and pass the int every frame.
class AnimatorKey {
public:
    AnimatorKey(std::int32_t hash) : hash(hash) {}
    AnimatorKey(std::string_view name) : hash(AnimatorHash(name)), name(name) {}
    AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}
    AnimatorKey(const std::string& name) : AnimatorKey(std::string_view(name)) {}
    std::int32_t Hash() const { return hash; }
    // The name when given, else the hash, for messages.
    std::string Describe() const;

private:
    std::int32_t hash;
    std::string_view name;
};

struct AnimatorStateInfo {
    std::string_view name;
    std::int32_t nameHash;
    std::int32_t fullPathHash;  // of "Layer.State"
    std::string_view clipName;  // empty for a state without a clip
    double length;              // seconds at speed 1: the clip's length over the state's speed
    // 0 at the start, 1 at the end of one pass. A looping state counts on past 1 (its whole
    // part is the passes made); any other state stays at 1 once it has got there.
    double normalizedTime;
    bool loop;
};

// Runs a state machine of clips on its object: one current state per layer, moved on by its
// transitions, later layers writing over earlier ones where they share a property. Disabling
// the component holds every layer where it is; deactivating its object sends every layer back
// to its first state and the parameters to their defaults, so a reused object starts afresh.
// Names that match nothing are logged as errors and change nothing.
class Animator : public Component, public Animated {
public:
    Animator() = default;
    Animator(const Animator& other);  // the controller and speed, not the play

    // Every layer starts over at its first state, the parameters at their defaults.
    void SetController(ControllerPtr value);
    const ControllerPtr& Controller() const { return controller; }
    float Speed() const { return speed; }
    // Throws std::invalid_argument for a negative or non-finite speed.
    void SetSpeed(float value);

    // Enters a state at a normalised time (0 = its start). With layer -1, the first layer that
    // has the state; a name may be the state's own or "Layer.State".
    void Play(AnimatorKey state, int layer = -1, float normalizedTime = 0);

    void SetBool(AnimatorKey parameter, bool value);
    bool GetBool(AnimatorKey parameter) const;
    void SetInteger(AnimatorKey parameter, int value);
    int GetInteger(AnimatorKey parameter) const;
    void SetFloat(AnimatorKey parameter, float value);
    float GetFloat(AnimatorKey parameter) const;
    // Set until a transition that tests it is taken, or until reset.
    void SetTrigger(AnimatorKey parameter);
    void ResetTrigger(AnimatorKey parameter);

    int LayerCount() const { return static_cast<int>(layers.size()); }
    // Throws std::out_of_range for a layer the controller does not have.
    AnimatorStateInfo CurrentState(int layer) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayerRun {
        int state = 0;
        ClipBinding binding;
        bool bound = false;
        ClipPlayhead playhead;
    };
    struct PassedEvent {
        const ClipEvent* event;
        ClipPtr clip;
    };

    void AdvanceAnimation(double deltaTime) override;
    void reset();
    void enter(int layer, int state, double normalizedTime);
    int takeTransition(int layer);
    bool holds(const AnimatorCondition& condition) const;
    double normalizedTime(int layer) const;
    // The parameter's index when it exists and has one of the types allowed, else -1 with an
    // error logged.
    int parameter(const AnimatorKey& key, std::initializer_list<AnimatorParameterType> types,
                  const char* operation) const;

    ControllerPtr controller;
    float speed = 1;
    std::vector<LayerRun> layers;
    std::vector<float> values;
    bool registered = false;
    std::vector<const ClipEvent*> passed;
    std::vector<PassedEvent> pending;
};

}  // namespace engine
