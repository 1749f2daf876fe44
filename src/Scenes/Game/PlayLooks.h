#pragma once

#include "Common/Scene/ClipFile.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "engine/render/sprite.h"

namespace Zavel::Scenes::Game {

// One world unit of white: the placeholder plates of the play's effects and fixed animations,
// sized by their scale and tinted by their renderer.
inline engine::SpritePtr WhiteUnitSprite() {
    static const engine::SpritePtr sprite = engine::CreateSprite(
        Scenes::Common::Dialog::TemplateParts::PlainSprite(engine::Color::White())->texture, 4);
    return sprite;
}

// The motions of the play's effects and fixed animations.
inline const Zavel::Common::Scene::ClipFile& PlayClips() {
    static const Zavel::Common::Scene::ClipFile clips("animation/game_play.anim");
    return clips;
}

}  // namespace Zavel::Scenes::Game
