#pragma once

#include "Scenes/Game/Blocks/BlockRendererBase.h"

namespace Zavel::Scenes::Game::Blocks {

// The renderers of an ordinary block, by EBlockSprite.
enum class EBlockSprite : int { Base = 0, Front = 1, Scale = 2 };

// An ordinary block's three sprite renderers (base, the selected front over it, the scale
// image), set on the block's template.
class BlockRenderer : public BlockRendererBase {
public:
    BlockRenderer() = default;
    BlockRenderer(engine::SpriteRenderer* base, engine::SpriteRenderer* front,
                  engine::SpriteRenderer* scale)
        : spriteBase(base), spriteFront(front), spriteScale(scale) {}

    void Init() override;
    // A renderer without a sprite is switched off with its object.
    void SetSprite(EBlockSprite index, engine::SpritePtr sprite);
    const engine::SpritePtr& GetSprite(EBlockSprite index) const;
    void SetEnable(EBlockSprite index, bool enable);
    void SetSortingOrder(EBlockSprite index, int order);
    engine::SpriteRenderer& Renderer(EBlockSprite index) const;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::SpriteRenderer> spriteBase;
    engine::Ref<engine::SpriteRenderer> spriteFront;
    engine::Ref<engine::SpriteRenderer> spriteScale;
};

}  // namespace Zavel::Scenes::Game::Blocks
