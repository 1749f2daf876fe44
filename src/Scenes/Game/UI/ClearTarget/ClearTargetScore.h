#pragma once

#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextLong.h"
#include "Scenes/Game/UI/ClearTarget/IClearTarget.h"
#include "Scenes/Game/UI/PartFinder.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game::UI::ClearTarget {

// The fixed target score of the stage's clear challenge.
class ClearTargetScore : public IClearTarget {
public:
    // Looks its parts up below the panel's "Score" object.
    void Bind(const PartFinder& finder);
    void Init(const GameParam& gameParam, engine::Color charaColorValue,
              engine::Color fadeColorValue) override;
    // The target does not move with the play.
    void SetProgress(const GameMission&) override {}
    void SetFadeSkill(bool isFade) override;

private:
    engine::Ref<Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberTextLong>
        targetScoreText;
    engine::Ref<engine::Image> scoreBase;
    engine::Ref<engine::Image> scoreClear;
    engine::Color charaColor = engine::Color::White();
    engine::Color fadeColor = engine::Color::White();
};

}  // namespace Zavel::Scenes::Game::UI::ClearTarget
