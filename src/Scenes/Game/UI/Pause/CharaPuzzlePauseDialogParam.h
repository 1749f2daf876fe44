#pragma once

#include "engine/render/sprite.h"

namespace Zavel::Scenes::Game::UI::Pause {

// What the character-stage pause dialog shows of the play: the main card's picture.
class CharaPuzzlePauseDialogParam {
public:
    void Init(engine::SpritePtr charaSpriteValue) { charaSprite = std::move(charaSpriteValue); }
    const engine::SpritePtr& CharaSprite() const { return charaSprite; }

private:
    engine::SpritePtr charaSprite;
};

}  // namespace Zavel::Scenes::Game::UI::Pause
