/*
 * Holds an authored state machine and refuses a malformed one on construction, throwing
 * AnimationDataError at the first problem in its names, speeds, transitions or conditions. An
 * animator can therefore use the indices stored in it without checking them again. Hashes are
 * computed in the same pass and order as the lists, so the position a lookup finds is also the
 * index of the parameter or state.
 */
#include "engine/animation/animator_controller.h"

#include <cmath>
#include <set>

#include "engine/animation/animator_hash.h"

namespace engine {

AnimatorController::AnimatorController(std::string controllerName,
                                       std::vector<AnimatorParameter> parameterList,
                                       std::vector<AnimatorLayer> layerList)
    : name(std::move(controllerName)),
      parameters(std::move(parameterList)),
      layers(std::move(layerList)) {
    // Uses the member name, as the constructor's argument has already been moved from.
    auto fail = [this](const std::string& why) {
        throw AnimationDataError("controller '" + name + "': " + why);
    };
    std::set<std::string> names;
    for (const AnimatorParameter& p : parameters) {
        if (!names.insert(p.name).second) {
            fail("the parameter '" + p.name + "' is declared twice");
        }
        parameterHashes.push_back(AnimatorHash(p.name));
    }
    if (layers.empty()) {
        fail("it has no layer");
    }
    names.clear();
    for (const AnimatorLayer& layer : layers) {
        std::string where = "layer '" + layer.name + "': ";
        if (!names.insert(layer.name).second) {
            fail("the layer '" + layer.name + "' is declared twice");
        }
        // Animators enter state 0 of each layer without asking whether it exists.
        if (layer.states.empty()) {
            fail(where + "it has no state");
        }
        // State names are unique within one layer only, so two layers may each have a state Run.
        std::set<std::string> stateNames;
        auto& hashes = stateHashes.emplace_back();
        for (const AnimatorState& s : layer.states) {
            if (!stateNames.insert(s.name).second) {
                fail(where + "the state '" + s.name + "' is declared twice");
            }
            // A speed of 0 is accepted and holds the state's clip still.
            if (!std::isfinite(s.speed) || s.speed < 0) {
                fail(where + "the state '" + s.name + "' has a bad speed");
            }
            // State Run in layer Base gets the hashes of Run and of Base.Run, and FindState
            // accepts either.
            hashes.push_back({AnimatorHash(s.name), AnimatorHash(layer.name + "." + s.name)});
        }
        auto states = static_cast<int>(layer.states.size());
        for (const AnimatorTransition& t : layer.transitions) {
            // With 3 states, from may be -1 (any state) to 2, but to must be 0 to 2, as a target
            // has to be a real state.
            if (t.from < -1 || t.from >= states || t.to < 0 || t.to >= states) {
                fail(where + "a transition names a state the layer does not have");
            }
            // With neither, the transition would be taken in the first step that tests it.
            if (t.conditions.empty() && !t.exitTime) {
                fail(where + "a transition needs a condition or an exit time");
            }
            for (const AnimatorCondition& c : t.conditions) {
                if (c.parameter < 0 || c.parameter >= static_cast<int>(parameters.size())) {
                    fail(where + "a condition names a parameter the controller does not have");
                }
                AnimatorParameterType type = parameters[c.parameter].type;
                bool flag =
                    type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
                bool fits = false;
                switch (c.mode) {
                    case ConditionMode::If:
                        fits = flag;
                        break;
                    case ConditionMode::IfNot:
                        // A trigger can be tested only for being set, never for being clear.
                        fits = type == AnimatorParameterType::Bool;
                        break;
                    case ConditionMode::Greater:
                    case ConditionMode::Less:
                        fits = !flag;
                        break;
                    case ConditionMode::Equals:
                    case ConditionMode::NotEqual:
                        // Float is refused here, so a Float parameter can be tested only with
                        // Greater or Less.
                        fits = type == AnimatorParameterType::Int;
                        break;
                }
                if (!fits) {
                    fail(where + "a condition does not fit the type of '" +
                         parameters[c.parameter].name + "'");
                }
            }
        }
    }
}

int AnimatorController::FindParameter(std::int32_t hash) const {
    for (std::size_t i = 0; i < parameterHashes.size(); ++i) {
        if (parameterHashes[i] == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The first state that matches by either hash wins. A layer out of range throws std::out_of_range;
// -1 means only that the layer has no such state.
int AnimatorController::FindState(int layer, std::int32_t hash) const {
    const auto& hashes = stateHashes.at(layer);
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        if (hashes[i].name == hash || hashes[i].path == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Both indices are checked by at, so a wrong one throws std::out_of_range.
std::int32_t AnimatorController::StateHash(int layer, int state) const {
    return stateHashes.at(layer).at(state).name;
}

std::int32_t AnimatorController::StatePathHash(int layer, int state) const {
    return stateHashes.at(layer).at(state).path;
}

}  // namespace engine
