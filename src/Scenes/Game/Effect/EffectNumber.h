#pragma once

#include <cstdint>

#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberTextLong.h"
#include "Scenes/Game/Effect/EffectKinds.h"
#include "Scenes/Game/Effect/IEffectNumber.h"

namespace Zavel::Scenes::Game::Effect {

// A number shown in text digits (a gained score), entering afresh on every reuse.
class EffectNumber : public EffectAnimator, public IEffectNumber {
public:
    using Digits = Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberTextLong;

    void InitTemplateProperty() override;
    void UpdateProc(float dt) override;
    void SetNumber(std::int64_t num) override;
    Digits* Number() const { return number.Get(); }

protected:
    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<Digits> number;
};

}  // namespace Zavel::Scenes::Game::Effect
