/*
 * Shows the target score as a fixed number on a coloured base. Bind must find the parts before
 * Init, which writes the first mission's norm. Init also keeps the two colours that SetFadeSkill
 * later switches between.
 */
#include "Scenes/Game/UI/ClearTarget/ClearTargetScore.h"

#include "Scenes/Game/GameMission.h"
#include "Scenes/Game/GameParam.h"

namespace Zavel::Scenes::Game::UI::ClearTarget {

void ClearTargetScore::Bind(const PartFinder& finder) {
    targetScoreText =
        finder.Part<Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberTextLong>(
            "TargetScoreText");
    scoreBase = finder.Part<engine::Image>("Base/PanTargetScoreBase01");
    scoreClear = finder.Part<engine::Image>("Base/TxtTargetClear01");
}

void ClearTargetScore::Init(const GameParam& gameParam, engine::Color charaColorValue,
                            engine::Color fadeColorValue) {
    charaColor = charaColorValue;
    fadeColor = fadeColorValue;
    const auto& missions = gameParam.GameMissions();
    // Without a first mission the number is left as it was.
    if (!missions.empty() && missions.front()) {
        targetScoreText->SetValue(missions.front()->Norm(), true);
        targetScoreText->UpdateProc(0);
    }
    scoreBase->SetColor(charaColor);
}

void ClearTargetScore::SetFadeSkill(bool isFade) {
    // The base goes back to the character's colour, while the number and the clear picture go back
    // to white.
    scoreBase->SetColor(isFade ? fadeColor : charaColor);
    const engine::Color other = isFade ? fadeColor : engine::Color::White();
    targetScoreText->SetColor(other);
    scoreClear->SetColor(other);
}

}  // namespace Zavel::Scenes::Game::UI::ClearTarget
