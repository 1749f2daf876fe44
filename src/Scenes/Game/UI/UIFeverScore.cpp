/*
 * Shows the score gained in the current fever. SetFever clears the digits on both edges, and a
 * skill hides them until it ends.
 */
#include "Scenes/Game/UI/UIFeverScore.h"

#include "Scenes/Game/GameParam.h"

namespace Zavel::Scenes::Game::UI {

void UIFeverScore::init(const GameParam& gameParam) {
    fixNumber = part<Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberImageLong>(
        "FeverNumber");
    if (!IsUsable()) {
        return;
    }
    if (gameParam.GameMode() == GameParam::EMode::Multi) {
        setEnableUI(false);
    } else {
        // Goes through the fever end to hide the widget and put its digits at 0 from the start.
        SetFever(false);
    }
}

void UIFeverScore::SetFever(bool value) {
    UIBase::SetFever(value);
    show(baseObject, IsEnableUI() && value);
    fixNumber->SetValue(0);
    fixNumber->UpdateDisp(0);
}

void UIFeverScore::SetSkill(bool value) {
    UIBase::SetSkill(value);
    show(baseObject, isFever && !value);
}

void UIFeverScore::updateProc(float dt) {
    if (isFever) {
        fixNumber->UpdateProc(dt);
    }
}

}  // namespace Zavel::Scenes::Game::UI
