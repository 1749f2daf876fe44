#pragma once

#include <functional>
#include <tuple>
#include <utility>

namespace Zavel::Scenes::Game {

// A one-shot wait: a condition polled once a frame with its stored arguments and a callback run
// on the first frame it holds. StateFunc<> takes no arguments; a new Set replaces an armed wait.
template <class... Args>
class StateFunc {
public:
    using Condition = std::function<bool(const Args&...)>;

    void Set(Condition condition, Args... args, std::function<void()> onHold) {
        func = std::move(condition);
        this->args = std::tuple<Args...>(std::move(args)...);
        callback = std::move(onHold);
    }
    bool IsArmed() const { return static_cast<bool>(func); }

    // True on the frame the condition holds; dt is not used. Disarmed before the callback runs,
    // so a callback may arm the wait again.
    bool update(float /*dt*/) {
        if (!func || !std::apply(func, args)) {
            return false;
        }
        func = nullptr;
        if (auto run = std::move(callback)) {
            callback = nullptr;
            run();
        }
        return true;
    }

private:
    Condition func;
    std::tuple<Args...> args;
    std::function<void()> callback;
};

}  // namespace Zavel::Scenes::Game
