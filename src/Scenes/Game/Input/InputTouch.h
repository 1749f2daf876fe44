#pragma once

#include "Scenes/Game/Input/InputBase.h"

namespace Zavel::Scenes::Game::Input {

// Feeds the finger slots from the device's every finger, not from the list the multi-touch
// switch filters: scenes switch multi-touch off for their UI, and the play must still see a
// second finger pressed while the first draws, so it can follow it once the first is lifted.
class InputTouch : public InputBase {
protected:
    void touchUpCheck() override;
    void touchDownCheck() override;
    void touchPositionUpdate() override;
};

}  // namespace Zavel::Scenes::Game::Input
