/*
 * Hands one loaded sprite to the waiting handlers, skipping empty ones.
 */
#include "Scenes/Gacha/SpriteCache/SpriteHandlerManager.h"

#include <utility>

namespace Zavel::Scenes::Gacha::SpriteCache {

void SpriteHandlerManager::OnLoadSpriteComplete(const SpritePtr& sprite) {
    while (!spriteHandlers.empty()) {
        // Taken off the queue before the call, so a handler can add others without disturbing the
        // loop.
        SpriteHandler handler = std::move(spriteHandlers.front());
        spriteHandlers.pop_front();
        if (handler) {
            handler(sprite);
        }
    }
}

}  // namespace Zavel::Scenes::Gacha::SpriteCache
