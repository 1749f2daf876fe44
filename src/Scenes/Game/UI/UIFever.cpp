#include "Scenes/Game/UI/UIFever.h"

#include <algorithm>
#include <cmath>

#include "Scenes/Game/UI/AdjustedPosition.h"

namespace Zavel::Scenes::Game::UI {

void UIFever::init(const GameParam&) {
    gaugeBase = part<engine::Image>("Base/OthFeverGaugeBase01");
    gauge = part<engine::Image>("Gauge/OthFeverGauge01");
    if (engine::SceneObject* o = baseObject.Get()) {
        position = o->GetTransform().Position();
    }
}

void UIFever::SetFeverGaugeRate(float rate) {
    // A NaN rate (a fever of no length) reads as empty rather than reaching the gauge.
    gauge->SetFillAmount(std::isnan(rate) ? 0.0f : std::clamp(rate, 0.0f, 1.0f));
}

void UIFever::AdjustPosition(float ratio) {
    position = AdjustedPosition(*baseObject, ratio);
}

void UIFever::SetFadeSkill(bool value) {
    UIBase::SetFadeSkill(value);
    tint(gaugeBase.Get(), value);
    tint(gauge.Get(), value);
}

}  // namespace Zavel::Scenes::Game::UI
