/*
 * Shows the score with two components of one object: countNumber runs the count and scoreDigitText
 * draws it. SetScore only hands countNumber the new value, and the digits follow in updateProc.
 */
#include "Scenes/Game/UI/UIScore.h"

#include "Scenes/Game/GameParam.h"

namespace Zavel::Scenes::Game::UI {

using namespace Zavel::Common::UIComponents::UIDigitFixNumber;

void UIScore::init(const GameParam& gameParam) {
    scoreBase = part<engine::Image>("Base/PanGameHeaderScoreBase01");
    scoreDigitText = part<UIDigitFixNumberTextLong>("ScoreText");
    countNumber = part<CountNumberLong>("ScoreText");
    if (auto* line = part<engine::Image>("Base/PanGameHeaderScoreLine01")) {
        line->SetColor(charaMainColor);
    }
    // Both references are used unchecked below, so an unusable widget leaves first.
    if (!IsUsable()) {
        return;
    }
    scoreDigitText->SetValue(0);
    countNumber->SetValue(0);
    if (gameParam.GameMode() == GameParam::EMode::Multi) {
        setEnableUI(false);
    }
}

void UIScore::SetScore(std::int64_t score) {
    countNumber->SetValue(score);
}

void UIScore::updateProc(float dt) {
    if (isPause) {
        return;
    }
    // The count advances before it is read, so the digits get this step's value and not the
    // previous one.
    countNumber->UpdateProc(dt);
    scoreDigitText->SetValue(countNumber->GetDispValue(), true);
    scoreDigitText->UpdateProc(dt);
}

void UIScore::SetFadeSkill(bool value) {
    UIBase::SetFadeSkill(value);
    tint(scoreBase.Get(), value);
}

}  // namespace Zavel::Scenes::Game::UI
