#pragma once

#include "Scenes/Game/Animation/GameAnimation.h"
#include "engine/render/sprite.h"

namespace Zavel::Scenes::Game::Animation::GameAnimationTemplates {

// Gives `animation` the app's four fixed animations, built inactive under `parent`: the start's
// and the time-up's banner, fever's full-screen look (a tint behind the board, glows over the
// header and footer, a widening ripple wearing `ripple`, a ring one unit across, and drifting
// sparks) and the scene card's cut-in (its frame, picture and name sliding through). Their
// motions are content/animation/game_play.anim's.
void Fill(GameAnimation& animation, engine::SceneObject* parent, engine::SpritePtr ripple);

}  // namespace Zavel::Scenes::Game::Animation::GameAnimationTemplates
