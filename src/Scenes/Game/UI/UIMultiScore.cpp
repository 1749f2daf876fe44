/*
 * Shows two scores that share one mechanism: a setter hands the new value to a counter, and
 * updateProc steps it and copies its displayed value to the digits. Outside Multi mode init
 * disables the widget and leaves the references unset, which is why the setters test IsEnableUI
 * first.
 */
#include "Scenes/Game/UI/UIMultiScore.h"

#include <utility>

#include "Scenes/Game/GameParam.h"

namespace Zavel::Scenes::Game::UI {

void UIMultiScore::init(const GameParam& gameParam) {
    if (gameParam.GameMode() != GameParam::EMode::Multi) {
        setEnableUI(false);
        return;
    }
    multiScoreBase = part<engine::Image>("LabelTeamScore/Base/PanTeamScoreBase01");
    userScoreBase = part<engine::Image>("LabelPlayerScore/Base/PanGameHeaderScoreBase01");
    userScoreLine = part<engine::Image>("LabelPlayerScore/Base/PanGameHeaderScoreLine01");
    userScoreText = part<DigitsLong>("LabelPlayerScore/ScoreText");
    multiScoreText = part<DigitsLong>("LabelTeamScore/ScoreText");
    // Counter and digits are looked up on the same path, so each ScoreText object must carry both.
    userScoreCountNumber = part<CountLong>("LabelPlayerScore/ScoreText");
    multiScoreCountNumber = part<CountLong>("LabelTeamScore/ScoreText");
    if (!IsUsable()) {
        return;
    }
    userScoreLine->SetColor(charaMainColor);
    userScoreText->SetValue(0, true);
    multiScoreText->SetValue(0, true);
    userScoreCountNumber->SetValue(0);
    multiScoreCountNumber->SetValue(0);
}

void UIMultiScore::SetMultiScore(std::int64_t score) {
    if (IsEnableUI()) {
        multiScoreCountNumber->SetValue(score);
    }
}

void UIMultiScore::SetUserScore(std::int64_t score) {
    if (IsEnableUI()) {
        userScoreCountNumber->SetValue(score);
    }
}

void UIMultiScore::updateProc(float dt) {
    for (auto [count, digits] : {std::pair{userScoreCountNumber.Get(), userScoreText.Get()},
                                 std::pair{multiScoreCountNumber.Get(), multiScoreText.Get()}}) {
        // The counter is stepped before it is read, so the digits get this frame's value, not the
        // last one's.
        count->UpdateProc(dt);
        digits->SetValue(count->GetDispValue(), true);
        digits->UpdateProc(dt);
    }
}

// The own score's digits keep their colour.
void UIMultiScore::SetFadeSkill(bool value) {
    UIBase::SetFadeSkill(value);
    if (!IsEnableUI()) {
        return;
    }
    tint(multiScoreBase.Get(), value);
    tint(userScoreBase.Get(), value);
    // Set directly because its normal colour is charaMainColor, the one init gave it.
    userScoreLine->SetColor(value ? fadeColor : charaMainColor);
    multiScoreText->SetColor(value ? fadeColor : engine::Color::White());
}

}  // namespace Zavel::Scenes::Game::UI
