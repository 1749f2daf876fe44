#pragma once

#include <deque>
#include <functional>

#include "Scenes/Gacha/SpriteCache/TargetSprite.h"

namespace Zavel::Scenes::Gacha::SpriteCache {

// The requests waiting for one picture's first load, answered in the order they came.
class SpriteHandlerManager {
public:
    using SpriteHandler = std::function<void(const SpritePtr&)>;

    void AddSpriteHandler(SpriteHandler handler) { spriteHandlers.push_back(std::move(handler)); }
    bool IsStartedLoadSprite() const { return isStartedLoadSprite; }
    void OnStartLoadSprite() { isStartedLoadSprite = true; }
    // Empties the queue first-in first-out; a handler may queue further requests meanwhile.
    void OnLoadSpriteComplete(const SpritePtr& sprite);

private:
    std::deque<SpriteHandler> spriteHandlers;
    bool isStartedLoadSprite = false;
};

}  // namespace Zavel::Scenes::Gacha::SpriteCache
