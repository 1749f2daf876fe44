#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/material_property_block.h"
#include "engine/render/sprite_renderer.h"

namespace Zavel::Scenes::Game::Blocks {

// The sprite renderers of a block, each with its own property block, so blocks share one
// material and still differ in the shader's "_AddColor" and "_Alpha".
class BlockRendererBase : public engine::Component {
public:
    struct RendererInfo {
        engine::Ref<engine::SpriteRenderer> renderer;
        engine::MaterialPropertyBlock propertyBlock;

        void SetPropertyBlockColor(engine::Color value);
        void SetPropertyBlockAlpha(float value);
    };
    static constexpr engine::Color initColor{1, 1, 1, 0};
    static constexpr float shineAddAlpha = 123.0f / 255.0f;
    static constexpr float movieAlpha = 77.0f / 255.0f;

    BlockRendererBase() = default;
    // A copy gathers its own renderers in its Init.
    BlockRendererBase(const BlockRendererBase& other) : engine::Component(other) {}

    virtual void Init() {}
    // No added colour, full alpha: how every block starts, also when it comes from the pool.
    virtual void InitPropertyBlock();
    void SetShinePropertyBlock(bool enable);
    // The skill cut-in dims the board.
    void SetMoviePropertyBlock(bool enable);

    const std::vector<RendererInfo>& Info() const { return info; }

protected:
    std::vector<RendererInfo> info;
};

}  // namespace Zavel::Scenes::Game::Blocks
