/*
 * Steps a counter each frame and copies its displayed value into the digits; outside Multi mode
 * init disables the widget before either is looked up.
 */
#include "Scenes/Game/UI/UIMultiBonusCounter.h"

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/UI/AdjustedPosition.h"

namespace Zavel::Scenes::Game::UI {

void UIMultiBonusCounter::init(const GameParam& gameParam) {
    if (gameParam.GameMode() != GameParam::EMode::Multi) {
        setEnableUI(false);
        return;
    }
    text = part<Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberTextInt>(digitsPath);
    // Same path as the digits, so one object must carry both components.
    countNumber = part<Zavel::Common::UIComponents::UIDigitFixNumber::CountNumberInt>(digitsPath);
    if (!IsUsable()) {
        return;
    }
    text->SetValue(0, true);
    countNumber->SetValue(0);
    position = baseObject->GetTransform().Position();
    SetEnable(false);
}

void UIMultiBonusCounter::updateProc(float dt) {
    countNumber->UpdateProc(dt);
    text->SetValue(countNumber->GetDispValue(), true);
    text->UpdateProc(dt);
}

void UIMultiCoin::AdjustPosition(float ratio) {
    // Replaces the position that init read before the layout was final.
    position = AdjustedPosition(*baseObject, ratio);
}

}  // namespace Zavel::Scenes::Game::UI
