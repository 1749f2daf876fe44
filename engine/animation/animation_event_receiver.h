#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class SceneObject;
struct ClipEvent;

// The named handlers that clip events call on the animated object. A component that wants an
// event registers it here ("OnStep" → its own method), much as it would name a method.
class AnimationEventReceiver : public Component {
public:
    AnimationEventReceiver() = default;
    // Handlers are bound to the original's objects, so a copy starts with none.
    AnimationEventReceiver(const AnimationEventReceiver& other) : Component(other) {}

    // A second handler of the same name runs after the first.
    void On(std::string name, std::function<void(int argument)> handler);

    // Calls every handler named by `event` on `target`'s enabled receivers; an event nobody
    // handles is logged as an error naming the clip, as authored data is then out of step
    // with the code. Exceptions of a handler are reported and do not stop the others.
    static void Deliver(SceneObject& target, const ClipEvent& event, std::string_view clipName);

private:
    std::vector<std::pair<std::string, std::function<void(int)>>> handlers;
};

}  // namespace engine
