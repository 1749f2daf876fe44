#pragma once

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::PuzzleResult::UIComponents {

// Sets an arrived silhouette and turns its image on; one that never arrives leaves it off.
inline auto ShowSilhouette(engine::Ref<engine::Image> image) {
    return [image](engine::SpritePtr sprite) {
        if (image && sprite) {
            image->SetSprite(std::move(sprite));
            image->SetEnabled(true);
        }
    };
}

}  // namespace Zavel::Scenes::PuzzleResult::UIComponents
