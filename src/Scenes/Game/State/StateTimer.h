#pragma once

#include <functional>
#include <utility>

namespace Zavel::Scenes::Game {

// A callback run once when a countdown runs out; idle again after it fired, so it fires at most
// once per Set. A time of 0 or less never fires.
class StateTimer {
public:
    void Set(float time, std::function<void()> onEnd) {
        timer = time;
        callback = std::move(onEnd);
    }
    float Timer() const { return timer; }

    bool update(float dt) {
        if (timer <= 0) {
            return false;
        }
        timer -= dt;
        if (timer > 0) {
            return false;
        }
        if (auto run = std::move(callback)) {
            callback = nullptr;
            run();
        }
        return true;
    }

private:
    float timer = 0;
    std::function<void()> callback;
};

}  // namespace Zavel::Scenes::Game
