#pragma once

#include "engine/core/color.h"

namespace Zavel::Scenes::Game {
class GameParam;
class GameMission;
}  // namespace Zavel::Scenes::Game

namespace Zavel::Scenes::Game::UI::ClearTarget {

// One form of the clear-target panel: a target score, a boss gauge or a mid-boss gauge.
class IClearTarget {
public:
    virtual ~IClearTarget() = default;
    virtual void Init(const GameParam& gameParam, engine::Color charaColor,
                      engine::Color fadeColor) = 0;
    virtual void SetProgress(const GameMission& mainMission) = 0;
    virtual void SetFadeSkill(bool isFade) = 0;
};

}  // namespace Zavel::Scenes::Game::UI::ClearTarget
