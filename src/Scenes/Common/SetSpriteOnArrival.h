#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Common {

// A load's callback that puts the sprite on the image, unless the image has gone meanwhile;
// a missing sprite leaves the image as it was.
inline std::function<void(std::shared_ptr<const engine::Sprite>)> SetSpriteOnArrival(
    engine::Ref<engine::Image> image) {
    return [image](std::shared_ptr<const engine::Sprite> sprite) {
        if (image && sprite) {
            image->SetSprite(std::move(sprite));
        }
    };
}

// The same, and the image, kept disabled while it waited, is enabled with its picture.
inline std::function<void(std::shared_ptr<const engine::Sprite>)> ShowSpriteOnArrival(
    engine::Ref<engine::Image> image) {
    return [image](std::shared_ptr<const engine::Sprite> sprite) {
        if (image && sprite) {
            image->SetSprite(std::move(sprite));
            image->SetEnabled(true);
        }
    };
}

}  // namespace Zavel::Scenes::Common
