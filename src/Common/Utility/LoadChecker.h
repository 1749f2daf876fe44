#pragma once

#include <functional>

#include "engine/core/task.h"

namespace Zavel::Common::Utility {

// Counts pending asynchronous loads; a loading step hands it to each load it starts
// and waits until all have finished.
class LoadChecker {
public:
    void LoadStart() { ++loadCounter; }
    // Calls the all-finish action whenever the count drops from 1 to 0.
    void LoadFinish() {
        --loadCounter;
        if (loadCounter == 0 && onAllFinish) {
            onAllFinish();
        }
    }
    void SetOnAllFinish(std::function<void()> action) { onAllFinish = std::move(action); }
    bool IsFinish() const { return loadCounter < 1; }
    // A wait for a task, tested once per frame. The checker must outlive the wait.
    engine::WaitUntil AllLoadWait() const {
        return engine::WaitUntil{[this] { return loadCounter <= 0; }};
    }

private:
    int loadCounter = 0;
    std::function<void()> onAllFinish;
};

}  // namespace Zavel::Common::Utility
