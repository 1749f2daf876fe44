/*
 * Changes the added colour and alpha of the renderers in info through property blocks. The list is
 * filled by a derived class's Init; until then these loops do nothing.
 */
#include "Scenes/Game/Blocks/BlockRendererBase.h"

namespace Zavel::Scenes::Game::Blocks {

namespace {
constexpr const char* addColorName = "_AddColor";
constexpr const char* alphaName = "_Alpha";
}  // namespace

void BlockRendererBase::RendererInfo::SetPropertyBlockColor(engine::Color value) {
    // Loads the renderer's current block first, so that writing the colour keeps the alpha set
    // earlier; the alpha setter does the same for the colour.
    renderer->GetPropertyBlock(propertyBlock);
    propertyBlock.SetColor(addColorName, value);
    renderer->SetPropertyBlock(propertyBlock);
}

void BlockRendererBase::RendererInfo::SetPropertyBlockAlpha(float value) {
    renderer->GetPropertyBlock(propertyBlock);
    propertyBlock.SetFloat(alphaName, value);
    renderer->SetPropertyBlock(propertyBlock);
}

void BlockRendererBase::InitPropertyBlock() {
    for (RendererInfo& entry : info) {
        entry.SetPropertyBlockColor(initColor);
        entry.SetPropertyBlockAlpha(1.0f);
    }
}

void BlockRendererBase::SetShinePropertyBlock(bool enable) {
    // The colour is white in both states; only its alpha differs, 0 or about 0.48.
    const engine::Color shine{1, 1, 1, shineAddAlpha};
    for (RendererInfo& entry : info) {
        entry.SetPropertyBlockColor(enable ? shine : initColor);
    }
}

void BlockRendererBase::SetMoviePropertyBlock(bool enable) {
    for (RendererInfo& entry : info) {
        entry.SetPropertyBlockAlpha(enable ? movieAlpha : 1.0f);
    }
}

}  // namespace Zavel::Scenes::Game::Blocks
