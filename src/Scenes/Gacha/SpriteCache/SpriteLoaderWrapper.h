#pragma once

#include <functional>
#include <string>

#include "Scenes/Gacha/SpriteCache/TargetSprite.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::Gacha::SpriteCache {

// Turns a kind and an id into the asset loader's call for that picture.
class SpriteLoaderWrapper {
public:
    using OnComplete = std::function<void(TargetSprite, const std::string&, const SpritePtr&)>;

    // Counted on `checker` until it answers. An id the kind cannot read (a frame grade of no
    // name, a rarity that is not a number) answers none at once.
    void LoadSprite(TargetSprite target, const std::string& id,
                    Zavel::Common::Utility::LoadChecker* checker, OnComplete onComplete) const;
};

}  // namespace Zavel::Scenes::Gacha::SpriteCache
