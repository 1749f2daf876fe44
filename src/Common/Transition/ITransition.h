#pragma once

#include <functional>

#include "engine/core/task.h"

namespace Zavel::Common::Transition {

// A transition object: covers the screen, and uncovers it again.
class ITransition {
public:
    virtual ~ITransition() = default;
    virtual float TransitionTime() const = 0;
    virtual void SetTransitionTime(float seconds) = 0;
    // The handle of the running close; `calback` (may be empty) runs once the screen is covered.
    virtual engine::TaskHandle PlayScreenClose(std::function<void()> calback) = 0;
    virtual engine::TaskHandle PlayScreenOpen(std::function<void()> calback) = 0;
};

}  // namespace Zavel::Common::Transition
