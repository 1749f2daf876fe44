#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger, Int, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // a flag or trigger is 0 or 1
};

enum class ConditionMode {
    If,       // a bool is true, or a trigger is set
    IfNot,    // a bool is false
    Greater,  // an int or float is above the threshold
    Less,
    Equals,  // an int only
    NotEqual,
};

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

// Leaves a state for another when every condition holds and, with an exit time, once the
// state's normalised time has reached it. Taking it uses up the triggers it tests.
struct AnimatorTransition {
    int from = -1;  // a state index, or -1 for any state but the destination
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
};

struct AnimatorState {
    std::string name;
    ClipPtr clip;  // may be empty: the state then lasts no time
    float speed = 1;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;  // the first is where the layer starts
    std::vector<AnimatorTransition> transitions;
};

// A state machine authored as data, shared by every animator that runs it.
class AnimatorController {
public:
    // Throws AnimationDataError for a layer without states, a transition or condition that
    // names no state or parameter, a condition unfit for its parameter's type, a state speed
    // that is negative or not finite, or names that repeat.
    AnimatorController(std::string name, std::vector<AnimatorParameter> parameters,
                       std::vector<AnimatorLayer> layers);

    const std::string& Name() const { return name; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return layers; }
    // The parameter whose name hashes to `hash`, or -1.
    int FindParameter(std::int32_t hash) const;
    // The state of `layer` whose name or "Layer.State" path hashes to `hash`, or -1.
    int FindState(int layer, std::int32_t hash) const;
    std::int32_t StateHash(int layer, int state) const;      // of its name
    std::int32_t StatePathHash(int layer, int state) const;  // of "Layer.State"

private:
    struct StateHashes {
        std::int32_t name;
        std::int32_t path;
    };
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<std::int32_t> parameterHashes;
    std::vector<std::vector<StateHashes>> stateHashes;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
