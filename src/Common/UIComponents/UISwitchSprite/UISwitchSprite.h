#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace Zavel::Common::UIComponents {

// An on and an off sprite with a state.
class UISwitchSprite : public engine::Component {
public:
    void Init(engine::SpritePtr onSprite, engine::SpritePtr offSprite, bool on) {
        spriteOn = std::move(onSprite);
        spriteOff = std::move(offSprite);
        isOn = on;
    }
    void ChangeState(bool on) { isOn = on; }
    const engine::SpritePtr& CurrentSprite() const { return isOn ? spriteOn : spriteOff; }
    // Returns the new state.
    bool SwitchState() { return isOn = !isOn; }
    bool IsOn() const { return isOn; }

    engine::SpritePtr spriteOn;
    engine::SpritePtr spriteOff;
    bool isOn = false;
};

}  // namespace Zavel::Common::UIComponents
