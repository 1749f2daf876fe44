#pragma once

#include <functional>
#include <memory>

#include "engine/core/task.h"

namespace Zavel::Common::Utility {

// Counts pending asynchronous loads; a loading step hands it to each load it starts
// and waits until all have finished.
class LoadChecker {
public:
    // Reads as null once its checker is gone, for a load that may end after the step that
    // counted it (a scene change ends the step's task and its local checker with it).
    class Watch {
    public:
        Watch() = default;
        LoadChecker* Get() const {
            const auto alive = self.lock();
            return alive ? *alive : nullptr;
        }

    private:
        friend class LoadChecker;
        explicit Watch(std::weak_ptr<LoadChecker* const> self) : self(std::move(self)) {}
        std::weak_ptr<LoadChecker* const> self;
    };

    LoadChecker() = default;
    // A copy counts on its own and is watched apart from the original.
    LoadChecker(const LoadChecker& other)
        : loadCounter(other.loadCounter), onAllFinish(other.onAllFinish) {}
    LoadChecker& operator=(const LoadChecker& other) {
        loadCounter = other.loadCounter;
        onAllFinish = other.onAllFinish;
        return *this;
    }

    Watch Watched() {
        if (!self) {
            self = std::make_shared<LoadChecker* const>(this);
        }
        return Watch(self);
    }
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
    std::shared_ptr<LoadChecker* const> self;
};

}  // namespace Zavel::Common::Utility
