#pragma once

#include <cstdint>

#include "engine/core/object.h"

namespace engine {
class Component;
}

namespace Zavel::Common::UIComponents {

class ITimerObserver {
public:
    virtual ~ITimerObserver() = default;
    virtual void OnTime() = 0;
};

// Calls its observer back once a hold time of scaled game time has passed since Arm. Armed
// timers are counted by one system of the running frame, not by a task of their own: a press
// arms one on every touch, and a task's start allocates.
class ActionTimer {
public:
    void Initialize(float waitTimeSec, ITimerObserver* observer) {
        this->waitTimeSec = waitTimeSec;
        this->observer = observer;
    }
    bool HasObserver() const { return observer != nullptr; }
    // The hold time counts from the next frame, as a wait started now would. The wait ends
    // without a call when `owner`, which holds this timer, is destroyed.
    void Arm(engine::Component& owner);
    void Cancel();
    // A copy still names the original's observer: a copied owner puts itself in its place.
    void Rebind(ITimerObserver* copy) {
        if (observer) {
            observer = copy;
        }
    }

private:
    friend class ArmedTimers;

    float waitTimeSec = 0;
    ITimerObserver* observer = nullptr;
    bool armed = false;
    std::int64_t armedFrame = 0;
    std::int64_t countedFrame = 0;
    double elapsed = 0;
};

}  // namespace Zavel::Common::UIComponents
