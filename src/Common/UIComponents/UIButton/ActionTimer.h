#pragma once

#include "engine/core/task.h"

namespace Zavel::Common::UIComponents {

class ITimerObserver {
public:
    virtual ~ITimerObserver() = default;
    virtual void OnTime() = 0;
};

// Calls its observer back once a hold time of scaled game time has passed; the caller
// starts the wait on its own component.
class ActionTimer {
public:
    void Initialize(float waitTimeSec, ITimerObserver* observer) {
        this->waitTimeSec = waitTimeSec;
        this->observer = observer;
    }
    engine::Task Start();
    // A copy still names the original's observer: a copied owner puts itself in its place.
    void Rebind(ITimerObserver* copy) {
        if (observer) {
            observer = copy;
        }
    }

private:
    float waitTimeSec = 0;
    ITimerObserver* observer = nullptr;
};

}  // namespace Zavel::Common::UIComponents
