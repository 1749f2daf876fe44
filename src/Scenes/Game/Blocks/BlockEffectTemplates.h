#pragma once

#include <array>
#include <vector>

#include "Scenes/Game/Effect/EffectObject.h"
#include "engine/render/texture.h"

namespace Zavel::Scenes::Game::Blocks::BlockEffectTemplates {

// The pictures the board's effects draw with; a missing one leaves that part blank.
struct Art {
    std::array<engine::TexturePtr, 10> digits;
    engine::TexturePtr spark;
    engine::TexturePtr ring;
};

// What the game scene's board effect templates carry, one per EEffect in kind order: crashes and
// explosions as particle bursts, the size change and influence as a ring, the sizes and the chain
// counter as sprite digits entering with "Base Layer.Entry", the big block's masked overlay, the
// boss's damage pulse, the last boss's absorb and the boss warning. Each is inactive, with its
// cached parts filled (InitTemplateProperty), under `parent`.
std::vector<const Effect::EffectObject*> Make(const Art& art, engine::SceneObject* parent);

}  // namespace Zavel::Scenes::Game::Blocks::BlockEffectTemplates
