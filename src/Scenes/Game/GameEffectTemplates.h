#pragma once

#include <vector>

#include "Scenes/Game/Effect/EffectObject.h"

namespace Zavel::Scenes::Game::GameEffectTemplates {

// What the app's play effect templates carry, one per GameEffectManager::EEffect in kind order:
// the mini block (a sprite with its eased move, wearing its block's picture), the praise sprite
// and the three score pops (world text popping in with "Base Layer.Entry"), the scene card's
// charge burst, its two passive markers and their end, the support shot to the big block and its
// impact. Each is inactive, with its cached parts filled, under `parent`; the motions come from
// content/animation/game_play.anim.
std::vector<const Effect::EffectObject*> Make(engine::SceneObject* parent);

}  // namespace Zavel::Scenes::Game::GameEffectTemplates
