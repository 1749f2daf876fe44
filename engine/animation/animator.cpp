/*
 * Plays a controller's state machines: setters write to an array of floats, one per controller
 * parameter, and in each frame AdvanceAnimation moves every layer's playhead, tests its
 * transitions against those values and applies the clip to the object. Values and layers use the
 * controller's own indices, so reset rebuilds both whenever the controller changes. Entering a
 * state only marks the layer unbound; AdvanceAnimation binds the clip when it reaches that layer.
 * Clip events wait until all layers are written.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/animation_event_receiver.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {

// A key made from a hash has no name: 42 reads as #42, while the name Run reads as 'Run'.
std::string AnimatorKey::Describe() const {
    return name.empty() ? "#" + std::to_string(hash) : "'" + std::string(name) + "'";
}

// Playheads, bindings and values are built anew from the shared controller, and registered stays
// false until the copy's own OnEnable.
Animator::Animator(const Animator& other)
    : Component(other), controller(other.controller), speed(other.speed) {
    reset();
}

void Animator::SetController(ControllerPtr value) {
    controller = std::move(value);
    reset();
}

void Animator::SetSpeed(float value) {
    // Zero is allowed and stops clip time, though transitions are still tested.
    if (!std::isfinite(value) || value < 0) {
        throw std::invalid_argument("an animator's speed must be 0 or more");
    }
    speed = value;
}

void Animator::Play(AnimatorKey state, int layer, float normalized) {
    if (!controller) {
        Log::Error("Animator.Play " + state.Describe() + " on an animator without a controller");
        return;
    }
    // A negative layer searches all layers in order; one past the end matches nothing and falls
    // through to the error.
    for (int i = 0; i < LayerCount(); ++i) {
        if (layer >= 0 && i != layer) {
            continue;
        }
        int index = controller->FindState(i, state.Hash());
        if (index >= 0) {
            enter(i, index, std::isfinite(normalized) ? std::max(0.0f, normalized) : 0.0f);
            return;
        }
    }
    Log::Error("Animator.Play: controller '" + controller->Name() + "' has no state " +
               state.Describe() + (layer >= 0 ? " on layer " + std::to_string(layer) : ""));
}

void Animator::SetBool(AnimatorKey key, bool value) {
    if (int i = parameter(key, {AnimatorParameterType::Bool}, "SetBool"); i >= 0) {
        values[i] = value ? 1 : 0;
    }
}

// A trigger reads as true while it waits for a transition to use it up.
bool Animator::GetBool(AnimatorKey key) const {
    int i =
        parameter(key, {AnimatorParameterType::Bool, AnimatorParameterType::Trigger}, "GetBool");
    return i >= 0 && values[i] != 0;
}

void Animator::SetInteger(AnimatorKey key, int value) {
    if (int i = parameter(key, {AnimatorParameterType::Int}, "SetInteger"); i >= 0) {
        values[i] = static_cast<float>(value);
    }
}

int Animator::GetInteger(AnimatorKey key) const {
    int i = parameter(key, {AnimatorParameterType::Int}, "GetInteger");
    return i >= 0 ? static_cast<int>(values[i]) : 0;
}

void Animator::SetFloat(AnimatorKey key, float value) {
    if (int i = parameter(key, {AnimatorParameterType::Float}, "SetFloat"); i >= 0) {
        values[i] = value;
    }
}

float Animator::GetFloat(AnimatorKey key) const {
    int i = parameter(key, {AnimatorParameterType::Float}, "GetFloat");
    return i >= 0 ? values[i] : 0;
}

void Animator::SetTrigger(AnimatorKey key) {
    if (int i = parameter(key, {AnimatorParameterType::Trigger}, "SetTrigger"); i >= 0) {
        values[i] = 1;
    }
}

void Animator::ResetTrigger(AnimatorKey key) {
    if (int i = parameter(key, {AnimatorParameterType::Trigger}, "ResetTrigger"); i >= 0) {
        values[i] = 0;
    }
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        throw std::out_of_range("the animator has no layer " + std::to_string(layer));
    }
    const LayerRun& run = layers[layer];
    const AnimatorState& state = controller->Layers()[layer].states[run.state];
    double clipLength = state.clip ? state.clip->Length() : 0;
    // The length leaves out the animator's own speed: a clip of 2 seconds at state speed 0.5 gives
    // 4. A state speed of 0 gives the clip's plain length, which avoids dividing by zero.
    return {state.name,
            controller->StateHash(layer, run.state),
            controller->StatePathHash(layer, run.state),
            state.clip ? std::string_view(state.clip->Name()) : std::string_view(),
            state.speed > 0 ? clipLength / state.speed : clipLength,
            normalizedTime(layer),
            state.clip && state.clip->Loop()};
}

void Animator::OnEnable() {
    AnimationSystem::Current().Add(*this, *this, AnimationSystem::Stage::Players);
    registered = true;
}

void Animator::OnDisable() {
    if (registered) {
        AnimationSystem::Current().Remove(*this);
        registered = false;
    }
    if (!Owner().ActiveInHierarchy()) {
        reset();
    }
}

void Animator::reset() {
    values.clear();
    if (!controller) {
        layers.clear();
        return;
    }
    for (const AnimatorParameter& p : controller->Parameters()) {
        values.push_back(p.defaultValue);
    }
    // The layers stay, with their bindings' room: a pooled object that goes off and on again
    // then binds its clips without allocating.
    layers.resize(controller->Layers().size());
    for (int i = 0; i < LayerCount(); ++i) {
        // Cleared here because enter leaves the playhead alone for a state without a clip.
        layers[i].playhead = {};
        enter(i, 0, 0);
    }
}

void Animator::enter(int layer, int state, double normalized) {
    LayerRun& run = layers[layer];
    const ClipPtr& clip = controller->Layers()[layer].states[state].clip;
    run.state = state;
    // Bound at the next step: a copy being made has no object yet.
    run.bound = false;
    // The normalised time becomes seconds: 0.5 in a clip of 2 seconds starts at 1 second.
    if (clip) {
        run.playhead.Start(*clip, normalized * clip->Length());
    }
}

double Animator::normalizedTime(int layer) const {
    const LayerRun& run = layers[layer];
    const ClipPtr& clip = controller->Layers()[layer].states[run.state].clip;
    // A state with no clip, or one of no length, counts as finished, so an exit time of 1 or less
    // is met at once.
    if (!clip || clip->Length() <= 0) {
        return 1;
    }
    return run.playhead.TotalTime(*clip) / clip->Length();
}

// Flags are compared as 0 or 1. Greater and Less are strict, so 5 does not pass a threshold of 5.
// The index needs no check, as the controller's constructor has tested it.
bool Animator::holds(const AnimatorCondition& c) const {
    float v = values[c.parameter];
    switch (c.mode) {
        case ConditionMode::If:
            return v != 0;
        case ConditionMode::IfNot:
            return v == 0;
        case ConditionMode::Greater:
            return v > c.threshold;
        case ConditionMode::Less:
            return v < c.threshold;
        case ConditionMode::Equals:
            return v == c.threshold;
        case ConditionMode::NotEqual:
            return v != c.threshold;
    }
    return false;
}

int Animator::takeTransition(int layer) {
    const AnimatorLayer& authored = controller->Layers()[layer];
    int current = layers[layer].state;
    // Transitions from any state are looked at first, as they interrupt whatever plays.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : authored.transitions) {
            bool fromAny = t.from < 0;
            // Pass 0 skips a transition that leads to the current state, which would otherwise
            // restart in every step while the conditions hold. Pass 1 takes only transitions that
            // leave the current state.
            if (fromAny != (pass == 0) || (fromAny ? t.to == current : t.from != current)) {
                continue;
            }
            // With an exit time of 0.75, a clip of 2 seconds must reach 1.5 seconds; a looping one
            // counts on past 1, so the test then stays met.
            if (t.exitTime && normalizedTime(layer) < *t.exitTime) {
                continue;
            }
            if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                             [this](const AnimatorCondition& c) { return holds(c); })) {
                continue;
            }
            // Triggers are used up only once every condition holds, so a transition that fails
            // leaves them set. A later layer in the same step no longer sees a trigger cleared
            // here.
            for (const AnimatorCondition& c : t.conditions) {
                if (controller->Parameters()[c.parameter].type == AnimatorParameterType::Trigger) {
                    values[c.parameter] = 0;
                }
            }
            return t.to;
        }
    }
    return -1;
}

void Animator::AdvanceAnimation(double deltaTime) {
    if (!controller) {
        return;
    }
    ControllerPtr running = controller;  // an event handler may change it
    pending.clear();
    for (int i = 0; i < LayerCount(); ++i) {
        const AnimatorState& state = running->Layers()[i].states[layers[i].state];
        if (state.clip) {
            passed.clear();
            // The old state moves on before its transitions are tested, so exit times see this
            // frame's time and events passed on the way out are still collected.
            layers[i].playhead.Advance(*state.clip, deltaTime * speed * state.speed, passed);
            for (const ClipEvent* e : passed) {
                pending.push_back({e, state.clip});
            }
        }
        // A layer takes at most one transition per step; the state entered is applied at its start
        // and first advances in the next step.
        if (int next = takeTransition(i); next >= 0) {
            enter(i, next, 0);
        }
        LayerRun& run = layers[i];
        if (!run.bound) {
            run.binding.Bind(running->Layers()[i].states[run.state].clip, Owner());
            run.bound = true;
        }
        run.binding.Apply(run.playhead.Time());
    }
    // Handlers may disable or destroy this animator or swap its controller, and the remaining
    // events are then dropped. The reference is tested first, before any member is read.
    Ref<Animator> self(this);
    for (const PassedEvent& p : pending) {
        if (!self || controller != running || !IsActiveAndEnabled()) {
            break;
        }
        AnimationEventReceiver::Deliver(Owner(), *p.event, p.clip->Name());
    }
}

int Animator::parameter(const AnimatorKey& key, std::initializer_list<AnimatorParameterType> types,
                        const char* operation) const {
    if (!controller) {
        Log::Error(std::string("Animator.") + operation + " " + key.Describe() +
                   " on an animator without a controller");
        return -1;
    }
    int i = controller->FindParameter(key.Hash());
    if (i < 0) {
        Log::Error(std::string("Animator.") + operation + ": controller '" + controller->Name() +
                   "' has no parameter " + key.Describe());
        return -1;
    }
    // Types are not converted: SetFloat on an Int parameter changes nothing, and GetFloat on it
    // returns 0.
    if (std::find(types.begin(), types.end(), controller->Parameters()[i].type) == types.end()) {
        Log::Error(std::string("Animator.") + operation + ": the parameter " + key.Describe() +
                   " of controller '" + controller->Name() + "' is of another type");
        return -1;
    }
    return i;
}

}  // namespace engine
