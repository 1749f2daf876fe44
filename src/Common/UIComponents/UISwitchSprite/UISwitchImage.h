/*
 * Passes an on/off state to a linked switch and then shows the sprite that the switch picks for
 * it.
 */
#pragma once

#include "Common/UIComponents/UISwitchSprite/UISwitchSprite.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {

// An image showing the sprite of its switch's state.
class UISwitchImage : public engine::Component {
public:
    void ChangeImage(bool on) {
        UISwitchSprite* sprites = switchSprite.Get();
        if (!sprites) {
            return;
        }
        // The state must change before the sprite is read, or the image would show the previous
        // one. Without an image the switch still takes the new state.
        sprites->ChangeState(on);
        if (engine::Image* target = image.Get()) {
            target->SetSprite(sprites->CurrentSprite());
        }
    }

    engine::Ref<engine::Image> image;
    engine::Ref<UISwitchSprite> switchSprite;

protected:
    void OnCloned(const engine::CloneMap& map) override {
        image = map.Remap(image);
        switchSprite = map.Remap(switchSprite);
    }
};

}  // namespace Zavel::Common::UIComponents
