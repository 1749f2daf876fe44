#pragma once

#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextInt.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game::UI {

// The seconds left and the gauge of time spent; a flying time bonus aims at it.
class UITime : public UIBase {
public:
    // Grey seconds while the clock is held (`enable` false), white otherwise.
    void SetTime(int time, float rate, bool enable);
    void AdjustPosition(float ratio);
    engine::Vec3 Position() const { return position; }
    void SetFadeSkill(bool value) override;

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float dt) override { timeText->UpdateProc(dt); }

private:
    engine::Ref<Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberTextInt> timeText;
    engine::Ref<engine::Image> gaugeBase;
    engine::Ref<engine::Image> gauge;
    engine::Vec3 position{};
};

}  // namespace Zavel::Scenes::Game::UI
