/*
 * Sorts the device's touches by phase into the base class's slots: ended or canceled ones release,
 * begun ones press, and positions go to whichever fingers hold a slot.
 */
#include "Scenes/Game/Input/InputTouch.h"

#include "engine/core/input.h"

namespace Zavel::Scenes::Game::Input {

void InputTouch::touchUpCheck() {
    for (const engine::Touch& touch : engine::Input::DeviceTouches()) {
        if (touch.phase == engine::TouchPhase::Ended ||
            touch.phase == engine::TouchPhase::Canceled) {
            touchUp(touch.fingerId);
        }
    }
}

void InputTouch::touchDownCheck() {
    for (const engine::Touch& touch : engine::Input::DeviceTouches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            touchDown(touch.fingerId);
        }
    }
}

void InputTouch::touchPositionUpdate() {
    for (const engine::Touch& touch : engine::Input::DeviceTouches()) {
        // Fingers without a slot are passed over; one released this frame still has its slot, so
        // its last position is recorded too.
        if (PosInfo* slot = getPosInfo(touch.fingerId)) {
            slot->UpdatePosition(touch.position);
        }
    }
}

}  // namespace Zavel::Scenes::Game::Input
