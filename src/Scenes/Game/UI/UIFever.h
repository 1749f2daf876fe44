#pragma once

#include "Scenes/Game/UI/UIBase.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game::UI {

// The fever gauge, the target of flying mini blocks.
class UIFever : public UIBase {
public:
    // Clamped to 0..1 whatever the caller passes.
    void SetFeverGaugeRate(float rate);
    void AdjustPosition(float ratio);
    engine::Vec3 Position() const { return position; }
    void SetFadeSkill(bool value) override;

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    engine::Ref<engine::Image> gaugeBase;
    engine::Ref<engine::Image> gauge;
    engine::Vec3 position{};
};

}  // namespace Zavel::Scenes::Game::UI
