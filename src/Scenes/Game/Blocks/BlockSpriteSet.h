#pragma once

#include "engine/render/sprite.h"

namespace Zavel::Scenes::Game::Blocks {

// The four pictures of a block: its base, the front drawn over it when selected, and both at
// explosion size. Kinds without a selected or alert look leave those empty or repeat the base.
class BlockSpriteSet {
public:
    BlockSpriteSet() = default;
    BlockSpriteSet(engine::SpritePtr base, engine::SpritePtr front, engine::SpritePtr baseSp,
                   engine::SpritePtr frontSp) {
        Init(std::move(base), std::move(front), std::move(baseSp), std::move(frontSp));
    }
    void Init(engine::SpritePtr base, engine::SpritePtr front, engine::SpritePtr baseSp,
              engine::SpritePtr frontSp) {
        spriteBase = std::move(base);
        spriteFront = std::move(front);
        spriteBaseSp = std::move(baseSp);
        spriteFrontSp = std::move(frontSp);
    }

    const engine::SpritePtr& Base() const { return spriteBase; }
    const engine::SpritePtr& Front() const { return spriteFront; }
    const engine::SpritePtr& BaseSp() const { return spriteBaseSp; }
    const engine::SpritePtr& FrontSp() const { return spriteFrontSp; }

private:
    engine::SpritePtr spriteBase;
    engine::SpritePtr spriteFront;
    engine::SpritePtr spriteBaseSp;
    engine::SpritePtr spriteFrontSp;
};

}  // namespace Zavel::Scenes::Game::Blocks
