/*
 * Shows the time as digits and a gauge, and keeps a position that others can read. init stores the
 * object's own position and AdjustPosition replaces it, so the adjustment has to come after init.
 */
#include "Scenes/Game/UI/UITime.h"

#include "Scenes/Game/UI/AdjustedPosition.h"

namespace Zavel::Scenes::Game::UI {

void UITime::init(const GameParam&) {
    timeText =
        part<Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberTextInt>("TimeText");
    gaugeBase = part<engine::Image>("Base/OthTimerBase01");
    gauge = part<engine::Image>("Gauge/OthTimerGauge01");
    if (engine::SceneObject* o = baseObject.Get()) {
        position = o->GetTransform().Position();
    }
}

void UITime::SetTime(int time, float rate, bool enable) {
    timeText->SetValue(time, true);
    gauge->SetFillAmount(rate);
    // SetFadeSkill writes this colour too, and the later call wins: with enable true, faded digits
    // turn white again.
    timeText->SetColor(enable ? engine::Color::White() : fadeColor);
}

void UITime::AdjustPosition(float ratio) {
    position = AdjustedPosition(*baseObject, ratio);
}

void UITime::SetFadeSkill(bool value) {
    UIBase::SetFadeSkill(value);
    timeText->SetColor(value ? fadeColor : engine::Color::White());
    tint(gaugeBase.Get(), value);
    tint(gauge.Get(), value);
}

}  // namespace Zavel::Scenes::Game::UI
