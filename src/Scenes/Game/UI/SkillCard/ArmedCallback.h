#pragma once

#include <functional>

namespace Zavel::Scenes::Game::UI::SkillCard {

// A clip's end event runs its callback only when the bar armed it by starting that clip, and
// running disarms it: an end event of a clip nobody asked for does nothing.
class ArmedCallback {
public:
    void Set(std::function<void()> value) { callback = std::move(value); }
    void Arm() { isArmed = true; }
    void Fire() {
        if (!isArmed) {
            return;
        }
        isArmed = false;
        if (callback) {
            callback();
        }
    }

private:
    std::function<void()> callback;
    bool isArmed = false;
};

}  // namespace Zavel::Scenes::Game::UI::SkillCard
